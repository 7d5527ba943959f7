/*
 * Checks how road cells are linked, which cells are marked for low trees, where the start
 * placement lies and where following a road stops. Most tests first build a planet without roads
 * to read cell keys from, then build a second one with those keys as roads. This works because
 * both have the same depth and so the same keys.
 */
#include "planet/world/RoadGraph.h"

#include "RoadPlanet.h"

#include <gtest/gtest.h>
#include <stdexcept>

using Game::HexCell;
using Game::RoadGraph;
using namespace PlanetTest;

namespace
{

// Key and side stand at the same index in the two lists, and side 2 gets key 102, so a test can
// name a neighbour by its side.
HexCell Links(std::vector<std::int32_t> sides)
{
    HexCell cell;
    for (const std::int32_t side : sides)
    {
        cell.m_ConnectedCells.push_back(100 + side);
        cell.m_CellsIndexes.push_back(side);
    }
    return cell;
}

} // namespace

TEST(HexCell, StraightRoadTests)
{
    EXPECT_TRUE(Links({1, 4}).HasDirectMove());
    EXPECT_FALSE(Links({0, 2}).HasDirectMove());
    EXPECT_TRUE(Links({0, 2, 3}).HasDirectMove());
    EXPECT_FALSE(Links({2}).HasDirectMove());

    // Opposite sides differ by three. Coming from 102, side 2, the way straight on is side 5,
    // which is linked; from 100 it would be side 3, which is not.
    const HexCell cell = Links({0, 2, 5});
    EXPECT_FALSE(cell.HasDirectMove(999));
    EXPECT_TRUE(cell.HasDirectMove(102));
    EXPECT_FALSE(cell.HasDirectMove(100));
    EXPECT_TRUE(cell.HasDirectMove(102, 105));
    EXPECT_FALSE(cell.HasDirectMove(100, 102));
    EXPECT_TRUE(Links({3}).HasDirectMove(999, 103)); // an unknown key counts as side 0
}

TEST(RoadGraph, LinksFollowSidesAndLowTreesFlankBendsAndEnds)
{
    auto probe = RoadPlanet({});
    const auto* start = probe->GetSkirtHex(RoadGraph::START_CELL);
    const int side = SideTo(*start, RoadGraph::START_NEXT_CELL);
    const auto line = StraightLine(*probe, RoadGraph::START_CELL, side, 4);
    auto planet = RoadPlanet({line.begin(), line.end()});

    RoadGraph graph;
    graph.Build(*planet);
    ASSERT_EQ(graph.AllRoads().size(), 4u);
    const HexCell* first = graph.Find(RoadGraph::START_CELL);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_ConnectedCells, std::vector<std::int32_t>{line[1]});
    EXPECT_EQ(first->m_CellsIndexes, std::vector<std::int32_t>{side});
    EXPECT_TRUE(graph.Find(line[1])->HasDirectMove());

    // Only the two road ends mark their neighbours.
    std::set<std::int32_t> expected;
    // The two inner cells have links on opposite sides, so they add nothing; a bend would.
    for (const std::int32_t end : {line.front(), line.back()})
        for (const auto* n : planet->GetSkirtHex(end)->m_ConnectedHex)
            expected.insert(n->m_MyKey);
    EXPECT_EQ(graph.LowTreeCells(), expected);

    const auto placement = graph.StartPlacement(*planet, 2.0f);
    EXPECT_EQ(placement.m_Position, start->m_CenterPoint * 2.0f);
    EXPECT_EQ(placement.m_Target, planet->GetSkirtHex(line[1])->m_CenterPoint * 2.0f);
}

TEST(RoadGraph, MissingStartCellsStopTheStartUp)
{
    RoadGraph graph;
    // Both start cells must be roads: having neither or just one of them makes Build throw.
    const std::set<std::int32_t> broken[] = {{}, {RoadGraph::START_CELL}, {RoadGraph::START_NEXT_CELL}};
    for (const auto& roads : broken)
        EXPECT_THROW(graph.Build(*RoadPlanet(roads)), std::runtime_error);
}

TEST(RoadGraph, FollowingARoadEndsAtEndsRingsAndLonelyCells)
{
    auto probe = RoadPlanet({});
    const auto line = StraightLine(*probe, RoadGraph::START_CELL, 0, 4);
    auto planet = RoadPlanet({line.begin(), line.end()});
    std::vector<std::int32_t> road;
    planet->GetRoad(road, line[0], 12345);
    EXPECT_EQ(road, std::vector<std::int32_t>(line.begin() + 1, line.end()));

    // A lonely road cell has no first step.
    auto lonely = RoadPlanet({RoadGraph::START_CELL});
    road.clear();
    lonely->GetRoad(road, RoadGraph::START_CELL, 0);
    EXPECT_TRUE(road.empty());

    // The ring of cells around one hexagon has no end and no junction.
    const Cell* hub = nullptr;
    for (const auto* base : probe->GetAllHexes().InOrder())
    {
        const auto& cell = static_cast<const Cell&>(*base);
        // Six hexagons around the hub give a closed ring of six road cells. The hub points into
        // the probe, which must outlive its use.
        if (std::all_of(cell.m_ConnectedHex.begin(), cell.m_ConnectedHex.end(),
                        [](const Cell* n) { return n->PointsCount() == 6; }) &&
            cell.PointsCount() == 6)
        {
            hub = &cell;
            break;
        }
    }
    ASSERT_NE(hub, nullptr);
    std::set<std::int32_t> ring;
    for (const auto* n : hub->m_ConnectedHex)
        ring.insert(n->m_MyKey);
    auto circle = RoadPlanet(ring);
    road.clear();
    const std::int32_t from = *ring.begin();
    circle->GetRoad(road, from, 0);
    // The walk round the ring stops before it would return to its first cell, which is left out of
    // the result: six cells give five entries.
    EXPECT_EQ(road.size(), 5u);
    EXPECT_EQ(std::set<std::int32_t>(road.begin(), road.end()).count(from), 0u);
}
