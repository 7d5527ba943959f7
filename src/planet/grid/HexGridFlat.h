#pragma once

#include "planet/grid/HexGridSphereWithSkirts.h"

namespace Game
{

/// The skirted grid laid out on a flat hexagonal lattice in the x-z plane, with open borders: the same tops,
/// corner triangles and skirt quads, textures and surface operations as the planet, with up along +y. It is empty
/// until its scene calls WaitForAssets.
class HexGridFlat : public HexGridSphereWithSkirts
{
public:
    static constexpr float HexSide = 0.1f;
    static constexpr float HorizontalDistance = 0.15f;
    static constexpr float VerticalDistance = 0.1732f;

    /// Columns run from -HorSize to HorSize, rows from -VertSize to VertSize.
    std::int32_t HorSize = 15;
    std::int32_t VertSize = 6;

    /// The flat field builds only on WaitForAssets.
    void OnFirstActive() override {}
    /// Builds the field: the lattice, the mesh with its normals, then the ready report.
    void WaitForAssets();
    /// The cell records of the lattice.
    virtual void CreateFlatHexes();
    /// The centre of the cell in a row and column; odd rows, negative ones too, are shifted by half a column.
    static glm::vec3 LatticeCentre(std::int32_t row, std::int32_t column);

    glm::vec3 GetVectorUp(const glm::vec3&) const override { return {0.0f, 1.0f, 0.0f}; }
    /// Half an edge a height step, straight up from the field's plane.
    glm::vec3 GetPointAtHeight(const glm::vec3& point, std::int32_t height) const override;
    glm::vec3 MoveCenterToHeight(const glm::vec3& center, std::int32_t from, std::int32_t to) const override;
    float ChangeHexHeight(const PointInfoSkirt& sk, std::vector<glm::vec3>& verts, float power) override;

    /// Writes "FlatScene.txt" into folder/Resources, replacing it whole.
    Engine::FileStatus SaveToFile(const std::filesystem::path& folder) override;
    /// The bytes of "FlatScene.txt": the zone, the mesh, the cells with their heights, the corner records whose
    /// cells are all in the zone, and the lists. It holds no house and point sections.
    std::string ExportFlatScene() const;

protected:
    /// The corner ordering seen from above; border corners of one entry stay as they are.
    void SortSmallTriangles() override;
    /// A pushed corner rises straight up; moving it away from the origin would drag it sideways.
    void PushCornerGroup(const SurfaceMesh::VertexGroup& group, float power) override;
    /// A corner record's cells are all in the field.
    bool IsWholeCorner(const HexNeighbours& nei) const;
    /// Makes a cell of the lattice with its corners; false when the key is taken already.
    PointInfoSkirt* AddLatticeCell(const glm::vec3& centre);
    /// The field's metrics, then the cells-ready report.
    void FinishLattice();
};

} // namespace Game
