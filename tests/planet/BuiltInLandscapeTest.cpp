/*
 * Builds a planet from the built-in landscape text and checks its roads in two passes. The first
 * goes over the road graph, checks each cell and collects the junctions. The second runs 300 walks
 * and records which cells follow those junctions, so it needs the first pass's set.
 */
#include "FakeWalkHost.h"
#include "RoadPlanet.h"
#include "engine/core/Random.h"
#include "planet/landscape/HexGridEditable.h"
#include "planet/landscape/LandscapeCode.h"
#include "planet/world/WorldController.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using Game::RoadGraph;
using Cell = Game::HexGridSphereWithSkirts::PointInfoSkirt;

TEST(BuiltInLandscape, RoadsFormLoopsOfFlatTreelessCellsThatWalksFollow)
{
    Game::HexGridEditable planet;
    planet.m_Depth = 2;
    planet.m_PlanetRadius = 30.0f;
    planet.m_LandscapeText = PlanetTest::BuiltInLandscapeText();
    PlanetTest::FakeWalkHost host;
    host.m_DeltaTime = 0.1f;
    host.m_Arrived = true;
    int ready = 0;
    // Must exist before Build, so that its callback has counted exactly one by the check below.
    Game::WorldController world(planet, host, [&] { ++ready; });
    planet.Build();
    ASSERT_EQ(ready, 1);
    EXPECT_GE(planet.m_CellsWithTrees.size(), 30u);
    EXPECT_LE(planet.m_CellsWithTrees.size(), 45u);

    std::set<std::int32_t> junctionBranches;
    std::set<std::int32_t> junctions;
    for (const auto& [key, road] : world.Roads().AllRoads())
    {
        const Cell* cell = planet.GetSkirtHex(key);
        EXPECT_GE(road.LinkCount(), 2) << "a dead end at " << key;
        EXPECT_EQ(cell->m_HexHeight, 0);
        EXPECT_EQ(planet.TreesInHex().count(key), 0u);
        if (road.LinkCount() > 2)
            junctions.insert(key);
        // Road neighbours are skipped here because the outer loop checks their height itself.
        for (const Cell* n : cell->m_ConnectedHex)
            if (!planet.IsRoad(n->m_MyKey))
            {
                EXPECT_EQ(n->m_HexHeight, 0);
                EXPECT_NE(n->m_GridType, Game::HexGridSphere::GridType::Water);
            }
    }

    // Walks leave every junction by more than one way.
    std::map<std::int32_t, std::set<std::int32_t>> leftBy;
    Engine::Random::Seed(3);
    for (int walk = 0; walk < 300; ++walk)
    {
        world.StartWalking();
        const auto& path = world.Walk();
        // The start cell is not counted; with a length of 3, i is 1 and 2 and the reads reach
        // Step(3).
        for (int i = 1; i < path.CurrentPathLength(); ++i)
            if (junctions.count(path.Step(i).m_Key))
                leftBy[path.Step(i).m_Key].insert(path.Step(i + 1).m_Key);
        // The frame cap makes a stuck walk fail the check below instead of hanging the test.
        for (int frame = 0; frame < 300 && world.IsWalking(); ++frame)
            world.Update();
        ASSERT_FALSE(world.IsWalking());
    }
    // A junction no walk left gets an empty set from operator[], so it fails with 0.
    for (const std::int32_t junction : junctions)
        EXPECT_GE(leftBy[junction].size(), 2u) << junction;
}
