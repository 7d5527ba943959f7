#pragma once

#include "engine/render/Bounds.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

/// Triangles with positions, normals, colours and four texture-coordinate sets, indexed by 32-bit indices and split
/// into sub-meshes (one material each). The arrays live in main memory, so a mesh can be built and read back
/// without a context; each is replaced alone and only what changed is uploaded on the next draw.
///
/// An array other than positions may be empty: missing normals read (0, 1, 0), colours white, texture coordinates
/// zero. An array whose length differs from the positions' is treated as missing and logged once, and a sub-mesh
/// with an index past the last vertex is not drawn, so bad data never reads outside a buffer.
class Mesh
{
public:
    static constexpr int UV_SETS = 4;

    Mesh() = default;
    explicit Mesh(std::string name) : m_Name(std::move(name)) {}
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    /// A copy of all arrays (the GL side is made again on first draw).
    std::shared_ptr<Mesh> Clone() const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// Also recomputes the bounds.
    void SetPositions(std::vector<glm::vec3> positions);
    void SetNormals(std::vector<glm::vec3> normals);
    void SetColors(std::vector<glm::vec4> colors);
    /// set is 0..3; the shaders read them as a_UV0..a_UV3.
    void SetUVs(int set, std::vector<glm::vec2> uvs);
    /// Triangles of one sub-mesh; the sub-mesh count grows to fit.
    void SetIndices(std::vector<std::uint32_t> indices, int subMesh = 0);
    void SetSubMeshCount(int count);
    /// Empties every array.
    void Clear();

    const std::vector<glm::vec3>& Positions() const { return m_Positions; }
    const std::vector<glm::vec3>& Normals() const { return m_Normals; }
    const std::vector<glm::vec4>& Colors() const { return m_Colors; }
    const std::vector<glm::vec2>& UVs(int set) const { return m_UVs.at(set); }
    const std::vector<std::uint32_t>& Indices(int subMesh = 0) const { return m_SubMeshes.at(subMesh).indices; }
    int SubMeshCount() const { return static_cast<int>(m_SubMeshes.size()); }
    int VertexCount() const { return static_cast<int>(m_Positions.size()); }

    /// Local-space bounds, kept up to date by SetPositions; SetBounds overrides them (animated meshes).
    const Bounds& GetBounds() const { return m_Bounds; }
    void SetBounds(const Bounds& bounds) { m_Bounds = bounds; }
    void RecalculateBounds();
    /// Smooth normals from the triangles, weighted by area; the side (b - a) x (c - a) points to is the front.
    void RecalculateNormals();

    /// Draws one sub-mesh with the bound program, uploading pending changes first; needs a current context.
    /// Returns false when there was nothing valid to draw.
    bool Draw(int subMesh);

private:
    enum Attribute
    {
        POSITION,
        NORMAL,
        COLOR,
        UV0,
        ATTRIBUTES = UV0 + UV_SETS,
    };
    struct SubMesh
    {
        std::vector<std::uint32_t> indices;
        std::uint32_t maxIndex = 0;
        std::size_t offset = 0; ///< first index in the shared index buffer
    };
    void Upload();
    void ReleaseGl();
    std::size_t AttributeSize(int attribute) const;
    const void* AttributeData(int attribute) const;

    std::string m_Name;
    std::vector<glm::vec3> m_Positions;
    std::vector<glm::vec3> m_Normals;
    std::vector<glm::vec4> m_Colors;
    std::array<std::vector<glm::vec2>, UV_SETS> m_UVs;
    std::vector<SubMesh> m_SubMeshes{1};
    Bounds m_Bounds;

    // GL side: one buffer per attribute so that each array uploads alone.
    unsigned m_Vao = 0;
    std::array<unsigned, ATTRIBUTES> m_Buffers{};
    std::array<bool, ATTRIBUTES> m_Present{};
    unsigned m_IndexBuffer = 0;
    unsigned m_Generation = 0;
    std::array<bool, ATTRIBUTES> m_Dirty{};
    bool m_IndicesDirty = true;
    bool m_Changing = false;
    bool m_Warned = false;
};

} // namespace Engine
