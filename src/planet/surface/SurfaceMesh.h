#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Game
{

/// The buffers of a tiled ground mesh kept in main memory, with the bookkeeping that later changes rely on: which
/// triangles use each vertex, and which vertices share a position (a vertex group). Ground is moved by groups, never by
/// single vertices, so a raised tile drags the walls around it along. The planet and the flat fields share it.
class SurfaceMesh
{
public:
    static constexpr int UV_SETS = 4;

    /// Vertices whose build-time positions share one key; they move and are shaded together.
    struct VertexGroup
    {
        std::int32_t m_Key = 0;
        std::vector<std::int32_t> m_Vertices;
    };

    /// Sizes every array; index and vertex slots are filled by the Add calls that follow.
    void Allocate(std::size_t vertices, std::size_t indices);
    /// Shrinks the arrays to what was written (a field with open borders builds fewer faces than allocated).
    void Trim(std::size_t vertices, std::size_t indices);

    /// Stores v at ind and files ind under the key of v.
    void AddVertex(std::int32_t ind, const glm::vec3& v);
    /// Stores ind at slot poly, notes the triangle poly / 3 as a user of ind, and advances poly.
    void AddOneIndex(std::int32_t& poly, std::int32_t ind);
    void AddPolygon(std::int32_t& poly, std::int32_t a, std::int32_t b, std::int32_t c);

    /// The group filed under the key of a build-time position, or null.
    const VertexGroup* GroupAt(const glm::vec3& buildPosition) const;
    const VertexGroup* FindGroup(std::int32_t key) const;
    const std::vector<VertexGroup>& Groups() const { return m_VerticesAtTheSamePoint; }

    /// Puts every vertex of a group at one position.
    void SetGroupPosition(const VertexGroup& group, const glm::vec3& position);
    /// A point moved by `power` along its own direction from `origin`; a point at the origin stays.
    static glm::vec3 MovedOutward(const glm::vec3& point, float power, const glm::vec3& origin = glm::vec3(0.0f));
    /// Moves a group along its first vertex's direction from `origin` by `power`; returns the new distance.
    float MoveGroupOutward(const VertexGroup& group, float power, const glm::vec3& origin = glm::vec3(0.0f));
    /// The same on another copy of the positions.
    float MoveGroupOutward(const VertexGroup& group, float power, std::vector<glm::vec3>& positions,
                           const glm::vec3& origin = glm::vec3(0.0f)) const;

    /// The unit normal of triangle t from the current positions (zero for a degenerate one).
    glm::vec3 TriangleNormal(std::size_t t) const;
    /// Every triangle's normal, then each group's vertices get the normalised sum over all triangles touching it.
    void CalculateAllNormals();
    /// The cheap update: each vertex of the group adds only the first triangle that uses it.
    void CalculateGroupNormal(const VertexGroup& group);

    std::size_t TriangleCount() const { return m_CachedIndices.size() / 3; }

    std::vector<glm::vec3> m_CachedVertices;
    std::vector<glm::vec3> m_CachedNormals;
    std::vector<glm::vec2> m_CachedUVs;
    std::vector<glm::vec2> m_CachedUVs2;
    std::vector<glm::vec2> m_CachedUVs3;
    std::vector<glm::vec2> m_CachedUVs4;
    std::vector<std::uint32_t> m_CachedIndices;
    /// Per vertex, the triangles that use it in the order they were added.
    std::vector<std::vector<std::int32_t>> m_VerticesInfo;
    /// Per triangle, its unit normal as of the last full pass.
    std::vector<glm::vec3> m_PolygonInfo;

    /// Set 0 to 3; throws std::out_of_range for any other.
    std::vector<glm::vec2>& UVs(int set);
    const std::vector<glm::vec2>& UVs(int set) const;

private:
    template <class Self>
    static auto& SetOf(Self& self, int set);

    std::vector<VertexGroup> m_VerticesAtTheSamePoint;
    std::unordered_map<std::int32_t, std::size_t> m_GroupByKey;
};

template <class Self>
auto& SurfaceMesh::SetOf(Self& self, int set)
{
    switch (set)
    {
    case 0:
        return self.m_CachedUVs;
    case 1:
        return self.m_CachedUVs2;
    case 2:
        return self.m_CachedUVs3;
    case 3:
        return self.m_CachedUVs4;
    default:
        throw std::out_of_range("texture-coordinate set " + std::to_string(set) + " lies outside 0 to 3");
    }
}

inline std::vector<glm::vec2>& SurfaceMesh::UVs(int set)
{
    return SetOf(*this, set);
}

inline const std::vector<glm::vec2>& SurfaceMesh::UVs(int set) const
{
    return SetOf(*this, set);
}

} // namespace Game
