/*
 * Advances game time by one fixed STEP per BeginFrame, whatever the real clock says, and lets the
 * getters return the values stored then. Real and calendar time are instead read from the current
 * IClock at each call, so they can move within a frame. Both share one state, whose real-time
 * origin is realigned whenever the clock is replaced or time is reset.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Engine
{
namespace
{

class SystemClock final : public IClock
{
public:
    double RealSeconds() const override
    {
        using namespace std::chrono;
        // The epoch of steady_clock is arbitrary, so only differences between readings mean
        // anything.
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
    std::int64_t UtcSeconds() const override
    {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
    std::int64_t LocalOffsetSeconds() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // On failure the offset is 0, which makes LocalSeconds equal UTC.
        if (!localtime_r(&now, &local))
            return 0;
        return local.tm_gmtoff;
    }
};

struct TimeState
{
    std::shared_ptr<IClock> clock = MakeSystemClock();
    float timeScale = 1.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float realDeltaTime = 0.0f;
    double now = 0.0;
    double unscaledNow = 0.0;
    double startReal = 0.0; ///< the clock's real seconds at frame 0
    double lastReal = 0.0;
    int frameCount = 0;

    TimeState() { Rebase(0.0); }
    /// Lines the real-time origin up with the current clock so that time since startup reads `sinceStartup`.
    void Rebase(double sinceStartup)
    {
        const double real = clock->RealSeconds();
        // With a clock reading 500 and 20 seconds elapsed, the origin becomes 480; a later reading
        // of 503 gives 23.
        startReal = real - sinceStartup;
        lastReal = real;
    }
};

TimeState& State()
{
    static TimeState state;
    return state;
}

} // namespace

std::shared_ptr<IClock> MakeSystemClock()
{
    return std::make_shared<SystemClock>();
}

float Time::DeltaTime()
{
    return State().deltaTime;
}

float Time::UnscaledDeltaTime()
{
    return State().unscaledDeltaTime;
}

float Time::RealDeltaTime()
{
    return State().realDeltaTime;
}

float Time::TimeScale()
{
    return State().timeScale;
}

void Time::SetTimeScale(float scale)
{
    // A negative or undefined scale would run waits backwards or never end them.
    if (!(scale >= 0.0f) || std::isinf(scale))
    {
        // NaN lands here too, because it fails the comparison that the test negates.
        Log::Warning("Time scale {} refused; using 0", scale);
        scale = 0.0f;
    }
    // The current frame keeps its deltaTime; the new scale counts from the next BeginFrame.
    State().timeScale = scale;
}

double Time::Now()
{
    return State().now;
}

double Time::UnscaledNow()
{
    return State().unscaledNow;
}

double Time::RealtimeSinceStartup()
{
    const TimeState& state = State();
    return state.clock->RealSeconds() - state.startReal;
}

int Time::FrameCount()
{
    return State().frameCount;
}

std::int64_t Time::UtcSeconds()
{
    return State().clock->UtcSeconds();
}

std::int64_t Time::LocalSeconds()
{
    const IClock& clock = *State().clock;
    return clock.UtcSeconds() + clock.LocalOffsetSeconds();
}

IClock& Time::Clock()
{
    // The reference stays valid after SetClock only if someone else still owns the old clock.
    return *State().clock;
}

void Time::SetClock(std::shared_ptr<IClock> clock)
{
    TimeState& state = State();
    // Must be read before the swap, since the two clocks may have unrelated origins.
    const double sinceStartup = RealtimeSinceStartup();
    state.clock = clock ? std::move(clock) : MakeSystemClock();
    state.Rebase(sinceStartup);
}

void Time::BeginFrame()
{
    TimeState& state = State();
    ++state.frameCount;
    state.unscaledDeltaTime = STEP;
    // At scale 0 scaled time stands still, holding WaitSeconds, while frames and unscaled time go
    // on.
    state.deltaTime = STEP * state.timeScale;
    state.now += state.deltaTime;
    state.unscaledNow += STEP;
    const double real = state.clock->RealSeconds();
    state.realDeltaTime = static_cast<float>(real - state.lastReal);
    state.lastReal = real;
}

void Time::Reset()
{
    TimeState& state = State();
    state.timeScale = 1.0f;
    state.deltaTime = 0.0f;
    state.unscaledDeltaTime = 0.0f;
    state.realDeltaTime = 0.0f;
    state.now = 0.0;
    state.unscaledNow = 0.0;
    state.frameCount = 0;
    // The installed clock stays; only its origin moves.
    state.Rebase(0.0);
}

} // namespace Engine
