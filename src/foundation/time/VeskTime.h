#pragma once

#include <chrono>
#include <cstdint>

namespace Game::Main
{
class EventManager;
}

/// The game clock: whole seconds since 1970 read from the device's own wall clock, with the local reading
/// counted as if it were UTC, so that the game day changes at local midnight. There is no server time. Setting
/// the device clock back raises a day change with the smaller day.
class VeskTime
{
public:
    /// A wall-clock reading; local readings are kept in the same type, counted as UTC.
    using DateTime = std::chrono::sys_seconds;

    static constexpr DateTime Jan1St1970{};
    static constexpr int SecsInDay = 86400;
    static constexpr int RecalculationPeriod = 10;

    /// The device's current local date and time.
    static DateTime GetTimeNow();
    /// The game clock: seconds from Jan1St1970 to GetTimeNow().
    static std::int64_t GetUTCTime();
    static DateTime GetDateFromUnixTime(std::int64_t time) { return Jan1St1970 + std::chrono::seconds(time); }
    /// Month of the local date now, 1..12.
    static int GetMonthNum();
    /// Day of the year divided by 7, 0..52.
    static int GetWeekNum();
    /// Day of the year, 1..366.
    static int GetDayNum();
    /// The day number as last derived; 0 before the first tick.
    static int GetCurrentDay() { return m_DayNumber; }
    static float GetTimeLeftToTheNextDay() { return m_TimeTillTheNextDay; }
    static float& TimeTillTheNextDay() { return m_TimeTillTheNextDay; }

    /// The per-frame tick with the frame's unscaled duration; the first tick derives the day without an event,
    /// later ticks raise OnDayChanged on events when the day number changes.
    static void UpdateTime(Game::Main::EventManager* events);
    static void UpdateTime(Game::Main::EventManager* events, float dt);
    static void InitTime(Game::Main::EventManager* events);

    /// Back to the state before the first tick (tests).
    static void Reset();

private:
    static inline int m_DayNumber = 0;
    static inline float m_TimeTillRecalculation = 0.0f;
    static inline float m_TimeTillTheNextDay = 0.0f;
};
