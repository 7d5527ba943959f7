/*
 * Starts the planet component against a resource root that points to an empty temporary folder, so
 * each test decides whether the landscape file exists. Without it Init must throw and leave no
 * world behind. With it Init makes the world and sets the scale, but the grid stays unbuilt until
 * BuildPlanet is called, which reports ready and places the team through the fake host.
 */
#include "planet/world/GamePlanet.h"

#include "FakeWalkHost.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "planet/landscape/HexGridDelayedLoad.h"
#include "planet/world/RoadGraph.h"
#include "planet/world/WorldController.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>

// The game's planet on its scene object: its landscape is a built-in resource, read when the planet is made; the hub
// builds it once its bus exists.

namespace
{

class GamePlanetTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The resource root is shared by the whole process, so it is kept here and put back in
        // TearDown; otherwise later tests would look for their resources in this test's folder.
        m_Root = Engine::Resources::Root();
        Engine::Resources::SetRoot(m_Folder.Path());
    }
    void TearDown() override
    {
        Engine::Resources::SetRoot(m_Root);
        WorldFixture::TearDown();
    }

    Game::GamePlanet* MakePlanet() { return Engine::Node::Create("Planet")->AddComponent<Game::GamePlanet>(); }

    std::filesystem::path m_Root;
    Orv::Test::TempFolder m_Folder;
    PlanetTest::FakeWalkHost m_Host;
};

TEST_F(GamePlanetTest, AMissingLandscapeStopsTheStartWithAnErrorNamingTheFile)
{
    Game::GamePlanet* planet = MakePlanet();
    // Caught by hand because the text of the error matters as well as its type.
    try
    {
        planet->Init(m_Host, [] {});
        FAIL() << "a planet without its landscape started";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find(Game::GamePlanet::LANDSCAPE), std::string::npos) << error.what();
    }
    EXPECT_EQ(planet->World(), nullptr) << "no controller walks a planet that has no landscape";
}

TEST_F(GamePlanetTest, WithItsLandscapeThePlanetWaitsToBeBuiltAndThenStandsTheTeamOnItsStartCell)
{
    std::ifstream source(ORV_PLANET_LANDSCAPE);
    std::stringstream text;
    text << source.rdbuf();
    std::filesystem::create_directories(m_Folder / "planet");
    // The file has to be in place before Init, which throws when it can't find it.
    ASSERT_TRUE(Engine::Files::WriteAtomic(m_Folder / Game::GamePlanet::LANDSCAPE, text.str()));

    Game::GamePlanet* planet = MakePlanet();
    int ready = 0;
    planet->Init(m_Host, [&] { ++ready; });
    ASSERT_NE(planet->World(), nullptr);
    EXPECT_EQ(planet->GetTransform().LocalScale(), glm::vec3(Game::GamePlanet::RADIUS));
    Step(2);
    EXPECT_EQ(ready, 0) << "the planet is built only when asked";
    EXPECT_FALSE(planet->Grid()->IsInitialized());

    EXPECT_TRUE(planet->World()->BuildPlanet());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(planet->World()->Walk().LastPoint(), Game::RoadGraph::START_CELL);
    // Cell centres are kept at the scale of a unit sphere, so the team's local position is the
    // centre times the walking radius.
    EXPECT_EQ(m_Host.m_Position, planet->Grid()->GetHexForKey(Game::RoadGraph::START_CELL)->m_CenterPoint *
                                     planet->World()->GetRadiusForWalking());
}

} // namespace
