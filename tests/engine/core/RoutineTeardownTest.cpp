/*
 * Each test starts coroutines on a component and steps the world while the routine ends itself
 * from inside: by destroying or deactivating its host, cancelling its awaiting parent, stopping
 * all routines, or throwing. Letters appended to a string outside the component record how far
 * each body got, so the log can still be read once the host is gone. Handles held by the test then
 * tell whether the routine and the host are still alive.
 */
#include "engine/core/Node.h"
#include "support/LogCapture.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// Routines that pull the ground from under themselves in the ways the game does: they destroy or deactivate
/// their own host, cancel the routine that awaits them, or throw from a wait condition.
class Teardown : public Component
{
public:
    enum class Act
    {
        DestroyHost,
        DeactivateNode,
        CancelParent,
        StopAll,
        ThrowInCondition,
    };
    std::string* out = nullptr; // outside the host, which may be freed
    // Filled in after StartRoutine returns, yet Child reads it: the NextFrame in Child puts a
    // frame between the two.
    RoutineHandle parent;

    Routine Child(Act act)
    {
        *out += "c";
        co_await NextFrame();
        *out += "C";
        // Every act but the throwing one returns here and the body runs on, so the "!" is logged
        // and the routine ends at the NextFrame that follows.
        switch (act)
        {
        case Act::DestroyHost:
            // The "!" below is still written through the member out, so the host's memory has to
            // stay readable until this step is over.
            Node::Destroy(this);
            break;
        case Act::DeactivateNode:
            GetNode().SetActive(false);
            break;
        case Act::CancelParent:
            parent.Cancel();
            break;
        case Act::StopAll:
            StopAllRoutines();
            break;
        case Act::ThrowInCondition:
            co_await WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
            break;
        }
        *out += "!"; // still inside the step that ended it
        co_await NextFrame();
        *out += "never";
    }
    Routine Parent(Act act)
    {
        *out += "p";
        // Child's first step runs inside this await, so "p" and "c" are both logged before
        // StartRoutine returns.
        co_await Child(act);
        *out += "never";
    }
};

class RoutineTeardown : public WorldFixture
{
};

TEST_F(RoutineTeardown, ARoutineEndingItsOwnHostOrParentEndsCleanly)
{
    struct Case
    {
        const char* name;
        Teardown::Act act;
        bool hostSurvives;
    };
    const Case cases[] = {
        {"destroy host", Teardown::Act::DestroyHost, false},
        {"deactivate node", Teardown::Act::DeactivateNode, true},
        {"cancel parent", Teardown::Act::CancelParent, true},
        {"stop all", Teardown::Act::StopAll, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        World::Reset();
        std::string log;
        auto* host = Node::Create("host")->AddComponent<Teardown>();
        host->out = &log;
        Handle<Teardown> alive(host);
        host->parent = host->StartRoutine(host->Parent(c.act));
        // Copied to the stack because the host, and its parent member with it, may be gone after
        // the steps.
        RoutineHandle parent = host->parent;
        // The first step logs "C!"; the other three give a routine that wrongly survived time to
        // log "never".
        Step(4);
        EXPECT_EQ(log, "pcC!");
        EXPECT_FALSE(parent);
        EXPECT_EQ(static_cast<bool>(alive), c.hostSurvives);
    }
}

TEST_F(RoutineTeardown, AThrowingWaitConditionEndsOnlyThatRoutine)
{
    LogCapture capture;
    std::string log;
    auto* host = Node::Create("host")->AddComponent<Teardown>();
    host->out = &log;
    RoutineHandle h = host->StartRoutine(host->Child(Teardown::Act::ThrowInCondition));
    // More steps than the throw needs: a condition polled again after throwing would raise the
    // error count above 1.
    Step(3);
    EXPECT_EQ(log, "cC");
    EXPECT_FALSE(h);
    EXPECT_EQ(capture.Count(LogLevel::Error, "bad condition"), 1);
}

TEST_F(RoutineTeardown, ResetDestroysWaitingRoutines)
{
    std::string log;
    auto* host = Node::Create("host")->AddComponent<Teardown>();
    host->out = &log;
    RoutineHandle h = host->StartRoutine(host->Parent(Teardown::Act::StopAll));
    // Both routines are suspended here, Parent on Child and Child on NextFrame. No step has run,
    // so the reset itself has to end them, and the handle must be safe to query afterwards.
    World::Reset();
    EXPECT_FALSE(h);
}

} // namespace
