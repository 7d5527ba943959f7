/*
 * Drives the road walk over small planets made for each test and checks the paths it lays, the
 * cells it stops at and the order of the start-up. A path is laid first, then frames are run until
 * the host reports arrival, which ends the walk. The last two cells of one path are the first two
 * of the next, and the tests lean on this to follow a chain of walks. Random choices are seeded,
 * so that a run can be repeated.
 */
#include "planet/world/RoadWalk.h"

#include "FakeWalkHost.h"
#include "RoadPlanet.h"
#include "engine/core/Random.h"
#include "planet/world/RoadGraph.h"
#include "planet/world/WorldController.h"

#include <gtest/gtest.h>

using Game::RoadGraph;
using Game::RoadWalk;
using namespace PlanetTest;

namespace
{

// The graph must be built before the walk is placed at its start, and Build throws unless both
// start cells are among the roads. The walk is declared last, so it is destroyed before the
// planet, graph and host it was made from.
struct World
{
    explicit World(const std::set<std::int32_t>& roads) : m_Planet(RoadPlanet(roads))
    {
        m_Graph.Build(*m_Planet);
        m_Walk = std::make_unique<RoadWalk>(*m_Planet, m_Graph, m_Host, 1.0f);
        m_Walk->SetStart();
    }
    // CurrentPathLength is the index of the last entry, not a count, hence the inclusive loop: a
    // length of 19 gives 20 keys.
    std::vector<std::int32_t> Path() const
    {
        std::vector<std::int32_t> keys;
        for (int i = 0; i <= m_Walk->CurrentPathLength(); ++i)
            keys.push_back(m_Walk->Step(i).m_Key);
        return keys;
    }
    // The first key must be a road cell, because the result of Find is used without a check.
    bool Adjoining(std::int32_t a, std::int32_t b) const
    {
        const auto& links = m_Graph.Find(a)->m_ConnectedCells;
        return std::find(links.begin(), links.end(), b) != links.end();
    }

    std::unique_ptr<Game::HexGridEditable> m_Planet;
    RoadGraph m_Graph;
    FakeWalkHost m_Host;
    std::unique_ptr<RoadWalk> m_Walk;
};

std::vector<std::int32_t> StartLine(int count)
{
    auto probe = RoadPlanet({});
    const auto* start = probe->GetSkirtHex(RoadGraph::START_CELL);
    return StraightLine(*probe, RoadGraph::START_CELL, SideTo(*start, RoadGraph::START_NEXT_CELL), count);
}

} // namespace

TEST(RoadWalk, TheIgnoreRingKeepsTheSixNewest)
{
    World world(std::set<std::int32_t>{RoadGraph::START_CELL, RoadGraph::START_NEXT_CELL});
    // Seven keys go in, so the oldest, 1, has to drop out.
    for (int key = 1; key <= 7; ++key)
        world.m_Walk->AddIgnorableCell(key);
    EXPECT_EQ(world.m_Walk->IgnoredCells(), (std::deque<std::int32_t>{2, 3, 4, 5, 6, 7}));
}

TEST(RoadWalk, AStraightRoadRunsOnToTheCellAfterItsBend)
{
    auto line = StartLine(8);
    auto probe = RoadPlanet({});
    const auto* end = probe->GetSkirtHex(line.back());
    const int back = SideTo(*end, line[line.size() - 2]);
    // Straight on would be three sides from the way back, so two sides makes a bend: with the way
    // back at side 5, straight on is side 2 and the bend is side 1.
    const std::int32_t bent = end->m_ConnectedHex[static_cast<std::size_t>((back + 2) % 6)]->m_MyKey;
    std::set<std::int32_t> roads(line.begin(), line.end());
    roads.insert(bent);
    World world(roads);
    ASSERT_EQ(world.m_Graph.Find(line.back())->LinkCount(), 2);

    // The road offers no choice, so the path must be the same for each seed. Resetting and placing
    // the walk anew keeps one round from continuing the path of the last.
    for (int seed = 0; seed < 20; ++seed)
    {
        Engine::Random::Seed(static_cast<std::uint64_t>(seed));
        world.m_Walk->ResetPath();
        world.m_Walk->SetStart();
        world.m_Walk->CreatePath();
        auto expected = line;
        expected.push_back(bent);
        EXPECT_EQ(world.Path(), expected);
        EXPECT_EQ(world.m_Walk->LastPoint(), line.back());
        EXPECT_EQ(world.m_Walk->NextPoint(), bent);
    }
}

TEST(RoadWalk, HundredsOfWalksStayOnTheRoadAndNeverTurnBack)
{
    // Every hexagon is road: each cell is a junction of six ways.
    auto probe = RoadPlanet({});
    std::set<std::int32_t> roads;
    for (const auto* cell : probe->GetAllHexes().InOrder())
        if (cell->PointsCount() == 6)
            roads.insert(cell->m_MyKey);
    World world(roads);
    Engine::Random::Seed(7);
    std::int32_t last = world.m_Walk->LastPoint();
    std::int32_t next = world.m_Walk->NextPoint();
    for (int walk = 0; walk < 300; ++walk)
    {
        // Cleared before each walk, since the flag is still set from the round before and would
        // end the new walk at its first update.
        world.m_Host.m_Arrived = false;
        world.m_Walk->StartWalking();
        const auto path = world.Path();
        ASSERT_GE(path.size(), 2u);
        ASSERT_LE(path.size(), 20u);
        EXPECT_EQ(path[0], last);
        EXPECT_EQ(path[1], next);
        for (std::size_t i = 1; i < path.size(); ++i)
            EXPECT_TRUE(world.Adjoining(path[i - 1], path[i]));
        // Equal keys two entries apart would mean stepping to a neighbour and straight back.
        for (std::size_t i = 2; i < path.size(); ++i)
            EXPECT_NE(path[i], path[i - 2]);
        // Read after the path is laid, these serve twice: the last point is the stop cell checked
        // below, and both must open the path of the next round.
        last = world.m_Walk->LastPoint();
        next = world.m_Walk->NextPoint();

        for (int frame = 0; frame < 200; ++frame)
            world.m_Walk->Update();
        EXPECT_TRUE(world.m_Walk->m_Walking);
        world.m_Host.m_Arrived = true;
        world.m_Walk->Update();
        EXPECT_FALSE(world.m_Walk->m_Walking);
        EXPECT_FALSE(world.m_Host.m_Running);
        // The team ends near its stop cell on the walking sphere.
        const glm::vec3 stop = world.m_Planet->GetHexForKey(last)->m_CenterPoint;
        EXPECT_LT(glm::length(world.m_Host.m_Position - stop), 0.05f);
    }
    EXPECT_EQ(world.m_Host.m_Detached, 300);
}

TEST(WorldController, RoadsAndPlacementComeBeforeTheReadyReport)
{
    const auto line = StartLine(4);
    for (const bool withRoads : {true, false})
    {
        auto probe = RoadPlanet({});
        std::string cells;
        for (const std::int32_t key : probe->GetSortedKeys())
        {
            const bool road = withRoads && std::find(line.begin(), line.end(), key) != line.end();
            cells +=
                (cells.empty() ? "" : ",") + std::to_string(Game::LandscapeCode::GetCodeForInfo(0, 0, road, 0, false));
        }
        Game::HexGridEditable planet;
        planet.m_Depth = 2;
        planet.m_PlanetRadius = 10.0f;
        planet.m_LandscapeText = "{\"Cells\":[" + cells + "]}";
        FakeWalkHost host;
        int ready = 0;
        glm::vec3 placedAt{0.0f};
        // The controller has to exist before Build, because the roads, the placement and the ready
        // report all happen during that call. Without roads Build therefore throws, the report
        // never comes and walking is refused.
        Game::WorldController world(planet, host,
                                    [&]
                                    {
                                        ++ready;
                                        // Taking the position inside the callback proves that the
                                        // team was placed before the report, not merely by the end
                                        // of Build.
                                        placedAt = host.m_Position;
                                    });
        // The team places are moved onto this planet before it is built.
        EXPECT_EQ(host.m_RespawnCenter, glm::vec3(0.0f, -10.0f, 0.0f));
        EXPECT_EQ(host.m_RespawnRadius, 10.0f);
        if (!withRoads)
        {
            EXPECT_THROW(planet.Build(), std::runtime_error);
            EXPECT_EQ(ready, 0);
            EXPECT_THROW(world.StartWalking(), std::logic_error);
            continue;
        }
        planet.Build();
        EXPECT_EQ(ready, 1);
        EXPECT_EQ(placedAt, planet.GetHexForKey(RoadGraph::START_CELL)->m_CenterPoint * 9.7f);
        EXPECT_EQ(world.Walk().LastPoint(), RoadGraph::START_CELL);
        EXPECT_EQ(world.Walk().NextPoint(), RoadGraph::START_NEXT_CELL);
        world.StartWalking();
        EXPECT_TRUE(world.IsWalking());
    }
}

TEST(RoadWalk, ALoopOfStraightRoadStopsAtTwentyEntries)
{
    // The great circle through the start cells, when it meets no pentagon, is a straight road without end.
    auto probe = RoadPlanet({});
    const auto* start = probe->GetSkirtHex(RoadGraph::START_CELL);
    int side = SideTo(*start, RoadGraph::START_NEXT_CELL);
    std::vector<std::int32_t> loop{RoadGraph::START_CELL};
    const Cell* cur = start;
    for (;;)
    {
        const Cell* next = cur->m_ConnectedHex[static_cast<std::size_t>(side)];
        ASSERT_EQ(next->PointsCount(), 6);
        if (next == start)
            break;
        // Bounds the search, which otherwise ends only on coming back to the start cell or meeting
        // a pentagon.
        ASSERT_LT(loop.size(), 40u);
        loop.push_back(next->m_MyKey);
        side = (SideTo(*next, cur->m_MyKey) + 3) % 6;
        cur = next;
    }
    // With fewer cells than this the first 20 entries could not all be different.
    ASSERT_GE(loop.size(), 20u);
    World world(std::set<std::int32_t>(loop.begin(), loop.end()));
    world.m_Walk->CreatePath();
    EXPECT_EQ(world.m_Walk->CurrentPathLength(), 19);
    EXPECT_EQ(world.Path(), std::vector<std::int32_t>(loop.begin(), loop.begin() + 20));
    EXPECT_EQ(world.m_Walk->LastPoint(), loop[18]);
    EXPECT_EQ(world.m_Walk->NextPoint(), loop[19]);

    // The next path begins with the last two entries and leaves the ring's cells alone.
    world.m_Walk->CreatePath();
    EXPECT_EQ(world.m_Walk->Step(0).m_Key, loop[18]);
    EXPECT_EQ(world.m_Walk->Step(1).m_Key, loop[19]);
    // The index wraps for a loop of exactly 20 cells, where the step after loop[19] is loop[0]
    // again; in a longer loop it is simply loop[20].
    EXPECT_EQ(world.m_Walk->Step(2).m_Key, loop[20 % loop.size()]);
}
