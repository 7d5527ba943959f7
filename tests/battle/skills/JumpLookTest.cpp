// A picture of a leap at its peak over the fixture field, with creature models that follow the battle's moves.

#include "battle/skills/ActionFixture.h"
#include "battle/skills/SkillCatalogue.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/ModelInstance.h"
#include "support/HeadlessGl.h"

#include <cstdlib>
#include <filesystem>

namespace BattleTest
{
namespace
{

// Screen, window and pixel arithmetic share this size; if they differed, a world point would map
// to the wrong pixel.
constexpr int WIDTH = 480;
constexpr int HEIGHT = 320;

/// A recording model whose node stands where the battle puts it, so the picture shows the moves.
class StandingModel : public RecordingModel
{
public:
    void SetPositionForAnimation(const glm::vec3& position, const glm::quat& rotation) override
    {
        // The base call keeps the position and counter that other checks read; the node is then
        // moved as well, because the base class only records. The rotation is not applied to the
        // node.
        RecordingModel::SetPositionForAnimation(position, rotation);
        m_Node->GetTransform().SetPosition(position);
    }
};

class DrawnLoader : public IModelLoader
{
public:
    void RequestModel(const Monster&, Loaded loaded) override
    {
        auto model = std::make_shared<StandingModel>();
        model->m_Node = Engine::Node::Create("Model");
        // If the file does not load, the node stays empty: the position check can still pass, but
        // the search for orange pixels finds no creature.
        if (const auto creature = Engine::ModelInstance::Load("models/Creature.glb"))
            creature->Instantiate(model->m_Node);
        m_Models.push_back(model);
        loaded(model);
    }
    std::vector<std::shared_ptr<StandingModel>> m_Models;
};

class JumpLookTest : public ActionBattle
{
protected:
    void SetUp() override
    {
        ActionBattle::SetUp();
        Engine::Resources::SetRoot(ORV_CONTENT_ROOT);
        // Must follow the base SetUp, which installs its own loader. The base TearDown clears
        // whichever is set.
        ActiveMonster::SetModelLoader(&m_Drawn);
        Engine::Screen::SetSize(WIDTH, HEIGHT);
        Engine::Node* eye = Engine::Node::Create("Camera");
        m_Camera = eye->AddComponent<Engine::Camera>();
        m_Camera->SetBackgroundColor({0.08f, 0.09f, 0.2f, 1.0f});
        // Looks along the x axis. The teams face each other along z, so the leap is seen from the
        // side.
        eye->GetTransform().SetPosition({14.0f, 11.0f, 0.0f});
        eye->GetTransform().LookAt({0.0f, 10.5f, 0.0f});
        Engine::Node* sun = Engine::Node::Create("Sun");
        sun->AddComponent<Engine::Light>();
        sun->GetTransform().LookAt({-0.3f, -1.0f, 0.4f});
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

    /// Creature-orange pixels in a box around a world point.
    int OrangeAround(const Engine::Image& picture, const glm::vec3& world, int half) const
    {
        // Viewport y runs upwards and image rows run downwards, hence the flip: (0.5, 0.75)
        // becomes column 240, row 80.
        const glm::vec3 v = m_Camera->WorldToViewportPoint(world);
        const int cx = static_cast<int>(v.x * WIDTH);
        const int cy = static_cast<int>((1.0f - v.y) * HEIGHT);
        int count = 0;
        // The box is cut at the picture's edges, so a point far outside gives 0 instead of reading
        // past the image.
        for (int y = std::max(0, cy - half); y < std::min(HEIGHT, cy + half); ++y)
            for (int x = std::max(0, cx - half); x < std::min(WIDTH, cx + half); ++x)
            {
                const glm::u8vec4 c = picture.At(x, y);
                count += c.r > 150 && c.g < 140 && c.b < 100 ? 1 : 0;
            }
        return count;
    }

    DrawnLoader m_Drawn;
    Engine::Camera* m_Camera = nullptr;
};

TEST_F(JumpLookTest, AtItsPeakTheLeaperIsDrawnHighAboveItsSlot)
{
    m_Stage.m_ShowStage = false; // no camera move: the picture keeps its own camera
    Place({"Leaper_Fire"}, {"Guard_Fire"});
    MonsterOnTheField* jumper = At(0, 0);
    const glm::vec3 start = jumper->GetInitialPosition();
    AttackLogic* leap = SkillCatalogue::GetAttackLogc("Leap");
    ASSERT_NE(leap, nullptr);
    leap->PlayLogic(jumper, m_Battle.get(), [] {});
    // Half the flight time of 0.4 s: the top of the arc.
    Step(6);
    ASSERT_FALSE(m_Drawn.m_Models.empty());
    // Team 0 is placed first, so the first model is the leaper's.
    const glm::vec3 peak = m_Drawn.m_Models.front()->m_Node->GetTransform().Position();
    // Height is the distance from the planet's centre, which is the origin. The bound lies below
    // the jump's full height of 2 units.
    ASSERT_GT(glm::length(peak) - glm::length(start), 1.5f);

    const Engine::Image picture = Shot("jump_at_peak.png");
    // The box is 24 by 24 pixels, so over 40 of 576 must be orange; the dark blue background
    // cannot count, since its red is far below 150.
    EXPECT_GT(OrangeAround(picture, peak, 12), 40) << "the leaper is drawn in the air";
    // Lets the leap finish before TearDown clears the teams.
    Step(30);
}

} // namespace
} // namespace BattleTest
