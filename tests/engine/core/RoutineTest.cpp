/*
 * A host component runs small coroutines that write to a journal, and the tests step the world
 * frame by frame and compare the journal with the expected text. Taking the journal also empties
 * it, so each comparison covers what happened since the previous one. Many entries carry the frame
 * number, which pins the exact frame a routine resumed on. The handle from StartRoutine converts
 * to true while its routine is unfinished and to false once it ended, was cancelled or could not
 * start. The last part does the same for waits on an asynchronous operation, with a stage number
 * in place of the journal.
 */
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// A host whose routines write what they do to a journal.
class Host : public Component
{
public:
    std::vector<std::string> journal;
    RoutineHandle self;

    // Notes before it waits, so count frames need count steps to finish: Frames(2) gives frame0 at
    // the start, frame1 in the first step and done in the second.
    Routine Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Note("frame" + std::to_string(i));
            co_await NextFrame();
        }
        Note("done");
    }
    // Waits before it notes, so starting it writes nothing.
    Routine EndOfFrames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            co_await EndOfFrame();
            Note("end" + std::to_string(Time::FrameCount()));
        }
    }
    Routine Seconds(float seconds, bool real)
    {
        co_await (real ? WaitRealSeconds(seconds) : WaitSeconds(seconds));
        Note("waited" + std::to_string(Time::FrameCount()));
    }
    Routine CancelsItself()
    {
        Note("before");
        co_await NextFrame();
        // Needs self to be set, which the caller does after StartRoutine returns; the NextFrame
        // above guarantees that order.
        self.Cancel();
        Note("still in its step");
        co_await NextFrame();
        Note("never");
    }
    Routine Parent()
    {
        Note("parent");
        co_await Frames(2);
        Note("parent after" + std::to_string(Time::FrameCount()));
    }
    Routine Throws()
    {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
    // The flag is read through the pointer at each check, so a later change is seen; the bool has
    // to outlive the routine.
    Routine Until(const bool* flag)
    {
        co_await WaitUntil([flag] { return *flag; });
        Note("until" + std::to_string(Time::FrameCount()));
    }
    Routine Immediate()
    {
        Note("immediate");
        // With no co_await in the body, this keyword is what makes the function a coroutine.
        co_return;
    }

    void Note(std::string s) { journal.push_back(std::move(s)); }
    std::string Take()
    {
        std::string line;
        for (auto& e : journal)
            line += (line.empty() ? "" : " ") + e;
        journal.clear();
        return line;
    }
};

class Routines : public WorldFixture
{
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        node = Node::Create("host");
        host = node->AddComponent<Host>();
    }
    Node* node = nullptr;
    Host* host = nullptr;
};

TEST_F(Routines, FirstStepRunsInsideTheCallerAndNextFrameWaitsAFrame)
{
    RoutineHandle h = host->StartRoutine(host->Frames(2));
    EXPECT_EQ(host->Take(), "frame0");
    EXPECT_TRUE(h);
    Step();
    EXPECT_EQ(host->Take(), "frame1");
    Step();
    EXPECT_EQ(host->Take(), "done");
    EXPECT_FALSE(h);

    // Immediate finishes within StartRoutine, so the handle is already false when it is returned.
    RoutineHandle done = host->StartRoutine(host->Immediate());
    EXPECT_EQ(host->Take(), "immediate");
    EXPECT_FALSE(done);
}

TEST_F(Routines, EndOfFrameMeansThisFramesEndUnlessAskedDuringIt)
{
    host->StartRoutine(host->EndOfFrames(3));
    Step();
    EXPECT_EQ(host->Take(), "end1"); // asked before the frame: that frame's end
    Step();
    EXPECT_EQ(host->Take(), "end2"); // asked during the end phase of frame 1: frame 2's
    // Asked from a system of the update phase: the same frame's end.
    Step();
    EXPECT_EQ(host->Take(), "end3");
    // The system runs in every update phase; this flag limits it to starting one routine.
    bool asked = false;
    World::Get().AddSystem(FramePhase::Update,
                           [&]
                           {
                               if (!asked)
                                   host->StartRoutine(host->EndOfFrames(1));
                               asked = true;
                           });
    Step();
    EXPECT_EQ(host->Take(), "end4");
}

TEST_F(Routines, SecondsFollowScaledTimeAndRealSecondsTheClock)
{
    // Thirty steps make one real second, so each step is 1/30 s. At scale 2 a step adds 2/30 s of
    // scaled time, and one scaled second is reached at frame 15, the real one at frame 30.
    Time::SetTimeScale(2.0f);
    host->StartRoutine(host->Seconds(1.0f, false));
    host->StartRoutine(host->Seconds(1.0f, true));
    Step(15);
    EXPECT_EQ(host->Take(), "waited15");
    Step(15);
    EXPECT_EQ(host->Take(), "waited30");
}

TEST_F(Routines, CancelFromInsideEndsAtTheNextSuspension)
{
    host->self = host->StartRoutine(host->CancelsItself());
    Step(3);
    EXPECT_EQ(host->Take(), "before still in its step");
    EXPECT_FALSE(host->self);
}

TEST_F(Routines, DeactivationAndDestructionKillRoutines)
{
    RoutineHandle h = host->StartRoutine(host->Frames(10));
    node->SetActive(false);
    EXPECT_FALSE(h);
    // Reactivating does not revive the routine: two more steps add nothing after frame0.
    node->SetActive(true);
    Step(2);
    EXPECT_EQ(host->Take(), "frame0");

    LogCapture capture;
    node->SetActive(false);
    // Starting on an inactive node yields an empty handle and a warning instead of a routine that
    // waits for reactivation.
    EXPECT_FALSE(host->StartRoutine(host->Frames(3)));
    EXPECT_EQ(capture.Count(LogLevel::Warning, "inactive"), 1);
    node->SetActive(true);
    host->Take();

    h = host->StartRoutine(host->Frames(10));
    Node::Destroy(host);
    // No step in between: destroying the component ends its routines at once, not when its memory
    // is freed.
    EXPECT_FALSE(h);
}

TEST_F(Routines, AwaitingAnotherRoutineResumesWhenItEnds)
{
    RoutineHandle h = host->StartRoutine(host->Parent());
    EXPECT_EQ(host->Take(), "parent frame0");
    Step();
    EXPECT_EQ(host->Take(), "frame1");
    Step();
    // The child ends in frame 2 and the parent goes on in that same step, so awaiting a routine
    // costs no extra frame.
    EXPECT_EQ(host->Take(), "done parent after2");
    EXPECT_FALSE(h);

    h = host->StartRoutine(host->Parent());
    // Drops "parent frame0", so the empty journal expected below speaks for the time after the
    // cancel.
    host->Take();
    h.Cancel(); // takes the child with it
    Step(3);
    EXPECT_EQ(host->Take(), "");
}

TEST_F(Routines, PredicateIsCheckedOnceAFrame)
{
    bool flag = false;
    host->StartRoutine(host->Until(&flag));
    Step(3);
    EXPECT_EQ(host->Take(), "");
    // Set between frames 3 and 4, so the check in frame 4 is the first to see it.
    flag = true;
    Step();
    EXPECT_EQ(host->Take(), "until4");
}

TEST_F(Routines, ThrowingRoutineIsLoggedAndOthersGoOn)
{
    LogCapture capture;
    host->StartRoutine(host->Throws());
    // Started after the routine that throws in the first step, so it shows that the rest of that
    // frame's routines still run. After two steps it has noted frame2 but waits once more before
    // done, hence the handle is still true.
    RoutineHandle other = host->StartRoutine(host->Frames(3));
    Step(2);
    EXPECT_EQ(capture.Count(LogLevel::Error, "routine broke"), 1);
    EXPECT_EQ(World::Get().UncaughtCount(), 1);
    EXPECT_EQ(host->Take(), "frame0 frame1 frame2");
    EXPECT_TRUE(other);
}

} // namespace

namespace
{

class Loading final : public AsyncOperation
{
public:
    bool done = false;
    bool IsDone() const override { return done; }
};

class AsyncHost : public Component
{
public:
    int stage = 0;
    // The operation is taken by value, so the coroutine keeps its own reference to it while
    // suspended.
    Routine Load(std::shared_ptr<Loading> op)
    {
        stage = 1;
        co_await Await(op);
        stage = 2;
        co_await Await(nullptr); // nothing to wait for: goes straight on
        stage = 3;
    }
};

TEST_F(Routines, AsyncOperationResumesOnTheFrameAfterItCompletes)
{
    auto* asyncHost = node->AddComponent<AsyncHost>();
    auto op = std::make_shared<Loading>();
    RoutineHandle h = asyncHost->StartRoutine(asyncHost->Load(op));
    Step(2);
    EXPECT_EQ(asyncHost->stage, 1);
    op->done = true;
    // One step carries the stage from 1 to 3: the null await between them does not cost a frame.
    Step();
    EXPECT_EQ(asyncHost->stage, 3);
    EXPECT_FALSE(h);
}

} // namespace
