/*
 * Builds a flat field of hexagonal cells and feeds it to the mesh code inherited from the skirted
 * grid. WaitForAssets starts it: the lattice cells go in first, then the inherited steps make the
 * mesh and report it ready. The overrides replace the planet's outward direction with +y when
 * corners are ordered and heights change. The export walks the finished grid and writes only cells
 * and corners that belong to the zone.
 */
#include "planet/grid/HexGridFlat.h"

#include "planet/grid/PlanetFileBytes.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Game
{

namespace
{

constexpr glm::vec3 FORWARD(0.0f, 0.0f, 1.0f);
constexpr glm::vec3 RIGHT(1.0f, 0.0f, 0.0f);
constexpr glm::vec3 UP(0.0f, 1.0f, 0.0f);

} // namespace

// The remainder of a negative odd row is -1, so the absolute value makes the half-column shift
// positive for it too. Row -1, column 2 lies at z = -0.15 and x = 2.5 * 0.1732 = 0.433.
glm::vec3 HexGridFlat::LatticeCentre(std::int32_t row, std::int32_t column)
{
    const float shift = std::abs(static_cast<float>(row % 2) * 0.5f);
    return FORWARD * (static_cast<float>(row) * HorizontalDistance) +
           RIGHT * ((static_cast<float>(column) + shift) * VerticalDistance);
}

void HexGridFlat::WaitForAssets()
{
    // Emptying the records first lets the field be built again; old keys would otherwise make
    // AddLatticeCell refuse the new cells.
    m_Hexes5Count = 0;
    m_Hexes.Clear();
    m_AllZone.clear();
    CreateFlatHexes();
    CreateHexes();
    SendReadyRequest();
}

// Returns null and changes nothing when the key derived from the centre is taken. Otherwise the
// grid owns the new cell, and its key joins the zone.
HexGridSphereWithSkirts::PointInfoSkirt* HexGridFlat::AddLatticeCell(const glm::vec3& centre)
{
    const std::int32_t key = GetKeyForVector(centre);
    if (m_Hexes.Find(key))
        return nullptr;
    std::unique_ptr<PointInfo> made = CreatePointInfo();
    made->m_CenterPoint = centre;
    made->m_RealCenterPoint = centre;
    made->m_NormalPoint = UP;
    made->m_MyKey = key;
    for (int j = 0; j < HexPointsCount; ++j)
    {
        // Corner 0 points along +z and the next ones turn towards +x: corner 1 lies 0.05 along z
        // and about 0.0866 along x from the centre. The lattice spacings, 1.5 and about 1.732
        // times HexSide, make neighbouring cells meet at these corners.
        const float angle = glm::radians(60.0f * static_cast<float>(j));
        made->m_PointsAround.push_back(centre + HexSide * (std::cos(angle) * FORWARD + std::sin(angle) * RIGHT));
    }
    // The cast relies on CreatePointInfo making skirt records.
    auto& cell = static_cast<PointInfoSkirt&>(m_Hexes.Insert(key, std::move(made)));
    m_AllZone.push_back(key);
    return &cell;
}

void HexGridFlat::FinishLattice()
{
    // The edge length stands in for the planet's radius as the scale of a height step, so the
    // height methods here depend on it being set.
    m_Sphere_R = HexSide;
    m_Sphere_r = MS3 * HexSide * 0.5f;
    HexesWereGenerated();
}

void HexGridFlat::CreateFlatHexes()
{
    for (std::int32_t row = -VertSize; row <= VertSize; ++row)
        for (std::int32_t column = -HorSize; column <= HorSize; ++column)
            AddLatticeCell(LatticeCentre(row, column));
    FinishLattice();
}

// Orders the cells around each corner by the sign of a cross product against up. For a towards +z
// and b towards +x the product points along +y, so they stay; the other way round they are
// exchanged.
void HexGridFlat::SortSmallTriangles()
{
    for (const std::int32_t key : m_CornerOrder)
    {
        HexNeighbours& nei = m_HexNeighbours.at(key);
        auto& list = nei.m_List;
        if (list.size() < 2)
            continue;
        const auto turnsBack = [&](const NeighbourInfo& a, const NeighbourInfo& b)
        {
            const auto top = [](const NeighbourInfo& e) -> const glm::vec3&
            { return e.m_Point->m_PointsAround[static_cast<std::size_t>(e.m_PointIndex)]; };
            return glm::dot(glm::cross(top(a) - nei.m_CenterPoint, top(b) - nei.m_CenterPoint), UP) < 0.0f;
        };
        // The exchange sort of the planet's corners; two cells have no closing pair to compare.
        for (;;)
        {
            bool swapped = false;
            for (std::size_t i = 0; i + 1 < list.size(); ++i)
                if (turnsBack(list[i], list[i + 1]))
                {
                    std::swap(list[i], list[i + 1]);
                    swapped = true;
                }
            // With two entries the closing pair is the same pair reversed, so one of the two tests
            // would nearly always ask for an exchange and the loop would not end.
            if (list.size() > 2 && turnsBack(list.back(), list.front()))
            {
                std::swap(list.front(), list.back());
                continue;
            }
            if (!swapped)
                break;
        }
    }
}

// Drops the point's own y, so the result depends on the height alone, however high the point was
// before.
glm::vec3 HexGridFlat::GetPointAtHeight(const glm::vec3& point, std::int32_t height) const
{
    return glm::vec3(point.x, 0.0f, point.z) + UP * (PushPower * m_Sphere_R * static_cast<float>(height));
}

// Moves relative to the present y, unlike GetPointAtHeight: from 1 to 3 rises two steps, from 3 to
// 1 sinks two.
glm::vec3 HexGridFlat::MoveCenterToHeight(const glm::vec3& center, std::int32_t from, std::int32_t to) const
{
    return center + UP * (PushPower * m_Sphere_R * static_cast<float>(to - from));
}

// Shifts the cell's corner groups in the given vertex array. Each group takes the moved position
// of its first vertex, so vertices that share a corner stay together. Returns the y of the last
// group, or 0 when there is none.
float HexGridFlat::ChangeHexHeight(const PointInfoSkirt& sk, std::vector<glm::vec3>& verts, float power)
{
    float last = 0.0f;
    ForEachCornerGroup(sk,
                       [&](const SurfaceMesh::VertexGroup& group)
                       {
                           const glm::vec3 moved =
                               verts[static_cast<std::size_t>(group.m_Vertices.front())] + UP * power;
                           for (const std::int32_t v : group.m_Vertices)
                               verts[static_cast<std::size_t>(v)] = moved;
                           last = moved.y;
                       });
    return last;
}

void HexGridFlat::PushCornerGroup(const SurfaceMesh::VertexGroup& group, float power)
{
    m_Surface.SetGroupPosition(group, m_Surface.m_CachedVertices[static_cast<std::size_t>(group.m_Vertices.front())] +
                                          UP * power);
}

// A corner with no entries, an entry without a cell or a cell outside the zone is not whole.
bool HexGridFlat::IsWholeCorner(const HexNeighbours& nei) const
{
    if (nei.m_List.empty())
        return false;
    for (const NeighbourInfo& entry : nei.m_List)
        if (!entry.m_Point || std::find(m_AllZone.begin(), m_AllZone.end(), entry.m_Point->m_MyKey) == m_AllZone.end())
            return false;
    return true;
}

// Each list is preceded by its length, and the sections have no names, so a reader depends on
// exactly this order.
std::string HexGridFlat::ExportFlatScene() const
{
    PlanetFileWriter out;
    out.Int(VersionNumber);
    out.Keys(m_AllZone);
    const auto& verts = m_Surface.m_CachedVertices;
    const auto& normals = m_Surface.m_CachedNormals;
    out.Int(static_cast<std::int32_t>(verts.size()));
    for (std::size_t i = 0; i < verts.size(); ++i)
    {
        out.Vec3(verts[i]);
        // A vertex without a cached normal gets a zero one, which keeps every vertex record the
        // same size.
        out.Vec3(i < normals.size() ? normals[i] : glm::vec3(0.0f));
    }
    out.Int(static_cast<std::int32_t>(m_Surface.m_CachedIndices.size()));
    for (const std::uint32_t index : m_Surface.m_CachedIndices)
        out.Int(static_cast<std::int32_t>(index));
    // The cells are gathered before writing because their number has to stand ahead of the
    // records.
    std::vector<const PointInfoSkirt*> cells;
    for (const PointInfo* info : m_Hexes.InOrder())
        if (std::find(m_AllZone.begin(), m_AllZone.end(), info->m_MyKey) != m_AllZone.end())
            cells.push_back(static_cast<const PointInfoSkirt*>(info));
    out.Int(static_cast<std::int32_t>(cells.size()));
    for (const PointInfoSkirt* cell : cells)
    {
        out.Int(cell->m_MyKey);
        out.Int(cell->m_StartVertIndex);
        out.Byte(static_cast<std::uint8_t>(cell->m_GridType));
        out.Int(cell->m_HexHeight);
    }
    std::vector<const HexNeighbours*> corners;
    // Corners at the edge of the zone are left out here, before the count is written.
    for (const std::int32_t key : m_CornerOrder)
        if (const HexNeighbours& nei = m_HexNeighbours.at(key); IsWholeCorner(nei))
            corners.push_back(&nei);
    out.Int(static_cast<std::int32_t>(corners.size()));
    for (const HexNeighbours* nei : corners)
    {
        out.Int(nei->m_MyKey);
        out.Int(nei->m_StartVertIndex);
        out.Int(nei->m_StartVertIndexLeft);
        out.Int(nei->m_StartVertIndexRight);
    }
    WritePlacesAndPaths(out);
    return out.Take();
}

Engine::FileStatus HexGridFlat::SaveToFile(const std::filesystem::path& folder)
{
    // A folder that cannot be made ends the save with its status, before the scene is exported.
    const std::filesystem::path resources = folder / "Resources";
    if (auto status = Engine::Files::EnsureFolder(resources); !status)
        return status;
    return Engine::Files::WriteAtomic(resources / "FlatScene.txt", ExportFlatScene());
}

} // namespace Game
