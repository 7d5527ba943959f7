/*
 * Checks what one world frame does: the order of its phases, systems that change the list while it
 * runs, pausing, scene unloading, scaled time and input. Tests register systems or HookRecorder
 * components that write to a local journal or to flags, call Step from the fixture, and compare
 * the result. Those locals are captured by reference, so they must outlive the steps that use
 * them.
 */
#include "HookRecorder.h"
#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

using FrameLoop = WorldFixture;

TEST_F(FrameLoop, PhasesRunInOrderWithSystemsAroundTheBuiltInWork)
{
    std::vector<std::string> log;
    Node* node = Node::Create("n");
    HookRecorder* r = node->AddComponent<HookRecorder>(log, "c");
    log.clear();
    // Indexed by the FramePhase value, so the names must keep the order of that enum. The loop
    // below registers them last phase first, which shows that the phase and not the registration
    // order decides when a system runs.
    const char* names[] = {"input", "start",  "update", "routines", "animate",
                           "late",  "layout", "draw",   "end",      "destroy"};
    for (int p = static_cast<int>(FramePhase::Count) - 1; p >= 0; --p)
        GetWorld().AddSystem(static_cast<FramePhase>(p), [&log, name = names[p]] { log.push_back(name); });
    // Order -1 puts the system before the components' own updates, while those added with the
    // default order run after them.
    GetWorld().AddSystem(
        FramePhase::Update, [&log] { log.push_back("before-update"); }, -1);
    r->onDestroy = [&] { log.push_back("destroyed"); };
    Step();
    EXPECT_EQ(Joined(log), "input c.start start before-update c.update update routines animate c.late late layout "
                           "draw end destroy");
    log.clear();
    // The node dies at once but its hooks wait: the next frame has no c.update or c.late, and
    // c.disable and c.destroy come just before the systems of the destroy phase.
    Node::Destroy(node);
    Step();
    EXPECT_EQ(Joined(log), "input start before-update update routines animate late layout draw end c.disable "
                           "c.destroy destroyed destroy");
}

TEST_F(FrameLoop, SystemsMayRemoveThemselvesAndAddOthers)
{
    int runs = 0, added = 0;
    int id = 0;
    // Captured by reference because id gets its value only after AddSystem returns, and the system
    // reads it later, during the frame.
    id = GetWorld().AddSystem(FramePhase::Update,
                              [&]
                              {
                                  ++runs;
                                  GetWorld().RemoveSystem(id);
                                  GetWorld().AddSystem(FramePhase::Update, [&] { ++added; });
                              });
    Step(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(added, 2); // added during frame 1's walk: from frame 2 on

    LogCapture capture;
    GetWorld().AddSystem(FramePhase::Draw, [] { throw std::logic_error("draw failed"); });
    Step();
    EXPECT_EQ(capture.Count(LogLevel::Error, "draw failed"), 1);
    // The throw in Draw costs the frame nothing else: Update had run before it, so added goes from
    // 2 to 3.
    EXPECT_EQ(added, 3);
}

TEST_F(FrameLoop, PauseResumeAndThrowingListeners)
{
    LogCapture capture;
    std::string log;
    GetWorld().OnPause.Add(nullptr, [&] { log += "p"; });
    GetWorld().OnPause.Add(nullptr, [&] { throw std::runtime_error("listener"); });
    GetWorld().OnResume.Add(nullptr, [&] { log += "r"; });
    GetWorld().Pause();
    // The second call finds the world paused and notifies no one, so the log holds a single "p"
    // and the throwing listener counts once.
    GetWorld().Pause();
    EXPECT_TRUE(GetWorld().IsPaused());
    GetWorld().Resume();
    EXPECT_EQ(log, "pr");
    EXPECT_EQ(GetWorld().UncaughtCount(), 1);
}

TEST_F(FrameLoop, ScenesLoadAdditivelyAndUnloadThroughDestruction)
{
    std::vector<std::string> log;
    Scene& first = GetWorld().ActiveScene();
    Scene& second = GetWorld().CreateScene("second");
    GetWorld().SetActiveScene(second);
    Node* a = Node::Create("a");
    Node::Create("b", a)->AddComponent<HookRecorder>(log, "b");
    EXPECT_EQ(second.FindRoot("a"), a);
    EXPECT_EQ(first.Roots().size(), 0u);
    Node* moved = Node::Create("moved");
    moved->SetParent(nullptr);
    Node* other = Node::Create("other");
    GetWorld().SetActiveScene(first);
    Node* host = Node::Create("host");
    // Moving under a parent in the first scene takes the node there too, which is why it outlives
    // the unloading of the second.
    other->SetParent(host);
    EXPECT_EQ(other->GetScene(), &first);
    Step();
    log.clear();
    // The scene is gone from lookup at once, but the hooks of its nodes run in the next Step, and
    // b gets no further update.
    GetWorld().UnloadScene(second);
    EXPECT_EQ(GetWorld().FindScene("second"), nullptr);
    EXPECT_EQ(&GetWorld().ActiveScene(), &first);
    Step();
    EXPECT_EQ(Joined(log), "b.disable b.destroy");
    EXPECT_TRUE(other->IsAlive());
}

TEST_F(FrameLoop, TimeStepsFixedAndScaled)
{
    Time::SetTimeScale(0.5f);
    Step(30);
    EXPECT_EQ(Time::FrameCount(), 30);
    // 30 steps of 1/30 s are 1 s unscaled and 0.5 s at scale 0.5.
    EXPECT_NEAR(Time::Now(), 0.5, 1e-5);
    EXPECT_NEAR(Time::UnscaledNow(), 1.0, 1e-5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::STEP * 0.5f);
    Clock().Advance(0.25); // a slow frame
    Step();
    EXPECT_NEAR(Time::RealDeltaTime(), 0.25 + Time::STEP, 1e-5);
    // 31 steps plus 0.25 s is about 1.28 s, which reads as one whole second.
    EXPECT_EQ(Time::UtcSeconds(), START_UTC + 1);
    LogCapture capture;
    // A negative scale becomes 0. The NaN must not get through either, and would fail the
    // comparison, as NaN equals nothing.
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(FrameLoop, InputFedBetweenFramesCountsForTheNextOne)
{
    bool sawDown = false, sawUp = false, held = false;
    std::string typed;
    GetWorld().AddSystem(FramePhase::Update,
                         [&]
                         {
                             sawDown = Input::GetKeyDown(Key::Escape);
                             sawUp = Input::GetKeyUp(Key::Escape);
                             held = Input::GetKey(Key::Escape);
                             typed = Input::InputString();
                         });
    Input::FeedKey(Key::Escape, true);
    Input::FeedKey(Key::Escape, false); // a tap within one frame
    Input::FeedText("é");
    Step();
    EXPECT_TRUE(sawDown);
    EXPECT_TRUE(sawUp);
    EXPECT_FALSE(held);
    EXPECT_EQ(typed, "é");
    // With nothing new fed, the key edges and the typed text last one frame only.
    Step();
    EXPECT_FALSE(sawDown || sawUp);
    EXPECT_EQ(typed, "");
    EXPECT_FALSE(Input::GetKey(Key::Count));
    EXPECT_FALSE(Input::GetMouseButton(99));

    Input::FeedTouch(3, TouchPhase::Began, {10, 10});
    Input::FeedTouch(3, TouchPhase::Moved, {12, 10});
    ASSERT_EQ(Input::TouchCount(), 1);
    // A move in the same frame does not hide the start of the touch. After the next Step the delta
    // runs from the last position, 15 - 12 = 3.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    Input::FeedTouch(3, TouchPhase::Moved, {15, 10});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(3, 0));
    Input::FeedTouch(3, TouchPhase::Ended, {15, 10});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0); // out of range reads as no touch
}

} // namespace
