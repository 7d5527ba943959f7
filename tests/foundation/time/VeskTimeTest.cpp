/*
 * Drives VeskTime with a hand-moved clock and checks when it raises a day change on the bus and
 * how it reads the calendar. VeskTime keeps static state, so it is reset around each test. A test
 * sets the local time, calls UpdateTime once to establish the day without an event, then ticks on
 * and compares the collected days.
 */
#include "foundation/time/VeskTime.h"

#include "foundation/events/EventManager.h"
#include "support/WorldFixture.h"

#include <vector>

namespace
{

constexpr std::int64_t DAY = 86400;
constexpr std::int64_t OFFSET = 3 * 3600; // three hours east of Greenwich

struct VeskTimeTest : WorldFixture
{
    Game::Main::EventManager bus;
    std::vector<int> days;
    std::shared_ptr<Engine::ManualClock> clock;

    void SetUp() override
    {
        WorldFixture::SetUp();
        VeskTime::Reset();
        bus.AddDayChangedListener(this, [this](int day) { days.push_back(day); });
    }
    void TearDown() override
    {
        VeskTime::Reset();
        WorldFixture::TearDown();
    }
    /// Puts the local wall clock at the given local seconds since 1970.
    void SetLocal(std::int64_t local)
    {
        // The clock takes UTC plus an offset, so the offset is subtracted first for the local
        // reading to come out as asked.
        clock = std::make_shared<Engine::ManualClock>(local - OFFSET, OFFSET);
        Engine::Time::SetClock(clock);
    }
    void Tick(float seconds)
    {
        // The clock moves before the update, so both the clock and the reported frame time cover
        // the same span.
        clock->Advance(seconds);
        VeskTime::UpdateTime(&bus, seconds);
    }
};

TEST_F(VeskTimeTest, LocalMidnightRaisesOneDayChangeAndTheFirstTickNone)
{
    const std::int64_t day = 20454;
    SetLocal(day * DAY + DAY - 5); // 23:59:55 local
    VeskTime::UpdateTime(&bus, 0.0f);
    EXPECT_EQ(VeskTime::GetCurrentDay(), day);
    EXPECT_NEAR(VeskTime::GetTimeLeftToTheNextDay(), 5.0f, 1e-3f);
    EXPECT_TRUE(days.empty());
    // The game clock counts the local reading as UTC.
    EXPECT_EQ(VeskTime::GetUTCTime(), day * DAY + DAY - 5);

    // 180 frames of 1/30 second make 6 seconds, one more than is left of the day. A single entry
    // in days shows that the frames after midnight do not raise again.
    for (int i = 0; i < 6 * 30; ++i)
        Tick(1.0f / 30.0f);
    ASSERT_EQ(days, std::vector<int>{static_cast<int>(day + 1)});
    EXPECT_EQ(VeskTime::GetCurrentDay(), day + 1);
}

TEST_F(VeskTimeTest, AClockSetBackIsNoticedWithinTenSeconds)
{
    const std::int64_t day = 20454;
    SetLocal(day * DAY + 12 * 3600);
    VeskTime::UpdateTime(&bus, 0.0f);
    // Moves the clock back a whole day without telling VeskTime. The 301 ticks below last just
    // over ten seconds, and the change is raised although the day number falls.
    clock->SetUtc((day - 1) * DAY + 12 * 3600 - OFFSET);
    for (int i = 0; i < 10 * 30 + 1; ++i)
        Tick(1.0f / 30.0f);
    EXPECT_EQ(days, std::vector<int>{static_cast<int>(day - 1)});
}

TEST_F(VeskTimeTest, AFrameLongerThanTheRestOfTheDayDerivesAtOnce)
{
    const std::int64_t day = 20000;
    SetLocal(day * DAY + DAY - 2);
    VeskTime::UpdateTime(&bus, 0.0f);
    // Three seconds pass with only two left, so this one update has to raise the change.
    Tick(3.0f);
    EXPECT_EQ(days, std::vector<int>{static_cast<int>(day + 1)});
}

TEST_F(VeskTimeTest, CalendarReadings)
{
    // 2026-03-01 10:00 local: day 60 of the year, week 8, month 3.
    SetLocal(1772359200);
    // No UpdateTime comes before these readings, so they cannot depend on one. The day of the year
    // is 31 + 28 + 1 = 60.
    EXPECT_EQ(VeskTime::GetMonthNum(), 3);
    EXPECT_EQ(VeskTime::GetDayNum(), 60);
    EXPECT_EQ(VeskTime::GetWeekNum(), 8);
    EXPECT_EQ(VeskTime::GetDateFromUnixTime(86400), VeskTime::Jan1St1970 + std::chrono::days(1));
}

} // namespace
