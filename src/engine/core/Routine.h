#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Engine
{

class Component;
class AsyncOperation;
struct RoutineState;

/// A C++20 coroutine hosted on a component, stepped by the frame loop. Its first step runs inside the caller and
/// may finish there. Take arguments by value; never make a capturing lambda a coroutine.
///
///     Routine Blink(float period) { for (;;) { Toggle(); co_await WaitSeconds(period); } }
///     StartRoutine(Blink(0.5f));
class [[nodiscard]] Routine
{
public:
    struct promise_type;

    Routine() = default;
    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine&&) noexcept = default;
    ~Routine();

    bool IsDone() const;
    const std::shared_ptr<RoutineState>& State() const { return m_State; }

private:
    explicit Routine(std::shared_ptr<RoutineState> state) : m_State(std::move(state)) {}
    std::shared_ptr<RoutineState> m_State;
};

/// What a suspended routine waits for.
enum class WaitKind
{
    None,       ///< runnable at the next routine phase
    NextFrame,  ///< the next frame's routine phase
    EndOfFrame, ///< this frame's end (asked during the end-of-frame phase: the next frame's)
    Seconds,    ///< scaled time
    RealSeconds,
    Until, ///< a predicate, checked once a frame
    Child, ///< another routine
    Async, ///< an asynchronous operation
};

struct RoutineState
{
    std::coroutine_handle<> handle;
    Component* host = nullptr;
    WaitKind wait = WaitKind::None;
    double waitUntil = 0.0; ///< for Seconds and RealSeconds: the clock value to wait for
    int waitFrame = 0;      ///< for NextFrame and EndOfFrame: the frame number it was asked in
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    std::shared_ptr<AsyncOperation> async;
    bool done = false;
    bool cancelled = false;
    bool running = false;
    std::exception_ptr error;
};

/// A weak reference to a started routine: it can be asked whether it runs and be cancelled.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineState>& state) : m_State(state) {}
    bool IsRunning() const;
    /// Stops the routine; safe from inside it (it ends at its next suspension) and on a finished one.
    void Cancel();
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineState> m_State;
};

struct Routine::promise_type
{
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();

    Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();
};

/// Awaitables. Each records what the routine waits for; the frame loop resumes it.
struct WaitAwaiter
{
    WaitKind kind;
    double amount = 0.0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter WaitSeconds(float scaledSeconds);
WaitAwaiter WaitRealSeconds(float seconds);
WaitAwaiter WaitUntil(std::function<bool()> predicate);

/// co_await on another routine waits until it has finished (at once when it already has).
struct ChildAwaiter
{
    Routine child;
    bool await_ready() const noexcept { return child.IsDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
inline ChildAwaiter operator co_await(Routine&& child)
{
    return ChildAwaiter{std::move(child)};
}

/// Something that completes later (a bundle load, a request). Await it with co_await Await(op).
class AsyncOperation
{
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const = 0;
    /// 0..1.
    virtual float Progress() const { return IsDone() ? 1.0f : 0.0f; }
};

struct AsyncAwaiter
{
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept { return !operation || operation->IsDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
inline AsyncAwaiter Await(std::shared_ptr<AsyncOperation> operation)
{
    return AsyncAwaiter{std::move(operation)};
}

} // namespace Engine
