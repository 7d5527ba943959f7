#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/EffectsFixture.h"
#include "presentation/numbers/GeneratedNumber.h"
#include "support/HeadlessGl.h"

#include <algorithm>
#include <cstdlib>
#include <glm/geometric.hpp>

namespace
{

/// Two creatures on a field, the world camera rig behind the caster and the screens' camera far above, with the
/// effects bundle and the digit atlas as the build makes them.
class BattleLookTest : public EffectsFixture
{
protected:
    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 320;
    const glm::vec3 caster{0.0f, 1.0f, -4.0f};
    const glm::vec3 target{0.0f, 1.0f, 4.0f};

    void SetUp() override
    {
        EffectsFixture::SetUp();
        Engine::Screen::SetSize(WIDTH, HEIGHT);
        cameraNode->GetComponent<Engine::Camera>()->SetBackgroundColor({0.08f, 0.09f, 0.2f, 1.0f});
        CameraTracker::CameraRig()->SetPosition({5.0f, 4.0f, -9.0f});
        CameraTracker::CameraRig()->LookAt({0.0f, 1.0f, 0.5f});

        Engine::Node* sun = Engine::Node::Create("Sun");
        sun->AddComponent<Engine::Light>();
        sun->GetTransform().LookAt({0.3f, -1.0f, 0.6f});
        for (const glm::vec3& at : {caster, target})
        {
            Engine::Node* slot = Engine::Node::Create("Slot");
            slot->GetTransform().SetPosition(at - glm::vec3(0.0f, 1.0f, 0.0f));
            slot->GetTransform().LookAt(glm::vec3(0.0f, at.y - 1.0f, 0.0f));
            if (const auto model = Engine::ModelInstance::Load("models/Creature.glb"))
                model->Instantiate(slot);
        }

        Engine::Node* screens = Engine::Node::Create("ScreensCamera");
        screens->SetActive(false);
        screens->GetTransform().SetPosition({0.0f, 500.0f, 0.0f});
        auto* ui = screens->AddComponent<CameraTrackerUI>();
        auto* uiCamera = screens->AddComponent<Engine::Camera>();
        uiCamera->SetFieldOfView(28.0725f); // a half-height of 2.5 at a distance of 10
        uiCamera->SetClearFlags(Engine::CameraClear::Depth);
        uiCamera->SetDepth(10.0f);
        ui->MainCamera = uiCamera;
        screens->SetActive(true);
    }

    std::vector<std::pair<std::string, std::string>> VisualTemplates() override
    {
        return {{"GeneratedNumber.xml", ContentText("visual/GeneratedNumber.xml")}};
    }

    /// Where a number shown for that world point lands on the picture: its place on the world camera's view,
    /// kept within 0.25..0.75 across and then half as far from the middle.
    static glm::vec2 NumberPlace(const glm::vec3& worldPoint)
    {
        const glm::vec3 viewport = CameraTracker::m_Camera->WorldToViewportPoint(worldPoint);
        return {0.5f + (std::clamp(viewport.x, 0.25f, 0.75f) - 0.5f) * 0.5f, std::clamp(viewport.y, 0.0f, 1.0f)};
    }

    Engine::Image Shot(const std::string& name)
    {
        auto& gl = TestSupport::HeadlessGl::Get(WIDTH, HEIGHT);
        gl.renderer->RenderFrame();
        Engine::Image picture = gl.window->ReadPixels();
        if (const char* dir = std::getenv("ORV_BATTLE_SHOTS"))
            picture.WritePng((std::filesystem::path(dir) / name).string());
        return picture;
    }

    /// How many pixels of a box around a viewport point pass the test.
    template <class Test>
    static int CountAround(const Engine::Image& picture, glm::vec2 viewport, int half, Test test)
    {
        const int cx = static_cast<int>(viewport.x * static_cast<float>(picture.width));
        const int cy = static_cast<int>((1.0f - viewport.y) * static_cast<float>(picture.height));
        int count = 0;
        for (int y = std::max(0, cy - half); y < std::min(picture.height, cy + half); ++y)
            for (int x = std::max(0, cx - half); x < std::min(picture.width, cx + half); ++x)
                count += test(picture.At(x, y)) ? 1 : 0;
        return count;
    }
};

// A fire projectile flies straight from the caster to the target over its time, bursts where it lands and goes
// back; damage and heal numbers float over the field meanwhile. With ORV_BATTLE_SHOTS set the shots are kept.
TEST_F(BattleLookTest, AProjectileFliesToItsTargetAndNumbersFloatOverTheField)
{
    const AssetOwner owner(this);
    AnimationsManager::LaunchBallMethod({"Effects", "Ball_Fire_Super"}, caster, target, 1.0f, true, owner, false,
                                        false);
    const glm::vec3 overTarget = target + glm::vec3(0.0f, 2.5f, 0.0f);
    const glm::vec3 overCaster = caster + glm::vec3(-2.0f, 3.0f, 0.0f);
    GeneratedNumber::Show(1234, false, overTarget, 1);
    GeneratedNumber::Show(86, true, overCaster, 0);
    Step(15);
    const Engine::Node* flying = Active("Ball_Fire_Super");
    ASSERT_NE(flying, nullptr);
    EXPECT_NEAR(flying->GetTransform().Position().z, 0.0f, 0.3f) << "half way at half its time";

    const Engine::Image picture = Shot("projectile_and_numbers.png");
    const glm::vec3 ball = CameraTracker::m_Camera->WorldToViewportPoint(flying->GetTransform().Position());
    EXPECT_GT(CountAround(picture, glm::vec2(ball), 6, [](glm::u8vec4 c) { return c.r > 230 && c.g > 150; }), 10)
        << "the projectile glows where it flies";
    EXPECT_GT(CountAround(picture, NumberPlace(overTarget), 20, [](glm::u8vec4 c) { return c.r > 200 && c.g < 140; }),
              30)
        << "the damage number is drawn in its team's red";
    EXPECT_GT(CountAround(picture, NumberPlace(overCaster), 20, [](glm::u8vec4 c) { return c.g > 150 && c.r < 100; }),
              30)
        << "the heal number is green";
    EXPECT_TRUE(assetHost.problems.empty());

    Step(18);
    EXPECT_NE(Active("Hit_Fire_Super"), nullptr) << "the burst shows where it landed";
    EXPECT_EQ(Active("Ball_Fire_Super"), nullptr) << "the projectile went back";
    Shot("projectile_hit.png");
}

// A stunned creature wears the stun mark over its head: yellow stars that stay until the stun gives them back.
TEST_F(BattleLookTest, AStunMarkTwinklesOverTheStunnedCreature)
{
    const AssetOwner owner(this);
    Engine::Node* head = Engine::Node::Create("Head");
    head->GetTransform().SetPosition(target + glm::vec3(0.0f, 1.4f, 0.0f));
    // As the stun buff asks for it: sized to the model it circles, here one with its forehead 2 units up.
    AssetPathInfo mark = PrefabManager::m_DefaultStun;
    mark.m_Scale = 2.0f;
    const auto stun =
        PrefabManager::GetInstantiatedPrefabFromAssetInfo(mark, &GetPrefabInfoWithInitializer, nullptr, owner, head);
    ASSERT_TRUE(stun);
    Step(30);
    const Engine::Image picture = Shot("stun_effect.png");
    const glm::vec3 over = CameraTracker::m_Camera->WorldToViewportPoint(head->GetTransform().Position());
    EXPECT_GT(
        CountAround(picture, glm::vec2(over), 20, [](glm::u8vec4 c) { return c.r > 200 && c.g > 170 && c.b < 150; }),
        20)
        << "yellow stars over the head";
    EXPECT_TRUE(assetHost.problems.empty());
    EXPECT_FALSE(stun->WasDestroyed()) << "the mark lasts as long as the stun";
}

} // namespace
