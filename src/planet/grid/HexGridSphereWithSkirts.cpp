/*
 * Links the cells of the sphere grid across shared corners and sides, and marks roads between
 * them. CreateHexes records which cells meet at each corner, shrinks the cells, sorts the cells
 * around each corner and then has the meshes built. QuadAt turns a sorted corner record into the
 * strip between two cells, and LinkSide stores those two as each other's neighbours.
 * AddRoadWithoutMesh depends on these links.
 */
#include "planet/grid/HexGridSphereWithSkirts.h"

#include "engine/render/Mesh.h"
#include "planet/grid/CyclicExchangeSort.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Game
{

HexGridSphereWithSkirts::HexGridSphereWithSkirts() = default;
HexGridSphereWithSkirts::~HexGridSphereWithSkirts() = default;

const HexGridSphereWithSkirts::HexNeighbours* HexGridSphereWithSkirts::GetHexTiangle(std::int32_t key) const
{
    const auto it = m_HexNeighbours.find(key);
    return it == m_HexNeighbours.end() ? nullptr : &it->second;
}

HexGridSphereWithSkirts::HexNeighbours* HexGridSphereWithSkirts::GetHexTiangle(std::int32_t key)
{
    const auto it = m_HexNeighbours.find(key);
    return it == m_HexNeighbours.end() ? nullptr : &it->second;
}

void HexGridSphereWithSkirts::CreateHexes()
{
    // This must see the corners before CreateSmallHexes moves them, because cells meet by equal
    // corner keys. SortSmallTriangles needs them moved, because unshrunk corners coincide and its
    // cross products would vanish.
    FindNeighbours();
    CreateSmallHexes();
    SortSmallTriangles();
    CreateMeshes();
}

void HexGridSphereWithSkirts::FindNeighbours()
{
    m_HexNeighbours.clear();
    m_CornerOrder.clear();
    for (PointInfo* base : m_Hexes.InOrder())
    {
        // The cast requires CreatePointInfo to have made PointInfoSkirt cells.
        auto& cell = static_cast<PointInfoSkirt&>(*base);
        const auto count = static_cast<std::size_t>(cell.PointsCount());
        cell.m_ConnectionTypes.assign(count, HexConnectionType::Open);
        cell.m_ConnectedHex.assign(count, nullptr);
        cell.m_PointsKeys.clear();
        for (std::size_t i = 0; i < count; ++i)
        {
            // The three cells at a grid corner hold the very same computed point, so they meet under one key.
            const std::int32_t key = GetKeyForVector(cell.m_PointsAround[i]);
            // Kept by corner index, since a shrunken corner may no longer yield this key.
            cell.m_PointsKeys.push_back(key);
            auto [it, added] = m_HexNeighbours.try_emplace(key);
            if (added)
            {
                it->second.m_MyKey = key;
                it->second.m_CenterPoint = cell.m_PointsAround[i];
                it->second.m_RealCenterPoint = cell.m_PointsAround[i];
                m_CornerOrder.push_back(key);
            }
            it->second.m_List.push_back({&cell, static_cast<std::int32_t>(i)});
        }
    }
}

// Pulls corners toward the cell's vertex: a factor of 0.8 leaves four fifths of the distance. The
// scaling compounds, so it must run once on fresh corners.
void HexGridSphereWithSkirts::CreateSmallHexes()
{
    for (PointInfo* cell : m_Hexes.InOrder())
        for (glm::vec3& corner : cell->m_PointsAround)
            corner = cell->m_CenterPoint + (corner - cell->m_CenterPoint) * m_SmallHexSize;
}

void HexGridSphereWithSkirts::SortSmallTriangles()
{
    // The same exchange sort as the cells' corners: which cell ends first decides which corner builds each quad.
    for (const std::int32_t key : m_CornerOrder)
    {
        HexNeighbours& nei = m_HexNeighbours.at(key);
        auto& list = nei.m_List;
        CyclicExchangeSort(list,
                           [&](const NeighbourInfo& a, const NeighbourInfo& b)
                           {
                               const auto top = [](const NeighbourInfo& e) -> const glm::vec3&
                               { return e.m_Point->m_PointsAround[static_cast<std::size_t>(e.m_PointIndex)]; };
                               // Same sign as a test on offsets from the centre, since parts along
                               // m_CenterPoint drop out of the triple product.
                               return glm::dot(glm::cross(top(a), top(b)), nei.m_CenterPoint) < 0.0f;
                           });
    }
}

// Pairs the first sorted cell with the second (left) or the third (right); too few cells give an
// empty result.
std::optional<HexGridSphereWithSkirts::Quad> HexGridSphereWithSkirts::QuadAt(const HexNeighbours& nei, bool left)
{
    const std::size_t other = left ? 1 : 2;
    if (nei.m_List.size() <= other)
        return std::nullopt;
    const NeighbourInfo& a = nei.m_List[0];
    const NeighbourInfo& b = nei.m_List[other];
    const auto wrap = [](std::int32_t i, const PointInfoSkirt& cell)
    {
        const std::int32_t n = cell.PointsCount();
        // Each cell wraps by its own corner count: with six corners -1 becomes 5 and 6 becomes 0,
        // with five corners 5 becomes 0.
        return (i % n + n) % n;
    };
    // The left quad runs along the first cell's side before corner a, the right one along its side after it.
    const std::int32_t step = left ? -1 : 1;
    // Neighbours run along their shared side in opposite directions, hence the reversed step for
    // the second cell. For two hexagons meeting at corners 0 and 3, left gives 5 and 4 as the
    // other corners.
    return Quad{a.m_Point, a.m_PointIndex, wrap(a.m_PointIndex + step, *a.m_Point),
                b.m_Point, b.m_PointIndex, wrap(b.m_PointIndex - step, *b.m_Point)};
}

void HexGridSphereWithSkirts::LinkSide(const HexNeighbours& nei, bool left)
{
    const std::optional<Quad> quad = QuadAt(nei, left);
    if (!quad)
        return;
    // The side's two halves: the first cell's side before or after corner a, the second's the other way.
    const auto firstSide = static_cast<std::size_t>(left ? quad->firstOther : quad->firstCorner);
    // Side i runs from corner i to i + 1, so each half is filed under its earlier corner: sides 5
    // and 3 for the left case with corners 0 and 3.
    const auto secondSide = static_cast<std::size_t>(left ? quad->secondCorner : quad->secondOther);
    quad->first->m_ConnectedHex[firstSide] = quad->second;
    quad->second->m_ConnectedHex[secondSide] = quad->first;
    // Linking resets the side, so doing it after AddRoadWithoutMesh would wipe a road mark.
    quad->first->m_ConnectionTypes[firstSide] = HexConnectionType::Open;
    quad->second->m_ConnectionTypes[secondSide] = HexConnectionType::Open;
}

void HexGridSphereWithSkirts::AddRoadWithoutMesh(PointInfoSkirt& cell)
{
    // Pentagons are turned away and get no road.
    if (cell.PointsCount() != HexPointsCount)
        return;
    m_Roads.insert(cell.m_MyKey);
    for (std::size_t i = 0; i < cell.m_ConnectedHex.size(); ++i)
    {
        PointInfoSkirt* n = cell.m_ConnectedHex[i];
        if (n == nullptr || !IsRoad(*n))
            continue;
        cell.m_ConnectionTypes[i] = HexConnectionType::Road;
        // The neighbour numbers its sides independently, so its half is found by searching for
        // this cell. Marking both halves keeps the two cells in agreement.
        const auto back = std::find(n->m_ConnectedHex.begin(), n->m_ConnectedHex.end(), &cell);
        if (back != n->m_ConnectedHex.end())
            n->m_ConnectionTypes[static_cast<std::size_t>(back - n->m_ConnectedHex.begin())] = HexConnectionType::Road;
    }
}

} // namespace Game
