/*
 * Checks how a hero model reacts to hits, takes its bar height and anchors from its description,
 * and walks over a sphere back to its slot. Each test assembles its model with MakeModel, with or
 * without an animator and a description, and then steps time at game speed 1, thirty frames to the
 * second.
 */
#include "presentation/heroes/HeroAnimation.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Transform.h"
#include "presentation/PresentationFixture.h"
#include "presentation/heroes/HeroModelInfo.h"

#include <glm/geometric.hpp>

namespace
{

// No transition is described that could use up a trigger, so one that fires stays set until
// TookDamage clears it.
constexpr const char* CONTROLLER = R"({
  "parameters": [{"name": "Attack", "type": "trigger"}, {"name": "TakeDamage", "type": "trigger"},
                 {"name": "Dead", "type": "bool"}, {"name": "Run", "type": "float"}],
  "states": [{"name": "Idle", "clip": "HeroTest_Idle"}]
})";

class HeroAnimationTest : public PresentationFixture
{
protected:
    Engine::Node* slot = nullptr;
    // The model made last. A second MakeModel call moves this pointer on, while the earlier model
    // stays under the slot.
    Engine::Node* model = nullptr;

    HeroAnimation* MakeModel(bool animated, bool described)
    {
        model = Engine::Node::Create("Model", slot);
        model->SetActive(false); // wakes once it is assembled, as a loaded template does
        if (animated)
        {
            auto idle = std::make_shared<Engine::AnimationClip>();
            idle->name = "HeroTest_Idle";
            // The controller names its clip by text, so the clip is registered under that same
            // name before the controller is parsed.
            Engine::ClipLibrary::Register(idle);
            model->AddComponent<Engine::Animator>()->SetController(
                Engine::AnimatorController::Parse(CONTROLLER, "HeroTest"));
        }
        if (described)
        {
            Engine::Node* forehead = Engine::Node::Create("Forehead", model);
            forehead->GetTransform().SetLocalPosition({0.0f, 2.2f, 0.0f});
            auto* info = model->AddComponent<HeroModelInfo>();
            info->m_Forehead = forehead;
            info->m_ChildTransforms = {Engine::Node::Create("Mouth", model), forehead};
        }
        auto* hero = model->AddComponent<HeroAnimation>();
        model->SetActive(true);
        return hero;
    }

    void SetUp() override
    {
        PresentationFixture::SetUp();
        // The fixture starts at speed 2; at 1, a wait counted in steps is the same length in game
        // time and in real time.
        host.m_GameSpeed = 1.0f;
        host.ApplySpeed();
        slot = Engine::Node::Create("Slot");
    }

    // Reads the trigger and clears it, so each answer covers just the hits since the previous
    // call. The model must have been made with an animator, since the pointer is used unchecked.
    bool TookDamage(HeroAnimation& hero)
    {
        Engine::Animator* animator = hero.GetAnimator();
        const bool fired = animator->GetBool(AnimationsManager::Animation_TakeDamage);
        animator->ResetTrigger(AnimationsManager::Animation_TakeDamage);
        return fired;
    }
};

TEST_F(HeroAnimationTest, ADamageReactionWaitsASecondAfterTheLastAnimation)
{
    HeroAnimation& hero = *MakeModel(true, false);
    hero.PlayTakeDamage();
    EXPECT_TRUE(TookDamage(hero));
    Step(15);
    hero.PlayTakeDamage();
    EXPECT_FALSE(TookDamage(hero)) << "a second hit 0.5 s later";
    // 15 + 31 = 46 frames, about 1.5 s after the first reaction and just over 1 s after the
    // refused one.
    Step(31);
    hero.SetFloat(AnimationsManager::Animation_Run, 3.0f);
    hero.PlayTakeDamage();
    EXPECT_TRUE(TookDamage(hero)) << "the running speed does not count as an animation";
    Step(31);
    hero.PlayDefaultAnimation();
    Step(15);
    hero.PlayTakeDamage();
    // The last damage reaction is 31 + 15 = 46 frames back, more than a second, so the refusal can
    // only come from the default animation played 15 frames ago.
    EXPECT_FALSE(TookDamage(hero)) << "0.5 s after an attack";
    EXPECT_TRUE(hero.HasDeathAnimation());
    hero.ChangeDeadState(true);
    EXPECT_TRUE(hero.GetAnimator()->GetBool(AnimationsManager::Animation_Dead));
}

TEST_F(HeroAnimationTest, TheModelsDescriptionPlacesTheBarAndNamesTheAnchors)
{
    HeroAnimation& bare = *MakeModel(false, false);
    // Without a description the bar falls back to a height of 3; the described model below uses
    // its forehead's 2.2 instead.
    EXPECT_FLOAT_EQ(bare.GetHPBarHeight(), 3.0f);
    EXPECT_FALSE(bare.CanLookAtTargets());
    bare.PlayTakeDamage(); // no animator: nothing to drive, nothing breaks
    EXPECT_FALSE(bare.HasDeathAnimation());

    HeroAnimation& described = *MakeModel(true, true);
    EXPECT_FLOAT_EQ(described.GetHPBarHeight(), 2.2f);
    EXPECT_TRUE(described.CanLookAtTargets());
    EXPECT_EQ(described.ModelInfo()->GetChildByName("Mouth")->Name(), "Mouth");
    // Anchor names are case-sensitive, and an unknown one answers null.
    EXPECT_EQ(described.ModelInfo()->GetChildByName("mouth"), nullptr);
}

TEST_F(HeroAnimationTest, AWalkingModelKeepsToTheSphereAndStopsOnItsSlot)
{
    slot->GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
    HeroAnimation& hero = *MakeModel(true, false);
    hero.StopFollowing(); // not walking yet: stays on its slot, never at the planet's centre
    EXPECT_EQ(model->Parent(), slot);
    EXPECT_EQ(model->GetTransform().Position(), glm::vec3(0.0f, 30.0f, 0.0f));
    EXPECT_TRUE(hero.AmIAtThePoint());

    // Twenty units along the surface from the slot's new place.
    model->GetTransform().SetPosition(glm::normalize(glm::vec3(20.0f, 30.0f, 0.0f)) * 30.0f);
    // Following takes the model off its slot, so from here it has no parent and must cover the
    // distance by itself.
    hero.StartFollowing();
    slot->GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
    EXPECT_EQ(model->Parent(), nullptr);
    const glm::vec3 before = model->GetTransform().Position();
    Step();
    // 9 units a second along the chord, a little less once pushed back onto the sphere.
    EXPECT_NEAR(glm::length(model->GetTransform().Position() - before), 0.3f, 0.02f);
    EXPECT_NEAR(glm::length(model->GetTransform().Position()), 30.0f, 1e-3f);
    EXPECT_FALSE(hero.AmIAtThePoint());
    // Three seconds at 9 units a second are 27 units, more than the way to the slot, so the model
    // has to stop there and not walk past.
    Step(90);
    EXPECT_TRUE(hero.AmIAtThePoint());
    hero.StopFollowing();
    EXPECT_EQ(model->Parent(), slot);
    // Exactly zero: stopping puts the model on the slot's own origin, wiping out whatever small
    // distance the walk left.
    EXPECT_EQ(model->GetTransform().LocalPosition(), glm::vec3(0.0f));
    // A repeated stop must change nothing.
    hero.StopFollowing();
    EXPECT_EQ(model->Parent(), slot);
}

} // namespace
