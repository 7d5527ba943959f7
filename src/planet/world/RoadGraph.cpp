/*
 * Turns the dressed planet's road cells into a graph of linked cells and collects the cells that
 * get low trees. Build must succeed before StartPlacement is called, which relies on the start
 * cell and its first link being there.
 */
#include "planet/world/RoadGraph.h"

#include "planet/grid/HexGridSphereWithSkirts.h"

#include <stdexcept>
#include <string>

namespace Game
{

void RoadGraph::Build(const HexGridSphereWithSkirts& planet)
{
    m_AllRoads.clear();
    m_LowTreeCells.clear();
    for (const std::int32_t key : planet.GetSortedKeys())
    {
        if (!planet.IsRoad(key))
            continue;
        const auto* cell = planet.GetSkirtHex(key);
        HexCell road;
        road.m_CellId = cell->m_MyKey;
        for (std::size_t i = 0; i < cell->m_ConnectedHex.size(); ++i)
        {
            const auto* neighbour = cell->m_ConnectedHex[i];
            if (neighbour != nullptr && planet.IsRoad(neighbour->m_MyKey))
            {
                road.m_ConnectedCells.push_back(neighbour->m_MyKey);
                // The slot index is the side number, so it is stored even when earlier slots were
                // skipped: roads in slots 1 and 4 give sides {1, 4}, which HasDirectMove needs.
                road.m_CellsIndexes.push_back(static_cast<std::int32_t>(i));
            }
        }
        // A straight road with two links adds nothing. Junctions, bends, ends and lone road cells
        // add all their neighbours, road cells included; the set drops duplicates.
        if (road.LinkCount() > 2 || !road.HasDirectMove())
            for (const auto* neighbour : cell->m_ConnectedHex)
                if (neighbour != nullptr)
                    m_LowTreeCells.insert(neighbour->m_MyKey);
        m_AllRoads.emplace(key, std::move(road));
    }
    const HexCell* start = Find(START_CELL);
    if (start == nullptr || start->m_ConnectedCells.empty())
        throw std::runtime_error("the landscape has no linked road cell at the start cell " +
                                 std::to_string(START_CELL));
    if (Find(START_NEXT_CELL) == nullptr)
        throw std::runtime_error("the landscape has no road cell at the first walk's cell " +
                                 std::to_string(START_NEXT_CELL));
}

const HexCell* RoadGraph::Find(std::int32_t key) const
{
    // The pointer leads into the map and holds until the next Build clears it.
    const auto it = m_AllRoads.find(key);
    return it == m_AllRoads.end() ? nullptr : &it->second;
}

RoadGraph::Placement RoadGraph::StartPlacement(const HexGridSphereWithSkirts& planet, float radius) const
{
    const HexCell& start = m_AllRoads.at(START_CELL);
    Placement placement;
    placement.m_Position = planet.GetHexForKey(START_CELL)->m_CenterPoint * radius;
    placement.m_Target = planet.GetHexForKey(start.m_ConnectedCells.front())->m_CenterPoint * radius;
    return placement;
}

} // namespace Game
