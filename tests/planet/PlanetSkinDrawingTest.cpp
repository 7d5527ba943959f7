#include "SkinFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/RenderSettings.h"
#include "planet/scenery/LODObject.h"
#include "presentation/billboards/RotatingSun.h"
#include "support/HeadlessGl.h"

#include <cmath>
#include <cstdlib>

namespace
{

/// The skins as the build makes them, on the built-in landscape: the real atlases, scenery and halo.
class PlanetSkinDrawingTest : public PlanetTest::SkinFixture
{
protected:
    static constexpr int SIZE = 384;

    std::filesystem::path Bundles() override
    {
        Engine::RenderSettings::Reset();
        Engine::Resources::SetRoot(ORV_CONTENT_ROOT); // the scenery's models are built-in resources
        return std::filesystem::path(ORV_CONTENT_ROOT) / "bundles";
    }

    /// All twenty groups of a skin in rows of five, far from the planet, seen from above at an angle.
    void WriteContactSheet(const std::string& skin, const std::string& file)
    {
        const glm::vec3 origin(1000.0f, 0.0f, 0.0f);
        Engine::Node* sheet = Engine::Node::Create("Sheet");
        for (int i = 0; i < 20; ++i)
        {
            Engine::Node* node = Engine::Node::Create("Group", sheet);
            node->GetTransform().SetPosition(origin + glm::vec3(static_cast<float>(i % 5) * 8.0f - 16.0f, 0.0f,
                                                                static_cast<float>(3 - i / 5) * 8.0f - 12.0f));
            if (const auto model =
                    Engine::ModelInstance::Load("models/planet/" + skin + "/Group" + std::to_string(i + 1) + ".glb"))
                model->Instantiate(node);
        }
        Engine::Node* eye = CameraTracker::m_RealCameraTrm.Get();
        eye->GetTransform().SetPosition(origin + glm::vec3(0.0f, 22.0f, -30.0f));
        eye->GetTransform().LookAt(origin + glm::vec3(0.0f, 0.0f, -2.0f));
        Step();
        auto& gl = TestSupport::HeadlessGl::Get(2 * SIZE, 2 * SIZE);
        gl.renderer->RenderFrame();
        gl.window->ReadPixels().WritePng(file);
        TestSupport::HeadlessGl::Get(SIZE, SIZE);
        Engine::Node::Destroy(sheet);
        Step();
    }
};

// Each of the four skins drawn from six sides: the scenery models are all there, no asset is missing, the
// globe fills its outline and the halo glows around it. With ORV_PLANET_SHOTS set the pictures are written there.
TEST_F(PlanetSkinDrawingTest, EverySkinDressesTheGlobe)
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
    for (const int level : {1, 2, 3, 4})
    {
        LogCapture log;
        ChangeSkin(level);
        const std::string skin = Manager().m_PlanetSkin;
        SCOPED_TRACE(skin);
        world->UpdateWorldSkinAndPos();
        Step();
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "planet"), 0);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "model"), 0);
        EXPECT_TRUE(assetHost.problems.empty());
        ASSERT_EQ(world->AllTrees().size(), planet.m_CellsWithTrees.size());
        // Every group of the skin is there with its model and its detail parts, whichever the landscape drew.
        Engine::Node* holder = Engine::Node::Create("Holder");
        for (int group = 1; group <= PrefabManager::SCENERY_GROUPS; ++group)
        {
            auto info = PrefabManager::GetInstantiatedEnvGroup<Game::LODObject>(group, holder);
            ASSERT_TRUE(info && info->m_Component) << group;
            auto* model = info->m_GameObject->GetComponent<Engine::ModelInstance>();
            EXPECT_TRUE(model && model->Instance()) << group;
            info->m_Component->CreateHD();
            const auto& attached = info->m_Component->m_HiQuality;
            EXPECT_EQ(attached ? attached->size() : 0u, info->m_Component->m_Params.size()) << group;
        }
        Engine::Node::Destroy(holder);

        const glm::vec3 start = planet.GetHexForKey(Game::RoadGraph::START_CELL)->m_CenterPoint * RADIUS;
        const glm::vec3 views[] = {{0, 25, -120},
                                   {120, 25, 0},
                                   {0, 25, 120},
                                   {-120, 25, 0},
                                   {0, 120, -5},
                                   {0, -120, -5},
                                   start * 1.45f + glm::vec3(0, 0, -12)};
        for (int side = 0; side < 7; ++side)
        {
            SCOPED_TRACE(side);
            eye->GetTransform().SetPosition(views[side]);
            eye->GetTransform().LookAt(side < 6 ? glm::vec3(0.0f) : start, side < 6 ? glm::vec3(0, 1, 0) : start);
            Step();
            gl.renderer->RenderFrame();
            const Engine::Image image = gl.window->ReadPixels();
            if (shots != nullptr)
                image.WritePng(std::string(shots) + "/skin-" + skin + "-" + std::to_string(side) + ".png");
            if (side >= 6)
                continue; // the close view over the team's start is for the eye only
            const float halfView = std::tan(glm::radians(22.5f));
            const float distance = glm::length(views[side]);
            const float outline = 0.5f * SIZE * (RADIUS / distance) / halfView;
            // Inside the outline it is ground; a little outside it the halo lightens the sky.
            const glm::u8vec4 centre = image.At(SIZE / 2, SIZE / 2);
            EXPECT_FALSE(centre.r < 20 && centre.g < 20 && centre.b < 50);
            const auto halo = image.At(SIZE / 2, static_cast<int>(SIZE / 2 - outline * 1.15f));
            EXPECT_GT(halo.r + halo.g + halo.b, 3 * 60) << int(halo.r) << " " << int(halo.g) << " " << int(halo.b);
        }
        if (shots != nullptr)
            WriteContactSheet(skin, std::string(shots) + "/scenery-" + skin + ".png");
    }
}

} // namespace
