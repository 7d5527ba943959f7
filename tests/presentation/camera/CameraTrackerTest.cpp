/*
 * Drives a camera rig through its moves, shakes and zooms on a stepped clock and checks that the
 * camera, its node parents and the game speed come back to normal. PlayAnimation hands out an id,
 * or 0 when it refuses, and StopAnimation takes that id to end the move. Moves are watched through
 * AreAnyAnimations, the short offsets through OffsetSlot. Thirty steps make one second of real
 * time, and the fixture's game speed of 2 makes that two seconds of game time.
 */
#include "presentation/camera/CameraTracker.h"

#include "engine/core/Transform.h"
#include "presentation/PresentationFixture.h"

#include <glm/geometric.hpp>

namespace
{

// A quaternion and its negative are the same rotation, so the absolute value of w is compared: w =
// -1 passes as no turn, while a half turn has w = 0 and fails.
bool IsIdentity(const Engine::Transform& t)
{
    return glm::length(t.LocalPosition()) < 1e-5f && std::abs(std::abs(t.LocalRotation().w) - 1.0f) < 1e-5f &&
           glm::length(t.LocalScale() - glm::vec3(1.0f)) < 1e-5f;
}

class CameraTrackerTest : public PresentationFixture
{
protected:
    Engine::Node* target = nullptr;

    void SetUp() override
    {
        PresentationFixture::SetUp();
        MakeRig();
        target = Engine::Node::Create("Jumper");
        target->GetTransform().SetPosition({3.0f, 0.0f, 5.0f});
    }

    /// The camera sits back on its holder: mover and scaler at rest, the camera where the scene put it.
    void ExpectAtRest()
    {
        EXPECT_FALSE(CameraTracker::AreAnyAnimations());
        EXPECT_EQ(rig->Scaler()->GetNode().Parent(), CameraTracker::m_CameraTrm.Get());
        EXPECT_TRUE(IsIdentity(*rig->Scaler()));
        EXPECT_TRUE(IsIdentity(*rig->Mover()));
        EXPECT_LT(glm::length(CameraTracker::RealCamera()->Position() - glm::vec3(0.0f, 10.0f, -30.0f)), 1e-4f);
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), host.m_GameSpeed);
        // The test hub adds 1 for each switch on and subtracts 1 for each switch off, so 0 means
        // the two balanced out.
        EXPECT_EQ(host.m_FogAutoUpdates, 0);
    }
};

TEST_F(CameraTrackerTest, EveryMoveEndsWithTheCameraAndTheGameSpeedBackToNormal)
{
    struct Case
    {
        CameraAnimation move;
        int framesBeforeStop; ///< the slow-motion clips slow time at their first quarter second
        // Handed to StopAnimation; positive, zero and negative values must all release the move at
        // once.
        float delay;
    };
    const Case cases[] = {
        {CameraAnimation::MoveBehind, 20, 0.0f},
        {CameraAnimation::FollowBall, 40, 0.6f},
        {CameraAnimation::FollowEffect, 10, 0.6f},
        {CameraAnimation::MoveBehindMatrix, 15, 0.6f}, // stopped before its clip unfreezes the game
        {CameraAnimation::MoveBehindMatrix, 90, 0.0f}, // stopped after the clip's own unfreeze
        {CameraAnimation::HeroShowoff, 30, -1.0f},
        {CameraAnimation::HeroShowoff50, 12, 0.6f}, // stopped in its slow motion
    };
    for (const Case& c : cases)
    {
        // The number tells apart two cases of the same move: the MoveBehindMatrix traces end in
        // 015 and 090.
        SCOPED_TRACE(static_cast<int>(c.move) * 1000 + c.framesBeforeStop);
        const int id = rig->PlayAnimation(&target->GetTransform(), c.move);
        ASSERT_NE(id, 0);
        EXPECT_TRUE(CameraTracker::AreAnyAnimations()) << "the battle waits while a move plays";
        Step(c.framesBeforeStop);
        EXPECT_NE(CameraTracker::RealCamera()->Position(), glm::vec3(0.0f, 10.0f, -30.0f)) << "it moved";
        rig->StopAnimation(id, c.delay);
        EXPECT_FALSE(CameraTracker::AreAnyAnimations());
        // Checked before another frame runs, so the stop itself has to restore the speed, even
        // when it was given a delay of 0.6.
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), host.m_GameSpeed) << "no slow motion outlives its move";
        // Two seconds, well past the longest delay of 0.6, for the camera to get back onto its
        // holder.
        Step(60);
        ExpectAtRest();
    }
}

TEST_F(CameraTrackerTest, TheSlowMotionClipSlowsTimeUntilItUnfreezes)
{
    const int id = rig->PlayAnimation(&target->GetTransform(), CameraAnimation::MoveBehindMatrix);
    Step(15);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), host.m_GameSpeed * 0.3f);
    EXPECT_TRUE(rig->IsAnyScalerAnimation());
    EXPECT_EQ(rig->PlayAnimation(&target->GetTransform(), CameraAnimation::FollowBall), 0) << "one move at a time";
    Step(120);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), host.m_GameSpeed);
    // A half turn can read as 180 or -180 degrees, hence the absolute value.
    EXPECT_NEAR(std::abs(rig->Scaler()->LocalEulerAngles().y), 180.0f, 0.01f) << "turned while the move plays";
    rig->StopAnimation(id, 0.0f);
    Step(3);
    ExpectAtRest();
}

TEST_F(CameraTrackerTest, AStaleIdNeverStopsANewerMove)
{
    const int first = rig->PlayAnimation(&target->GetTransform(), CameraAnimation::MoveBehind);
    rig->StopAnimation(first, 0.0f);
    const int second = rig->PlayAnimation(&target->GetTransform(), CameraAnimation::FollowBall);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 4);
    // The first id is 2 and the running move holds 4, so this stop matches nothing and must leave
    // the move alone.
    rig->StopAnimation(first, 0.0f);
    EXPECT_TRUE(CameraTracker::AreAnyAnimations());
    rig->StopAllAnimations();
    EXPECT_FALSE(CameraTracker::AreAnyAnimations());
    // The id is 1, lower than both earlier ones: after StopAllAnimations ids do not simply go on
    // growing.
    EXPECT_EQ(rig->PlayAnimation(&target->GetTransform(), CameraAnimation::Zoom), 1) << "any value takes the slot";
    EXPECT_EQ(rig->Scaler()->GetNode().Parent(), CameraTracker::m_CameraTrm.Get()) << "but attaches nothing";
}

TEST_F(CameraTrackerTest, TheCameraMovesSettingIsOnByDefaultAndRemembered)
{
    EXPECT_TRUE(CameraTracker::CanAnimateCamera());
    CameraTracker::ChangeCameraAnimation(false);
    EXPECT_EQ(rig->PlayAnimation(&target->GetTransform(), CameraAnimation::MoveBehind), 0);
    EXPECT_FALSE(CameraTracker::AreAnyAnimations());

    Engine::Node::Destroy(cameraNode);
    Step();
    // MakeRig replaces both cameraNode and rig, so the old pointers are not used again. The
    // fixture's preferences store outlives the destroyed camera and carries the choice over to the
    // new rig.
    MakeRig();
    EXPECT_FALSE(CameraTracker::CanAnimateCamera()) << "the next start reads the stored choice";
}

TEST_F(CameraTrackerTest, AScreenThatTakesTheCameraEndsTheMoveAndBlocksNewOnes)
{
    rig->PlayAnimation(&target->GetTransform(), CameraAnimation::HeroShowoff50);
    Step(12);
    // Without slow motion in force here, the game speed check after the camera is taken would pass
    // without proving anything.
    ASSERT_LT(Engine::Time::TimeScale(), host.m_GameSpeed);
    Engine::Node* stage = Engine::Node::Create("SummonStage");
    rig->TakeCameraForGUI(&stage->GetTransform());
    EXPECT_FALSE(CameraTracker::AreAnyAnimations());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), host.m_GameSpeed);
    EXPECT_FALSE(CameraTracker::IsWatchingForTheGame());
    EXPECT_EQ(rig->PlayAnimation(&target->GetTransform(), CameraAnimation::MoveBehind), 0);
    rig->ReturnCamera();
    EXPECT_TRUE(CameraTracker::IsWatchingForTheGame());
    EXPECT_EQ(CameraTracker::m_RealCameraTrm->Parent(), &rig->Mover()->GetNode());
}

TEST_F(CameraTrackerTest, HitShakesKeepTheirCooldownAndOffsetsReplaceEachOther)
{
    rig->PlayAnimation(nullptr, nullptr, CameraAnimation::Shake);
    EXPECT_EQ(rig->OffsetSlot(), CameraAnimation::Shake);
    Step(30); // a hit shake is over by its 29th frame
    EXPECT_EQ(rig->OffsetSlot(), CameraAnimation::None);
    EXPECT_EQ(CameraTracker::RealCamera()->LocalPosition(), glm::vec3(0.0f));

    rig->PlayAnimation(nullptr, nullptr, CameraAnimation::Shake); // 1 s after the first
    EXPECT_EQ(rig->OffsetSlot(), CameraAnimation::None);
    Step(75); // 3.5 s after the first
    rig->PlayAnimation(nullptr, nullptr, CameraAnimation::Shake);
    EXPECT_EQ(rig->OffsetSlot(), CameraAnimation::Shake);

    // The shake started just above is still in the slot, so this shows a zoom pushing it out
    // instead of being refused.
    rig->PlayAnimation(target, target, CameraAnimation::Zoom);
    EXPECT_EQ(rig->OffsetSlot(), CameraAnimation::Zoom);
    Step(3); // the peak of the pulse, 0.2 s of game time in at the game speed of 2
    const glm::vec3 toTarget = target->GetTransform().Position() - glm::vec3(0.0f, 10.0f, -30.0f);
    // The way from (0, 10, -30) to (3, 0, 5) is (3, -10, 35), about 36.5 units long; the camera
    // has moved the ZoomDistance fraction of it.
    EXPECT_NEAR(glm::length(CameraTracker::RealCamera()->Position() - glm::vec3(0.0f, 10.0f, -30.0f)),
                glm::length(toTarget) * CameraTracker::ZoomDistance, 1e-3f);
    Step(4);
    EXPECT_EQ(rig->OffsetSlot(), CameraAnimation::None);
    EXPECT_EQ(CameraTracker::RealCamera()->LocalPosition(), glm::vec3(0.0f));

    Step(90);
    rig->PlayShakeAnimation(1.0f, 0.5f);
    Step(10);
    ASSERT_EQ(rig->OffsetSlot(), CameraAnimation::None);
    // By now 7 + 90 + 10 = 107 frames, about 3.6 s, have passed since the last hit shake. That is
    // longer than the 3.5 s accepted above, so only the skill shake can cause the refusal.
    rig->PlayAnimation(nullptr, nullptr, CameraAnimation::Shake);
    EXPECT_EQ(rig->OffsetSlot(), CameraAnimation::None) << "a skill shake counts as the last shake";
}

} // namespace
