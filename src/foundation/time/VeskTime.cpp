/*
 * Derives calendar numbers and a running day counter from the device's local clock. The per-frame
 * tick only counts two shared timers down; when either runs out, InitTime reads the clock again,
 * reports a changed day and refills both. Both timers start at zero, so the first tick goes
 * straight to InitTime.
 */
#include "foundation/time/VeskTime.h"

#include "engine/core/Time.h"
#include "foundation/events/EventManager.h"

namespace
{

std::chrono::year_month_day LocalDate()
{
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(VeskTime::GetTimeNow()));
}

int DayOfYear()
{
    const auto date = LocalDate();
    const auto first = std::chrono::sys_days(date.year() / std::chrono::January / 1);
    return static_cast<int>((std::chrono::sys_days(date) - first).count()) + 1;
}

} // namespace

VeskTime::DateTime VeskTime::GetTimeNow()
{
    return DateTime(std::chrono::seconds(Engine::Time::LocalSeconds()));
}

std::int64_t VeskTime::GetUTCTime()
{
    return (GetTimeNow() - Jan1St1970).count();
}

int VeskTime::GetMonthNum()
{
    return static_cast<int>(static_cast<unsigned>(LocalDate().month()));
}

int VeskTime::GetWeekNum()
{
    // Day 6 gives week 0 and day 7 gives week 1.
    return DayOfYear() / 7;
}

int VeskTime::GetDayNum()
{
    return DayOfYear();
}

void VeskTime::UpdateTime(Game::Main::EventManager* events)
{
    UpdateTime(events, Engine::Time::UnscaledDeltaTime());
}

void VeskTime::UpdateTime(Game::Main::EventManager* events, float dt)
{
    m_TimeTillRecalculation -= dt;
    if (m_TimeTillRecalculation > 0.0f)
    {
        // Skipped when the recalculation is due, since InitTime then overwrites this timer anyway.
        m_TimeTillTheNextDay -= dt;
        if (m_TimeTillTheNextDay >= 0.0f)
            return;
    }
    InitTime(events);
}

void VeskTime::InitTime(Game::Main::EventManager* events)
{
    const std::int64_t clock = GetUTCTime();
    const int day = static_cast<int>(clock / SecsInDay);
    if (day != m_DayNumber)
    {
        // Zero doubles as "not yet derived", so the first derivation raises no event.
        const bool first = m_DayNumber == 0;
        m_DayNumber = day;
        if (!first && events)
            events->OnDayChanged(m_DayNumber);
    }
    // One second before midnight this is 1; exactly at midnight it is a full 86400.
    m_TimeTillTheNextDay = static_cast<float>(SecsInDay - clock % SecsInDay);
    m_TimeTillRecalculation = static_cast<float>(RecalculationPeriod);
}

void VeskTime::Reset()
{
    m_DayNumber = 0;
    m_TimeTillRecalculation = 0.0f;
    m_TimeTillTheNextDay = 0.0f;
}
