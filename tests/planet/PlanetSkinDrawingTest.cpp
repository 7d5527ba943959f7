#include "FakeWalkHost.h"
#include "engine/core/Node.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/RenderSettings.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/TemplateAssetReader.h"
#include "planet/landscape/HexGridEditable.h"
#include "planet/scenery/Atmosphere.h"
#include "planet/scenery/LODObject.h"
#include "planet/world/WorldController.h"
#include "player/balance/BasicParams.h"
#include "presentation/billboards/RotatingSun.h"
#include "presentation/camera/CameraTracker.h"
#include "support/HeadlessGl.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{

/// The skins as the build makes them, on the built-in landscape: the real atlases, scenery and halo.
class PlanetSkinDrawingTest : public WorldFixture
{
protected:
    class Host : public IAssetManagerHost
    {
    public:
        void ShowAssetProblemMessage(const std::string& name, std::function<void()>) override
        {
            problems.push_back(name);
        }
        std::string GetSkinForLevel(int level) override { return BasicParams::GetSkinForLevel(level); }
        std::string GetText(std::string_view key) override { return std::string(key); }
        std::string GetTimeWithLetters(int seconds, bool) override { return std::to_string(seconds); }
        std::vector<std::string> problems;
    };

    static constexpr float RADIUS = 30.0f;
    static constexpr int SIZE = 384;

    Orv::Test::TempFolder cache;
    Host host;
    PlanetTest::FakeWalkHost walkHost;
    Game::HexGridEditable planet;
    std::unique_ptr<Game::WorldController> world;
    Engine::Node* globe = nullptr;

    void SetUp() override
    {
        WorldFixture::SetUp();
        Engine::RenderSettings::Reset();
        Engine::Resources::SetRoot(ORV_CONTENT_ROOT);
        Engine::Resources::SetBundleRoot(std::string(ORV_CONTENT_ROOT) + "/bundles");
        PrefabManager::SetReader(std::make_shared<TemplateAssetReader>(cache / "unpacked"));
        PrefabManager::SetHost(&host);
        PrefabManager::m_PlanetMaterial.m_Name.clear();
        PrefabManager::PreparePrefabBuffer(nullptr);
        Manager().InitializePlanetAssets();
        Manager().PreloadGroup(AssetPathInfo("World/Common", ""), false);
        ASSERT_TRUE(StepUntil([&] { return Manager().IsGroupLoaded("World/Common"); }));

        std::ifstream file(ORV_PLANET_LANDSCAPE);
        std::stringstream text;
        text << file.rdbuf();
        planet.m_Depth = 2;
        planet.m_PlanetRadius = RADIUS;
        planet.m_LandscapeText = text.str();
        globe = Engine::Node::Create("Planet");
        globe->GetTransform().SetLocalScale(glm::vec3(RADIUS));
        auto* renderer = globe->AddComponent<Engine::MeshRenderer>();
        world = std::make_unique<Game::WorldController>(planet, walkHost, nullptr);
        world->SetPlanetObject(globe);
        planet.Build();
        renderer->SetMesh(planet.GetMesh());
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
    PrefabManager& Manager() { return *PrefabManager::m_Instance.Get(); }
};

// Each of the first two skins drawn from six sides: the scenery models are all there, no asset is missing, the
// globe fills its outline and the halo glows around it. With ORV_PLANET_SHOTS set the pictures are written there.
TEST_F(PlanetSkinDrawingTest, TheFirstTwoSkinsDressTheGlobe)
{
    auto& gl = TestSupport::HeadlessGl::Get(SIZE, SIZE);
    const glm::vec4 sky(0.05f, 0.06f, 0.16f, 1.0f);
    Engine::Node* eye = Engine::Node::Create("Camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(45.0f);
    camera->SetClipPlanes(1.0f, 400.0f);
    camera->SetBackgroundColor(sky);
    CameraTracker::m_RealCameraTrm = eye;
    CameraTracker::m_CameraTrm = eye;
    Engine::Node* sun = Engine::Node::Create("Sun");
    sun->AddComponent<Engine::Light>()->SetIntensity(1.1f);
    sun->AddComponent<RotatingSun>();

    const char* shots = std::getenv("ORV_PLANET_SHOTS");
    for (const int level : {1, 2})
    {
        LogCapture log;
        Manager().ChangePlanetSkin(level);
        ASSERT_TRUE(StepUntil([] { return !PrefabManager::IsLoadingAnything(); }));
        const std::string skin = Manager().m_PlanetSkin;
        SCOPED_TRACE(skin);
        world->UpdateWorldSkinAndPos();
        Step();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "planet"), 0);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "model"), 0);
        EXPECT_TRUE(host.problems.empty());
        ASSERT_EQ(world->AllTrees().size(), planet.m_CellsWithTrees.size());
        for (const auto& tree : world->AllTrees())
        {
            auto* model = tree->m_GameObject->GetComponent<Engine::ModelInstance>();
            ASSERT_TRUE(model && model->Instance()) << tree->m_GameObject->Name();
            EXPECT_FALSE(tree->m_Component->m_HiQuality->empty());
        }

        const glm::vec3 views[] = {{0, 25, -120}, {120, 25, 0}, {0, 25, 120},
                                   {-120, 25, 0}, {0, 120, -5}, {0, -120, -5}};
        for (int side = 0; side < 6; ++side)
        {
            SCOPED_TRACE(side);
            eye->GetTransform().SetPosition(views[side]);
            eye->GetTransform().LookAt(glm::vec3(0.0f));
            Step();
            gl.renderer->RenderFrame();
            const Engine::Image image = gl.window->ReadPixels();
            if (shots != nullptr)
                image.WritePng(std::string(shots) + "/skin-" + skin + "-" + std::to_string(side) + ".png");
            const float halfView = std::tan(glm::radians(22.5f));
            const float distance = glm::length(views[side]);
            const float outline = 0.5f * SIZE * (RADIUS / distance) / halfView;
            // Inside the outline it is ground; a little outside it the halo lightens the sky.
            const glm::u8vec4 centre = image.At(SIZE / 2, SIZE / 2);
            EXPECT_FALSE(centre.r < 20 && centre.g < 20 && centre.b < 50);
            const auto halo = image.At(SIZE / 2, static_cast<int>(SIZE / 2 - outline * 1.15f));
            EXPECT_GT(halo.r + halo.g + halo.b, 3 * 60) << int(halo.r) << " " << int(halo.g) << " " << int(halo.b);
        }
    }
}

} // namespace
