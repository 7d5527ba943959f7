#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/core/Uncaught.h"

#include <vector>

namespace Engine
{
namespace
{

struct RunnerState
{
    std::vector<std::shared_ptr<RoutineState>> routines;
    int walking = 0; ///< RunPhase depth: the list is compacted only outside it
};

RunnerState& Runner()
{
    static auto* state = new RunnerState; // outlives the world, which never goes either
    return *state;
}

/// Running, or waiting for a child that is: destroying its frame now would pull the stack from under it.
bool IsBusy(const RoutineState& state)
{
    for (const RoutineState* s = &state; s; s = s->child.get())
        if (s->running)
            return true;
    return false;
}

void DestroyFrame(RoutineState& state)
{
    if (!state.handle)
        return;
    // Clearing first: destroying the frame destroys an awaited child's Routine, which looks at its own state only.
    std::coroutine_handle<> handle = state.handle;
    state.handle = {};
    state.done = true;
    state.host = nullptr;
    state.child.reset();
    state.predicate = nullptr;
    state.async.reset();
    handle.destroy();
}

void ClearWait(RoutineState& state)
{
    state.wait = WaitKind::None;
    state.predicate = nullptr;
    state.child.reset();
    state.async.reset();
}

void Resume(RoutineState& state)
{
    ClearWait(state);
    state.running = true;
    state.handle.resume(); // the promise catches what the body throws
    state.running = false;
    if (state.done || state.cancelled)
        DestroyFrame(state);
}

bool Finished(const RoutineState& state)
{
    return state.done || state.cancelled || !state.handle;
}

bool Ready(RoutineState& state, FramePhase phase)
{
    const bool endPhase = phase == FramePhase::EndOfFrame;
    if (state.wait == WaitKind::EndOfFrame)
        return endPhase && Time::FrameCount() > state.waitFrame;
    if (endPhase || Time::FrameCount() <= state.waitFrame)
        return false;
    switch (state.wait)
    {
    case WaitKind::None:
    case WaitKind::NextFrame:
    case WaitKind::EndOfFrame:
    case WaitKind::Child:
        return true;
    case WaitKind::Seconds:
        return Time::Now() >= state.waitUntil;
    case WaitKind::RealSeconds:
        return Time::RealtimeSinceStartup() >= state.waitUntil;
    case WaitKind::Until:
        return !state.predicate || state.predicate();
    case WaitKind::Async:
        return !state.async || state.async->IsDone();
    }
    return true;
}

/// Steps one routine, and first the routine it waits for, so that a parent resumes in the phase its child ends.
void Visit(const std::shared_ptr<RoutineState>& statePtr, FramePhase phase)
{
    RoutineState& state = *statePtr;
    if (!state.handle)
    {
        state.done = true;
        return;
    }
    if (state.running)
        return;
    if (state.cancelled)
    {
        if (!IsBusy(state))
            DestroyFrame(state);
        return;
    }
    bool ready = false;
    if (state.wait == WaitKind::Child)
    {
        const std::shared_ptr<RoutineState> child = state.child;
        if (child && !Finished(*child))
            Visit(child, phase);
        ready = !child || Finished(*child);
        if (state.cancelled)
            return; // the child cancelled its parent; it goes on the next visit
    }
    else
    {
        try
        {
            ready = Ready(state, phase);
        }
        catch (...)
        {
            ReportUncaught("the wait condition of a routine");
            RoutineRunner::Cancel(state);
            return;
        }
    }
    if (ready)
        Resume(state);
}

} // namespace

Routine::~Routine()
{
    // A routine nobody hosts (never started, or a child whose parent went) ends with its owner.
    if (m_State && !m_State->host && !m_State->running)
        DestroyFrame(*m_State);
}

bool Routine::IsDone() const
{
    return !m_State || Finished(*m_State);
}

bool RoutineHandle::IsRunning() const
{
    const auto state = m_State.lock();
    return state && !Finished(*state);
}

void RoutineHandle::Cancel()
{
    if (const auto state = m_State.lock())
        RoutineRunner::Cancel(*state);
}

Routine Routine::promise_type::get_return_object()
{
    state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    return Routine(state);
}

std::suspend_always Routine::promise_type::final_suspend() noexcept
{
    state->done = true;
    return {};
}

void Routine::promise_type::unhandled_exception()
{
    state->error = std::current_exception();
    ReportUncaught("a routine");
}

namespace
{
void Suspend(RoutineState& state, WaitKind kind)
{
    state.wait = kind;
    state.waitFrame = Time::FrameCount();
}
} // namespace

bool WaitAwaiter::await_ready() const noexcept
{
    return false;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h)
{
    RoutineState& state = *h.promise().state;
    Suspend(state, kind);
    switch (kind)
    {
    case WaitKind::EndOfFrame:
        // Asked before the end-of-frame phase it means this frame's; asked during it, the next frame's.
        if (World::Get().CurrentPhase() != FramePhase::EndOfFrame)
            state.waitFrame = Time::FrameCount() - 1;
        break;
    case WaitKind::Seconds:
        state.waitUntil = Time::Now() + amount;
        break;
    case WaitKind::RealSeconds:
        state.waitUntil = Time::RealtimeSinceStartup() + amount;
        break;
    case WaitKind::Until:
        state.predicate = predicate;
        break;
    default:
        break;
    }
}

WaitAwaiter NextFrame()
{
    return {WaitKind::NextFrame};
}

WaitAwaiter EndOfFrame()
{
    return {WaitKind::EndOfFrame};
}

WaitAwaiter WaitSeconds(float scaledSeconds)
{
    return {WaitKind::Seconds, scaledSeconds};
}

WaitAwaiter WaitRealSeconds(float seconds)
{
    return {WaitKind::RealSeconds, seconds};
}

WaitAwaiter WaitUntil(std::function<bool()> predicate)
{
    return {WaitKind::Until, 0.0, std::move(predicate)};
}

void ChildAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h)
{
    RoutineState& state = *h.promise().state;
    Suspend(state, WaitKind::Child);
    state.child = child.State();
}

void AsyncAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h)
{
    RoutineState& state = *h.promise().state;
    Suspend(state, WaitKind::Async);
    state.async = operation;
}

namespace RoutineRunner
{

void Host(std::shared_ptr<RoutineState> state)
{
    Runner().routines.push_back(std::move(state));
}

void Cancel(RoutineState& state)
{
    if (Finished(state))
        return;
    state.cancelled = true;
    if (!IsBusy(state))
        DestroyFrame(state);
}

void RunPhase(FramePhase phase)
{
    RunnerState& runner = Runner();
    ++runner.walking;
    // By index, re-reading the size: routines started meanwhile are appended and wait for their own time.
    for (std::size_t i = 0; i < runner.routines.size(); ++i)
    {
        const std::shared_ptr<RoutineState> state = runner.routines[i];
        Visit(state, phase);
    }
    if (--runner.walking == 0)
        std::erase_if(runner.routines, [](const auto& s) { return !s->handle; });
}

void Reset()
{
    RunnerState& runner = Runner();
    auto routines = std::move(runner.routines);
    runner.routines.clear();
    for (auto& state : routines)
    {
        state->cancelled = true;
        DestroyFrame(*state);
    }
}

} // namespace RoutineRunner

} // namespace Engine
