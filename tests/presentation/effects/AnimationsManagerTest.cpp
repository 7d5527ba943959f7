/*
 * Steps the pop-in scaling, the planet change and the far travel frame by frame and compares the
 * result with what a recording hub was told. The hub also feeds state back: its cameraChanging
 * flag holds up the far travel until a test clears it.
 */
#include "engine/core/Transform.h"
#include "foundation/assets/PrefabManager.h"
#include "presentation/PresentationFixture.h"

namespace
{

/// Records the hub calls of the planet change and the far travel.
class TravelHost final : public IPresentationHost
{
public:
    double LastRealTime() const override { return Engine::Time::RealtimeSinceStartup(); }
    float LastDeltaTime() const override { return Engine::Time::DeltaTime(); }
    void ApplySpeed() override { Engine::Time::SetTimeScale(1.0f); }
    void SetTimeScale(float scale) override { Engine::Time::SetTimeScale(scale); }
    void SetLaunchCamera(bool eased) override { launchCamera = eased ? 2 : 1; }
    void ChangeCameraForWorld(int camera) override { worldCamera = camera; }
    bool IsCameraChanging() const override { return cameraChanging; }
    void SetAtmosphereActive(bool active) override { halo = active; }
    void ChangeAtmosphereColorScale(float scale) override { haloScale = scale; }

    int launchCamera = 0; ///< 1 at once, 2 eased
    int worldCamera = -1;
    // Starts true, so the far travel finds the camera still under way until the test says
    // otherwise.
    bool cameraChanging = true;
    bool halo = false;
    float haloScale = 0.0f;
};

class AnimationsManagerTest : public PresentationFixture
{
protected:
    TravelHost travel;
    void SetUp() override
    {
        PresentationFixture::SetUp();
        // Must follow the base SetUp, which installs its own hub at speed 2. With this one at
        // speed 1, thirty steps are one second of game time too.
        PresentationHost::Set(&travel);
        travel.ApplySpeed();
    }
};

TEST_F(AnimationsManagerTest, ThePopInOvershootsAndEndsAtFullSize)
{
    Engine::Node* label = Engine::Node::Create("Label");
    AnimationsManager::AnimateRectTransform(&label->GetTransform());
    EXPECT_LT(label->GetTransform().LocalScale().x, 0.1f);
    Step(19); // two thirds of a second
    EXPECT_NEAR(label->GetTransform().LocalScale().x, 1.414f, 0.01f);
    Step(15);
    // An exact comparison: the animation has to finish on full size, not merely come close to it.
    EXPECT_EQ(label->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(AnimationsManagerTest, ThePlanetChangeWaitsItsTimeThenPutsTheCameraOnTheLaunchSlot)
{
    int called = 0;
    AnimationsManager::ChangePlanetWorld(
        2, [&called] { ++called; }, 0.0f);
    Step(5);
    EXPECT_EQ(called, 0) << "not while the asset manager still loads";
    PrefabManager::PreparePrefabBuffer(nullptr);
    ASSERT_TRUE(StepUntil([] { return !PrefabManager::IsLoadingAnything(); }));
    Step();
    EXPECT_EQ(called, 1);

    AnimationsManager::ChangePlanetWorld(
        2, [&called] { ++called; }, 2.0f);
    // Two seconds are 60 frames: after 59 the callback is still due, and two more carry the clock
    // past the wait with a frame to spare for rounding.
    Step(59);
    EXPECT_EQ(called, 1);
    Step(2);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(travel.launchCamera, 1) << "at once";

    AnimationsManager::ChangePlanetWorld(
        3, [&called] { ++called; }, 0.0f);
    EXPECT_EQ(called, 3) << "no wait and nothing loading: at once";
}

TEST_F(AnimationsManagerTest, TheFarTravelBrightensTheHaloThenShakesTheWorldOnceTheCameraArrived)
{
    MakeRig();
    // The hub is checked without a step in between, so the routine's opening part has to run
    // inside Start.
    AnimationsManager::Start(AnimationsManager::AnimateMovingFar());
    EXPECT_EQ(travel.worldCamera, AnimationsManager::DisappearCamera);
    EXPECT_TRUE(travel.halo);
    Step(46);
    EXPECT_FLOAT_EQ(travel.haloScale, 1.0f);
    Step(30);
    EXPECT_EQ(rig->OffsetSlot(), CameraAnimation::None) << "the camera is still on its way";
    travel.cameraChanging = false;
    // Only the flag has changed since the last check, so the shake that follows comes from the
    // camera's arrival and not from elapsed time alone.
    Step(4);
    EXPECT_EQ(rig->OffsetSlot(), CameraAnimation::ShakeWorlds);
}

} // namespace
