/*
 * Parses event timings from JSON and asks them, at chosen moments, whether they are on and when
 * they start and end. The fixture puts a manual clock in place of the global one, so a test sets
 * the time with SetNow before it queries a timing. Periodic timings work on minutes and days that
 * recur, while one-time timings compare full dates to the second.
 */
#include "player/events/EventTiming.h"

#include "engine/core/Time.h"

#include <chrono>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using namespace std::chrono;
using Game::Events::EventTiming;
using Game::Events::GameEventPeriodicity;

/// The wall clock at a chosen local time (Thursday 2026-03-12 unless told otherwise).
class EventTimingTest : public ::testing::Test
{
protected:
    EventTimingTest() : m_Clock(std::make_shared<Engine::ManualClock>(0)) { Engine::Time::SetClock(m_Clock); }
    // The clock is global, so later tests would stay at the last time set if the system clock were
    // not put back.
    ~EventTimingTest() override { Engine::Time::SetClock(Engine::MakeSystemClock()); }

    void SetNow(int hour, int minute, int second = 0, sys_days day = sys_days(year(2026) / March / 12))
    {
        // The wall time is passed on as UTC seconds with no offset, in line with the sys_days
        // values that the results are compared with.
        m_Clock->SetUtc((day + hours(hour) + minutes(minute) + seconds(second)).time_since_epoch().count());
    }
    static std::shared_ptr<EventTiming> Parse(GameEventPeriodicity kind, const char* json)
    {
        return EventTiming::ParseTiming(kind, Game::JsonValue::parse(json));
    }

    std::shared_ptr<Engine::ManualClock> m_Clock;
};

TEST_F(EventTimingTest, PeriodicWindowsAreInclusiveToTheMinute)
{
    const auto timing = Parse(GameEventPeriodicity::Daily, R"({"eventTimePeriod": "10:00-12:00"})");
    struct Case
    {
        int hour, minute, second;
        bool on;
    };
    // The last minute counts in full: 12:00:59 is still on and 12:01:00 is off.
    for (const Case c : {Case{10, 0, 0, true}, Case{12, 0, 59, true}, Case{9, 59, 59, false}, Case{12, 1, 0, false}})
    {
        SetNow(c.hour, c.minute, c.second);
        EXPECT_EQ(timing->IsGoingOn(), c.on) << c.hour << ":" << c.minute << ":" << c.second;
    }
    SetNow(23, 59, 59);
    // With no period given the event lasts the whole day, up to its last second.
    EXPECT_TRUE(Parse(GameEventPeriodicity::Daily, "{}")->IsGoingOn());
    // A period does not wrap over midnight: 22:00-02:00 is off at 23:59:59, although that lies
    // after its start.
    EXPECT_FALSE(Parse(GameEventPeriodicity::Daily, R"({"eventTimePeriod": "22:00-02:00"})")->IsGoingOn());
}

TEST_F(EventTimingTest, StartIsTheNextOccurrenceAndEndStillToday)
{
    SetNow(11, 0);
    const auto timing = Parse(GameEventPeriodicity::Daily, R"({"eventTimePeriod": "10:00-12:00"})");
    // At 11:00 today's start has passed, so the next one is tomorrow at 10:00 while the end is
    // today at 12:00. During a window the start is therefore later than the end, and subtracting
    // them gives no length.
    EXPECT_EQ(timing->GetEventStartTime(), sys_days(year(2026) / March / 13) + hours(10));
    EXPECT_EQ(timing->GetEventEndTime(), sys_days(year(2026) / March / 12) + hours(12));
}

TEST_F(EventTimingTest, WeeklyAndMonthlyMatchTheirDay)
{
    const sys_days sunday = sys_days(year(2026) / March / 15);
    // Week days count from 1 for Sunday. A missing weekDay does not stand for Sunday, as the
    // second check on the same day shows.
    const auto weekly = Parse(GameEventPeriodicity::Weekly, R"({"weekDay": 1})");
    SetNow(9, 0, 0, sunday);
    EXPECT_TRUE(weekly->IsGoingOn());
    EXPECT_FALSE(Parse(GameEventPeriodicity::Weekly, "{}")->IsGoingOn());
    SetNow(9, 0);
    EXPECT_FALSE(weekly->IsGoingOn());
    EXPECT_EQ(weekly->GetEventStartTime(), sunday);

    // The 31st in a 30-day month falls on its last day.
    const auto monthly = Parse(GameEventPeriodicity::Monthly, R"({"monthDay": 31})");
    SetNow(9, 0, 0, sys_days(year(2026) / April / 2));
    EXPECT_FALSE(monthly->IsGoingOn());
    EXPECT_EQ(monthly->GetEventStartTime(), sys_days(year(2026) / April / 30));
    SetNow(9, 0, 0, sys_days(year(2026) / March / 31));
    EXPECT_TRUE(monthly->IsGoingOn());
}

TEST_F(EventTimingTest, OneTimeWindowsIncludeBothEnds)
{
    const auto timing = Parse(GameEventPeriodicity::OneTime,
                              R"({"dateFrom": "12.03.2026 10:00", "dateTo": "13.03.2026 10:00", "days": 0.5})");
    SetNow(10, 0);
    EXPECT_TRUE(timing->IsGoingOn());
    SetNow(10, 0, 0, sys_days(year(2026) / March / 13));
    EXPECT_TRUE(timing->IsGoingOn());
    // Unlike a periodic window, this one ends to the second. The half day in "days" does not
    // shorten it: it was still on 24 hours after its start.
    SetNow(10, 0, 1, sys_days(year(2026) / March / 13));
    EXPECT_FALSE(timing->IsGoingOn());
    EXPECT_TRUE(timing->HasDaysDuration());
    EXPECT_FALSE(Parse(GameEventPeriodicity::OneTime, "{}")->HasDaysDuration());

    Game::JsonValue saved = Game::JsonValue::object();
    timing->WriteJson(saved);
    EXPECT_EQ(saved["dateFrom"], "12.03.2026 10:00");
    const auto empty = Parse(GameEventPeriodicity::OneTime, "{}");
    // Missing dates read as the first day of year 1 and are written back in that form, so an empty
    // timing survives a save.
    EXPECT_EQ(empty->GetEventStartTime(), sys_days(year(1) / January / 1));
    saved = Game::JsonValue::object();
    empty->WriteJson(saved);
    EXPECT_EQ(saved["dateTo"], "01.01.0001 00:00");
}

TEST_F(EventTimingTest, MalformedTimingsFailTheRead)
{
    // In turn: no end, hours without minutes, and a letter inside a number.
    for (const char* json : {R"({"eventTimePeriod": "10:00"})", R"({"eventTimePeriod": "10-12"})",
                             R"({"eventTimePeriod": "1a:00-12:00"})"})
        EXPECT_ANY_THROW(Parse(GameEventPeriodicity::Daily, json)) << json;
    EXPECT_ANY_THROW(Parse(GameEventPeriodicity::OneTime, R"({"dateFrom": "2026-03-12"})"));
    EXPECT_THROW(EventTiming::ParseTiming(static_cast<GameEventPeriodicity>(9), Game::JsonValue::object()),
                 std::out_of_range);
    // The kind passed in decides; the unknown name in the JSON neither changes it nor fails the
    // read.
    EXPECT_EQ(Parse(GameEventPeriodicity::Daily, R"({"gameEventPeriodicity": "Yearly"})")->GetTiming(),
              GameEventPeriodicity::Daily);
}

} // namespace
