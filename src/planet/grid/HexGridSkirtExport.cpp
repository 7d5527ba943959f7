// The authoring export of a finished planet: the binary planet file and the landscape's cell codes.

#include "engine/core/Log.h"
#include "planet/grid/HexGridSphereWithSkirts.h"
#include "planet/grid/PlanetFileBytes.h"
#include "planet/landscape/LandscapeCode.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace Game
{

namespace
{

/// The stored files' own spacing: "[ 1, 2 ]" for an array.
std::string CodesText(const std::vector<std::int32_t>& codes)
{
    // Without this an empty list would come out as an opening and a closing part with two spaces
    // between them.
    if (codes.empty())
        return "[]";
    std::string text = "[ ";
    for (std::size_t i = 0; i < codes.size(); ++i)
    {
        if (i)
            text += ", ";
        text += std::to_string(codes[i]);
    }
    return text + " ]";
}

} // namespace

// Gives one code per sorted key, so a code's position in the list identifies its cell.
std::vector<std::int32_t> HexGridSphereWithSkirts::ExportCellCodes() const
{
    std::vector<std::int32_t> codes;
    std::int32_t trees = 0;
    for (const std::int32_t key : GetSortedKeys())
    {
        const PointInfoSkirt* cell = GetSkirtHex(key);
        if (!cell)
        {
            // A key without a cell still takes a place, or all later codes would shift to the
            // wrong cells.
            codes.push_back(0);
            continue;
        }
        std::int32_t tree = 0;
        // Tree cells get the numbers 1 to DifferentTreesCount in turn, starting again at 1 after
        // the last; 0 means no tree. The count grows only on tree cells, so the number depends on
        // the key order.
        if (std::find(m_CellsWithTrees.begin(), m_CellsWithTrees.end(), key) != m_CellsWithTrees.end())
            tree = (trees++ % LandscapeCode::DifferentTreesCount) + 1;
        codes.push_back(LandscapeCode::GetCodeForInfo(
            tree, cell->m_HexHeight, IsRoad(key), static_cast<std::int32_t>(cell->m_GridType), IsHexAvailable(key)));
    }
    return codes;
}

// Writes the sections in a fixed order: version, vertices, indices, cells, corners, then places
// and paths. Each list is preceded by its length, as a reader has no other way to find where the
// next one begins.
std::string HexGridSphereWithSkirts::ExportBinaryPlanet() const
{
    PlanetFileWriter out;
    out.Int(VersionNumber);
    const auto& verts = m_Surface.m_CachedVertices;
    const auto& normals = m_Surface.m_CachedNormals;
    out.Int(static_cast<std::int32_t>(verts.size()));
    for (std::size_t i = 0; i < verts.size(); ++i)
    {
        out.Vec3(verts[i]);
        // A vertex without a cached normal gets a zero one, so that each vertex still takes the
        // same number of bytes.
        out.Vec3(i < normals.size() ? normals[i] : glm::vec3(0.0f));
    }
    const auto& indices = m_Surface.m_CachedIndices;
    out.Int(static_cast<std::int32_t>(indices.size()));
    for (const std::uint32_t index : indices)
        out.Int(static_cast<std::int32_t>(index));
    out.Int(static_cast<std::int32_t>(m_Hexes.Size()));
    for (const PointInfo* info : m_Hexes.InOrder())
    {
        // A cell record here is key, first vertex and kind. It carries no height, unlike the
        // records HexGridFlatModel reads, so the two layouts are not interchangeable.
        const auto& cell = static_cast<const PointInfoSkirt&>(*info);
        out.Int(cell.m_MyKey);
        out.Int(cell.m_StartVertIndex);
        out.Byte(static_cast<std::uint8_t>(cell.m_GridType));
    }
    out.Int(static_cast<std::int32_t>(m_CornerOrder.size()));
    for (const std::int32_t key : m_CornerOrder)
    {
        // Every key in the corner order must have a record; at() throws otherwise instead of
        // writing a broken entry.
        const HexNeighbours& nei = m_HexNeighbours.at(key);
        out.Int(nei.m_MyKey);
        out.Int(nei.m_StartVertIndex);
        out.Int(nei.m_StartVertIndexLeft);
        out.Int(nei.m_StartVertIndexRight);
    }
    WritePlacesAndPaths(out);
    return out.Take();
}

// Stops at the first step that fails and returns its status. Files written before that step stay
// in place, so a failure can leave new files beside older ones.
Engine::FileStatus HexGridSphereWithSkirts::SaveToFile(const std::filesystem::path& folder)
{
    const std::filesystem::path resources = folder / "Resources";
    if (auto status = Engine::Files::EnsureFolder(resources); !status)
        return status;
    if (auto status = Engine::Files::WriteAtomic(resources / "PlanetTest2.txt", ExportBinaryPlanet()); !status)
        return status;
    // Made once and used in both text files, so their cell lists agree.
    const std::string cells = CodesText(ExportCellCodes());
    const std::string root =
        "{\"__context\": 0, \"Version\": " + std::to_string(m_Version) + ", \"landscape\": " + cells + "}\n";
    if (auto status = Engine::Files::WriteAtomic(resources / "PlanetNew.json", root); !status)
        return status;
    const std::string landscape = "{\"Depth\": " + std::to_string(m_Depth) + ", \"Cells\": " + cells + "}";
    if (auto status = Engine::Files::WriteAtomic(resources / "Landscape.txt", landscape + "\n"); !status)
        return status;
    Engine::Log::Warning("landscapeJson size = {} ? {}", landscape.size(), landscape);
    return {};
}

// Copies the cell's top corners into verts by corner number. The vector grows when needed but
// never shrinks, so entries past the cell's last corner keep their old values.
void HexGridSphereWithSkirts::SaveVerticesForHex(const PointInfoSkirt& point, std::vector<glm::vec3>& verts) const
{
    const auto& cached = m_Surface.m_CachedVertices;
    for (std::int32_t i = 0; i < point.PointsCount(); ++i)
    {
        const auto v = static_cast<std::size_t>(point.m_StartVertIndex + i);
        // The indices only rise, so the first one past the end finishes the copy. A negative start
        // becomes a huge unsigned index and stops here too.
        if (v >= cached.size())
            break;
        if (static_cast<std::size_t>(i) >= verts.size())
            verts.resize(static_cast<std::size_t>(i) + 1);
        verts[static_cast<std::size_t>(i)] = cached[v];
    }
}

// Fills six slots from at most three cells meeting at the corner, each position twice: entry 1
// goes to slots 1 and 4. A slot whose entry has no cell or no valid vertex keeps what it held.
void HexGridSphereWithSkirts::SaveVerticesForHex(const HexNeighbours& nei, std::vector<glm::vec3>& verts) const
{
    const auto& cached = m_Surface.m_CachedVertices;
    verts.resize(std::max<std::size_t>(verts.size(), 6));
    for (std::size_t i = 0; i < nei.m_List.size() && i < 3; ++i)
    {
        const NeighbourInfo& entry = nei.m_List[i];
        if (!entry.m_Point)
            continue;
        const auto v = static_cast<std::size_t>(entry.m_Point->m_StartVertIndex + entry.m_PointIndex);
        if (v < cached.size())
            verts[i] = verts[i + 3] = cached[v];
    }
}

// Returns the corner number within the cell, not the mesh index. If no vertex can be compared the
// result is 0 and closestPoint is left unchanged, so a result of 0 alone does not prove a match.
std::int32_t HexGridSphereWithSkirts::GetClosestVerticeIndex(const PointInfoSkirt& point, const glm::vec3& p,
                                                             glm::vec3& closestPoint) const
{
    const auto& cached = m_Surface.m_CachedVertices;
    float best = std::numeric_limits<float>::max();
    std::int32_t found = 0;
    for (std::int32_t i = 0; i < point.PointsCount(); ++i)
    {
        const auto v = static_cast<std::size_t>(point.m_StartVertIndex + i);
        if (v >= cached.size())
            break;
        const glm::vec3 d = cached[v] - p;
        // The squared distance orders the corners the same way and saves the root. On a tie the
        // earlier corner stays.
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distance < best)
        {
            best = distance;
            found = i;
            closestPoint = cached[v];
        }
    }
    return found;
}

// The order must match the one in which HexGridFlatModel::ReadLists takes the same fields: house,
// mine, roads, available cells, trees, paths.
void HexGridSphereWithSkirts::WritePlacesAndPaths(PlanetFileWriter& out) const
{
    out.Int(m_MainHouse);
    out.Int(m_MainMine);
    out.Keys(m_Roads);
    out.Keys(m_AvailableCells);
    out.Keys(m_CellsWithTrees);
    out.Int(static_cast<std::int32_t>(m_AllPaths.size()));
    for (const PathInfo& path : m_AllPaths)
    {
        static const std::vector<std::int32_t> none;
        // A missing path is written as an empty one, so that the number of lists still equals the
        // count above.
        out.Keys(path.m_Path ? *path.m_Path : none);
    }
}

} // namespace Game
