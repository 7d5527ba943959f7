#include "engine/core/Transform.h"
#include "foundation/assets/PrefabInfo.h"
#include "presentation/EffectsFixture.h"
#include "presentation/effects/ObjDestruction.h"

#include <glm/geometric.hpp>

namespace
{

class ProjectileFlightTest : public EffectsFixture
{
protected:
    const glm::vec3 from{0.0f, 1.0f, -4.0f};
    const glm::vec3 to{0.0f, 1.0f, 4.0f};

    std::vector<std::pair<std::string, std::string>> TestTemplates() override
    {
        return {{"Follower.xml", R"(<Template><Node name="Follower"><ObjCameraFollower m_iTimeOut="5"/>)"
                                 R"(</Node></Template>)"}};
    }
};

TEST_F(ProjectileFlightTest, TheCameraFollowsOnlyForwardFlightsOfASecondOrMore)
{
    host.m_CoolEffects = true; // the early-tutorial rule: every allowed camera effect plays
    struct Case
    {
        bool inverse;
        bool canAnimate;
        float time;
        bool follows;
    };
    const Case cases[] = {
        {false, true, 1.0f, true},
        {false, true, 0.9f, false},
        {true, true, 2.0f, false},
        {false, false, 2.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.inverse << c.canAnimate << c.time);
        AnimationsManager::LaunchBallMethod({"Effects", "Ball_Water"}, from, to, c.time, true, this, c.inverse,
                                            c.canAnimate);
        Engine::Node* ball = Active("Ball_Water");
        ASSERT_NE(ball, nullptr);
        // The launch frame counts: the flight takes its first step at once.
        const glm::vec3 start = c.inverse ? to : from;
        const glm::vec3 end = c.inverse ? from : to;
        EXPECT_LT(glm::length(ball->GetTransform().Position() - start), glm::length(end - start) * 0.05f);
        EXPECT_EQ(CameraTracker::AreAnyAnimations(), c.follows);
        int frames = 0; // the frames whose summed time reaches the flight's, as the hub's clock sums them
        for (float t = 0.0f; t / c.time < 1.0f; t += Engine::Time::DeltaTime())
            ++frames;
        Step(frames - 2);
        ASSERT_EQ(Active("Ball_Water"), ball) << "still flying one frame before its time";
        EXPECT_LT(glm::length(ball->GetTransform().Position() - end), 0.5f);
        Step();
        EXPECT_EQ(Active("Ball_Water"), nullptr) << "it arrives on the frame its time is reached";
        Engine::Node* hit = Active("Hit_Water");
        ASSERT_NE(hit, nullptr);
        EXPECT_LT(glm::length(hit->GetTransform().Position() - end), 1e-4f);
        EXPECT_FALSE(CameraTracker::AreAnyAnimations()) << "the follow move ends at the impact";
        Step(60);
        EXPECT_EQ(Active("Hit_Water"), nullptr) << "the burst gives itself back";
        EXPECT_EQ(rig->Scaler()->GetNode().Parent(), CameraTracker::m_CameraTrm.Get());
    }
}

TEST_F(ProjectileFlightTest, ACameraFollowerStartsItsMoveOnlyWhileItIsHandedOut)
{
    auto handOut = [this]
    {
        auto info =
            std::dynamic_pointer_cast<PrefabInfoWithInitializer>(PrefabManager::GetInstantiatedPrefabFromAssetInfo(
                {"Test", "Follower"}, &GetPrefabInfoWithInitializer, nullptr, this, nullptr));
        EXPECT_TRUE(info && dynamic_cast<ObjCameraFollower*>(info->m_Initializer));
        return info;
    };
    auto info = handOut();
    auto* follower = static_cast<ObjCameraFollower*>(info->m_Initializer);
    follower->StartCameraAnimation();
    EXPECT_TRUE(CameraTracker::AreAnyAnimations());
    info->ReturnPrefab(this);
    EXPECT_FALSE(CameraTracker::AreAnyAnimations()) << "going back ends its move";

    // A show-off that ends after its effect went back must not start a move that nothing would stop.
    follower->StartCameraAnimation();
    EXPECT_FALSE(CameraTracker::AreAnyAnimations());

    // Nor may one that kept an earlier hand-out start a move for the effect's next user.
    auto again = handOut();
    ASSERT_EQ(again->m_Initializer, follower) << "the pool hands out the same object";
    const std::uint32_t earlier = follower->InfoHandOut() - 1;
    follower->StartCameraAnimation(earlier);
    EXPECT_FALSE(CameraTracker::AreAnyAnimations());
    follower->StartCameraAnimation(follower->InfoHandOut());
    EXPECT_TRUE(CameraTracker::AreAnyAnimations());
    Step(5 * 30 + 30); // its time-out returns it and ends the move
    EXPECT_FALSE(CameraTracker::AreAnyAnimations());
}

} // namespace
