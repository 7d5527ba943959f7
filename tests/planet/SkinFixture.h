#pragma once

#include "FakeWalkHost.h"
#include "RoadPlanet.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/TemplateAssetReader.h"
#include "foundation/events/EventManager.h"
#include "planet/landscape/HexGridEditable.h"
#include "planet/world/WorldController.h"
#include "player/balance/BasicParams.h"
#include "presentation/camera/CameraTracker.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"
#include "support/ZipWriter.h"

#include <chrono>
#include <fmt/format.h>
#include <thread>

namespace PlanetTest
{

/// Skins by planet as the game has them: odd planets sandy, even ones green.
class SkinHost : public IAssetManagerHost
{
public:
    void ShowAssetProblemMessage(const std::string& assetName, std::function<void()>) override
    {
        problems.push_back(assetName);
    }
    std::string GetSkinForLevel(int level) override { return BasicParams::GetSkinForLevel(level); }
    std::string GetText(std::string_view key) override { return std::string(key); }
    std::string GetTimeWithLetters(int seconds, bool) override { return std::to_string(seconds); }
    std::vector<std::string> problems;
};

/// A game manager stand-in that also carries the bus.
class BusWalkHost : public FakeWalkHost
{
public:
    Game::Main::EventManager* GetEventManager() const override { return &m_Bus; }
    mutable Game::Main::EventManager m_Bus;
};

/// The built-in landscape on a planet of radius 30 under a scene object, with skin bundles written as the build
/// writes them: every scenery group of a skin carries one detail part named after the skin, so that a group's
/// skin can be told from its children.
class SkinFixture : public WorldFixture
{
protected:
    static constexpr float RADIUS = 30.0f;

    Orv::Test::TempFolder folder;
    SkinHost assetHost;
    BusWalkHost host;
    Game::HexGridEditable planet;
    std::unique_ptr<Game::WorldController> world;
    Engine::Node* planetObject = nullptr;
    Engine::MeshRenderer* planetRenderer = nullptr;
    int ready = 0;

    /// Where the bundles lie; the fixture's own are written there.
    virtual std::filesystem::path Bundles()
    {
        WriteSkin("SandObstacles", 20);
        WriteSkin("Obstacles", 20);
        Orv::Test::WriteZip(folder / Engine::Bundle::FileNameFor("World/Common"),
                            {{"SandObstaclesMat.mat", R"({"shader": "Lit", "colors": {"_Color": [1, 0.9, 0.6, 1]}})"},
                             {"ObstaclesMat.mat", R"({"shader": "Lit", "colors": {"_Color": [0.6, 1, 0.6, 1]}})"}});
        return folder.Path();
    }

    void SetUp() override
    {
        WorldFixture::SetUp();
        Engine::Resources::SetBundleRoot(Bundles());
        PrefabManager::SetReader(std::make_shared<TemplateAssetReader>(folder / "unpacked"));
        PrefabManager::SetHost(&assetHost);

        PrefabManager::m_PlanetMaterial.m_Name.clear(); // class-wide: no skin has been chosen in this test yet
        PrefabManager::PreparePrefabBuffer(nullptr);
        Manager().InitializePlanetAssets();
        LoadGroup("World/Common");

        planetObject = Engine::Node::Create("Planet");
        planetObject->GetTransform().SetLocalScale(glm::vec3(RADIUS));
        planetRenderer = planetObject->AddComponent<Engine::MeshRenderer>();
        planet.m_Depth = 2;
        planet.m_PlanetRadius = RADIUS;
        planet.m_LandscapeText = BuiltInLandscapeText();
        world = std::make_unique<Game::WorldController>(planet, host, [this] { ++ready; });
        world->SetPlanetObject(planetObject);
        planet.Build();
        planetRenderer->SetMesh(planet.GetMesh());
    }
    void TearDown() override
    {
        world.reset();
        CameraTracker::m_RealCameraTrm.Reset();
        CameraTracker::m_CameraTrm.Reset();
        WorldFixture::TearDown();
        PrefabManager::SetReader(nullptr);
        PrefabManager::SetHost(nullptr);
    }

    /// The skin's bundle with its first `groups` scenery groups, a detail part and the halo's material.
    void WriteSkin(const std::string& skin, int groups)
    {
        std::vector<std::pair<std::string, std::string>> entries;
        for (int i = 1; i <= groups; ++i)
            entries.emplace_back(fmt::format("Group{}_LOD1.xml", i),
                                 fmt::format("<Template><Node name=\"Group{}_LOD1\"><LODObject m_Names=\"{}Detail\" "
                                             "m_Positions=\"0 1 0\" m_Scales=\"2 2 2\"/></Node></Template>",
                                             i, skin));
        entries.emplace_back(skin + "Detail.xml", fmt::format("<Template><Node name=\"{}Detail\"/></Template>", skin));
        entries.emplace_back("AtmosphereMat.mat",
                             R"({"shader": "Atmosphere", "colors": {"_Color": [0.6, 0.8, 1, 1]}})");
        Orv::Test::WriteZip(folder / Engine::Bundle::FileNameFor("Planet/" + skin), entries);
    }

    PrefabManager& Manager() { return *PrefabManager::m_Instance.Get(); }

    void LoadGroup(const std::string& group)
    {
        Manager().PreloadGroup(AssetPathInfo(group, ""), false);
        ASSERT_TRUE(StepUntil([&] { return Manager().IsGroupLoaded(group) && !PrefabManager::IsLoadingAnything(); }));
    }
    /// Switches the asset manager to the skin of a planet and waits for its bundle.
    void ChangeSkin(int level)
    {
        Manager().ChangePlanetSkin(level);
        ASSERT_TRUE(StepUntil([] { return !PrefabManager::IsLoadingAnything(); }));
    }
};

} // namespace PlanetTest
