/*
 * Drives an Animator through a small state machine and checks the pose, state and events it yields
 * after a given stretch of time. The fixture gives it three clips whose constant X values differ,
 * so the node's local X shows which clip, or which blend of two, was applied. Several tests step
 * the animator directly through Run, while one goes through the world's frame to cover the animate
 * phase. The others feed Parse broken controllers and load one from a file for a copied node.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Node.h"
#include "engine/core/NullFieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Engine;

namespace
{

// Idle leaves for Attack on the trigger with a 0.2 s fade, and for Walk once Moving is true.
// Attack returns without a condition: exitTime 1 means once the clip has played through, and
// duration 0 makes the switch a cut. Walk runs at speed 2, so its 1 s clip takes 0.5 s.
constexpr const char* CONTROLLER = R"({
  "parameters": [
    {"name": "Attack", "type": "trigger"},
    {"name": "Moving", "type": "bool"},
    {"name": "Mood", "type": "int", "default": 1}
  ],
  "states": [
    {"name": "Idle", "clip": "Idle"},
    {"name": "Attack", "clip": "Attack"},
    {"name": "Walk", "clip": "Walk", "speed": 2}
  ],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Idle", "to": "Attack", "duration": 0.2, "conditions": [{"parameter": "Attack"}]},
    {"from": "Attack", "to": "Idle", "duration": 0, "exitTime": 1},
    {"from": "Idle", "to": "Walk", "duration": 0.1, "conditions": [{"parameter": "Moving", "mode": "if"}]},
    {"from": "Walk", "to": "Idle", "duration": 0.1, "conditions": [{"parameter": "Moving", "mode": "ifNot"}]}
  ]
})";

// Builds a clip that holds X at one value, with equal keys at 0 and at length. No length is set
// apart from the keys, so the last key marks the clip's end. The empty path targets the animator's
// own node.
std::shared_ptr<AnimationClip> ConstantX(std::string name, float x, float length, bool loop)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->loop = loop;
    clip->tracks.push_back(
        {"", ClipProperty::Translation, "_Color", {0.0f, length}, {glm::vec4(x, 0, 0, 0), glm::vec4(x, 0, 0, 0)}});
    return clip;
}

// Sits beside the Animator on the same node and receives its events through the handler interface.
// Other event names are ignored, so both fields reflect footsteps alone.
struct EventCounter : Component, IAnimationEventHandler
{
    int count = 0;
    float last = 0.0f;
    void OnAnimationEvent(const AnimationEvent& event) override
    {
        if (event.name == "Footstep")
        {
            ++count;
            last = event.argument;
        }
    }
};

class AnimatorTest : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        m_Node = Node::Create("Monster");
        m_Animator = m_Node->AddComponent<Animator>();
        auto idle = ConstantX("Idle", 0.0f, 1.0f, true);
        // Half way through a 1 s loop, so the event falls due at 0.5, 1.5, 2.5 s and so on.
        idle->events.push_back({0.5f, "Footstep", 2.5f});
        m_Animator->AddClip(idle);
        m_Animator->AddClip(ConstantX("Attack", 10.0f, 0.5f, false));
        m_Animator->AddClip(ConstantX("Walk", 5.0f, 1.0f, true));
        m_Animator->SetController(AnimatorController::Parse(CONTROLLER, "Monster.json"));
    }

    // Advances the animator alone, not the world, in whole fixed steps. The small margin keeps
    // float error in t from adding a step: Run(0.1f) takes three steps of 1/30 s, even if their
    // sum comes out just under 0.1.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Time::STEP)
            m_Animator->Step(Time::STEP);
    }

    float X() const { return m_Node->GetTransform().LocalPosition().x; }
    bool In(std::string_view state) const
    {
        return m_Animator->CurrentStateInfo().nameHash == Animator::StringToHash(state);
    }

    Node* m_Node = nullptr;
    Animator* m_Animator = nullptr;
};

TEST_F(AnimatorTest, TriggerCrossFadesIntoAttackAndExitTimeReturnsToIdle)
{
    Run(0.1f);
    ASSERT_TRUE(In("Idle"));
    m_Animator->SetTrigger("Attack");
    Run(0.1f);
    // Three steps are 0.1 s, half of the 0.2 s fade, so X lies between Idle's 0 and Attack's 10.
    // The wide bounds leave the exact blend open.
    EXPECT_TRUE(m_Animator->IsInTransition());
    EXPECT_GT(X(), 0.5f);
    EXPECT_LT(X(), 9.5f);
    Run(0.2f);
    // It is now 0.3 s since the trigger: the fade is over and the 0.5 s clip has time left, so X
    // is Attack's alone.
    EXPECT_TRUE(In("Attack"));
    EXPECT_FLOAT_EQ(X(), 10.0f);
    // The trigger was used up: back in Idle once the clip ends, and no second attack follows.
    Run(0.5f);
    EXPECT_TRUE(In("Idle"));
    Run(0.5f);
    EXPECT_TRUE(In("Idle"));
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

TEST_F(AnimatorTest, BoolHoldsWalkUntilCleared)
{
    m_Animator->SetBool("Moving", true);
    Run(0.2f);
    EXPECT_TRUE(In("Walk"));
    EXPECT_FLOAT_EQ(X(), 5.0f);
    // At speed 2 this is two loops of Walk. The state holds because its one way out needs Moving
    // to be false.
    Run(1.0f);
    EXPECT_TRUE(In("Walk"));
    m_Animator->SetBool("Moving", false);
    Run(0.2f);
    EXPECT_TRUE(In("Idle"));
    EXPECT_EQ(m_Animator->GetInteger(Animator::StringToHash("Mood")), 1);
}

TEST_F(AnimatorTest, EventFiresOncePerLoopWithItsArgument)
{
    auto* counter = m_Node->AddComponent<EventCounter>();
    int callbacks = 0;
    // A wrong argument adds 100, so a total of 3 proves both the number of calls and the value
    // passed.
    m_Animator->AddEventCallback("Footstep", [&](float arg) { callbacks += arg == 2.5f ? 1 : 100; });
    Run(3.0f);
    EXPECT_EQ(counter->count, 3);
    EXPECT_FLOAT_EQ(counter->last, 2.5f);
    EXPECT_EQ(callbacks, 3);
    // One long step passing two loops fires both.
    m_Animator->Step(2.0f);
    EXPECT_EQ(counter->count, 5);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndStateSpeedMultiplies)
{
    m_Animator->SetSpeed(2.0f);
    Run(1.0f);
    EXPECT_NEAR(m_Animator->CurrentStateInfo().normalizedTime, 2.0f, 0.05f);
    // Without this the ifNot transition would lead from Walk back to Idle after Play.
    m_Animator->SetBool("Moving", true);
    m_Animator->Play(Animator::StringToHash("Walk"));
    // 0.5 s at animator speed 2 and state speed 2 is 2 s of clip time, hence 2.0 for a 1 s clip.
    // normalizedTime counts whole loops and does not wrap at 1.
    Run(0.5f);
    ASSERT_TRUE(In("Walk"));
    EXPECT_NEAR(m_Animator->CurrentStateInfo().normalizedTime, 2.0f, 0.05f);
}

TEST_F(AnimatorTest, AnimatePhaseStepsAndColourTracksTintTheMaterial)
{
    Node* body = Node::Create("Body", m_Node);
    auto* renderer = body->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::Create("Unlit"));
    auto flash = std::make_shared<AnimationClip>();
    flash->name = "Flash";
    flash->tracks.push_back(
        {"Body", ClipProperty::Color, "_Color", {0.0f, 1.0f}, {glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1)}});
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"Flash", "Flash", 1.0f});
    m_Animator->AddClip(flash);
    m_Animator->SetController(controller);
    // This is the world's step, not Run: 15 frames are 0.5 s, where red to blue stands near (0.5,
    // 0, 0.5). The test never steps the animator itself, so the colour changes only if the frame
    // does it.
    Step(15);
    const glm::vec4 color = renderer->GetMaterial()->GetColor();
    EXPECT_GT(color.r, 0.3f);
    EXPECT_GT(color.b, 0.3f);
    EXPECT_GT(m_Animator->CurrentStateInfo().normalizedTime, 0.3f);
}

TEST(AnimatorControllerTest, BadControllersNameTheFile)
{
    // In order: broken JSON, no states, an unknown default state, a transition to an unknown
    // state, a condition on an undeclared parameter, and an unknown parameter type.
    const char* cases[] = {
        "{",
        R"({"states": []})",
        R"({"states": [{"name": "A"}], "defaultState": "B"})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z"}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "P"}]}]})",
        R"({"parameters": [{"name": "P", "type": "colour"}], "states": [{"name": "A"}]})",
    };
    for (const char* json : cases)
    {
        try
        {
            AnimatorController::Parse(json, "Bad.json");
            // Reached only when Parse accepts the text; otherwise a missing throw would pass
            // unnoticed.
            ADD_FAILURE() << json;
        }
        catch (const std::runtime_error& e)
        {
            EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos) << e.what();
        }
    }
}

TEST_F(AnimatorTest, ACopyLoadsTheControllerFileByNameAndKeepsTheSpeed)
{
    Orv::Test::TempFolder folder;
    std::filesystem::create_directories(folder / "Anim");
    std::ofstream(folder / "Anim" / "Monster.json") << CONTROLLER;
    const std::filesystem::path oldRoot = Resources::Root();
    Resources::SetRoot(folder.Path());
    EXPECT_THROW(AnimatorController::Load("Anim/Missing.json"), std::runtime_error);

    Node* original = Node::Create("Original");
    auto* animator = original->AddComponent<Animator>();
    std::string name = "Anim/Monster.json";
    float speed = 1.5f;
    // Plays the part of a loader: VisitFields hands over fields by reference and the two named
    // ones are overwritten. It holds pointers because a local struct cannot use the function's own
    // variables. The using line keeps the other Value overloads visible, which these two would
    // hide.
    struct Writer : NullFieldVisitor
    {
        using NullFieldVisitor::Value;
        std::string* name;
        float* speed;
        void Value(const char* field, std::string& v) override { v = std::string(field) == "Controller" ? *name : v; }
        void Value(const char* field, float& v) override { v = std::string(field) == "Speed" ? *speed : v; }
    } writer;
    writer.name = &name;
    writer.speed = &speed;
    animator->VisitFields(writer);
    // Must follow VisitFields, since it acts on the controller name just written there.
    animator->OnFieldsLoaded();
    ASSERT_NE(animator->Controller(), nullptr);

    Node* copy = Node::Instantiate(*original);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Controller(), animator->Controller()); // loaded once, shared
    EXPECT_FLOAT_EQ(copied->Speed(), 1.5f);
    EXPECT_EQ(copied->CurrentStateInfo().nameHash, Animator::StringToHash("Idle"));
    Resources::SetRoot(oldRoot);
}

} // namespace
