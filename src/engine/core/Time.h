#pragma once

#include <cstdint>
#include <memory>

namespace Engine
{

/// The wall and real clocks, replaceable so that tests and the playtest driver run on virtual time.
class IClock
{
public:
    virtual ~IClock() = default;
    /// Monotonic seconds; tells how long a frame really took.
    virtual double RealSeconds() const = 0;
    /// Seconds since 1970, UTC.
    virtual std::int64_t UtcSeconds() const = 0;
    /// The local time zone's offset from UTC in seconds at this moment.
    virtual std::int64_t LocalOffsetSeconds() const = 0;
};

/// The system clock.
std::shared_ptr<IClock> MakeSystemClock();

/// A clock that moves only when told to.
class ManualClock final : public IClock
{
public:
    ManualClock(std::int64_t utcSeconds = 0, std::int64_t localOffset = 0) : m_Utc(utcSeconds), m_Offset(localOffset) {}
    double RealSeconds() const override { return m_Real; }
    std::int64_t UtcSeconds() const override { return m_Utc + static_cast<std::int64_t>(m_Real); }
    std::int64_t LocalOffsetSeconds() const override { return m_Offset; }
    void Advance(double seconds) { m_Real += seconds; }
    void SetUtc(std::int64_t utc) { m_Utc = utc - static_cast<std::int64_t>(m_Real); }

private:
    std::int64_t m_Utc;
    std::int64_t m_Offset;
    double m_Real = 0.0;
};

/// Frame time. The game steps a fixed 30 times a second, whatever the display does; one step is
/// STEP * TimeScale() seconds of game time.
class Time
{
public:
    static constexpr float STEP = 1.0f / 30.0f;

    /// Scaled seconds of the current frame.
    static float DeltaTime();
    /// Unscaled seconds of the current frame (one step).
    static float UnscaledDeltaTime();
    /// Real seconds the previous frame took.
    static float RealDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// Scaled seconds since the start.
    static double Now();
    /// Unscaled step seconds since the start.
    static double UnscaledNow();
    static double RealtimeSinceStartup();
    static int FrameCount();

    static std::int64_t UtcSeconds();
    static std::int64_t LocalSeconds();
    static IClock& Clock();
    static void SetClock(std::shared_ptr<IClock> clock);

    /// Called by the frame loop once a frame.
    static void BeginFrame();
    /// Back to frame 0 with time scale 1 (tests).
    static void Reset();
};

} // namespace Engine
