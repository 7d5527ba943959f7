/*
 * Checks the two sources behind Time's wall clock: the system clock, whose local time must follow
 * the process time zone, and a ManualClock that a test moves by hand. The clock is global, so the
 * test selects the system one with nullptr at the start and again at the end.
 */
#include "engine/core/Time.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace Engine;

namespace
{

/// Sets the process time zone for one test and puts the old one back.
class TimeZone
{
public:
    explicit TimeZone(const char* zone)
    {
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv("TZ"))
            m_Old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone()
    {
        if (m_Old.empty())
            unsetenv("TZ");
        else
            setenv("TZ", m_Old.c_str(), 1);
        tzset();
    }

private:
    std::string m_Old;
};

TEST(Clocks, TheSystemClockFollowsTheTimeZoneAndTheManualOneIsInjected)
{
    Time::SetClock(nullptr);
    struct Case
    {
        const char* zone;
        std::int64_t offset;
    };
    // POSIX zones count west as positive: "EEE-3" is three hours east of Greenwich.
    const Case cases[] = {{"UTC0", 0}, {"EEE-3", 3 * 3600}, {"WWW+5:30", -(5 * 3600 + 1800)}};
    // "WWW+5:30" must give -(18000 + 1800) = -19800 s. The tolerances cover a second ticking over
    // between two clock reads.
    for (const Case& c : cases)
    {
        TimeZone zone(c.zone);
        const std::int64_t utc = Time::UtcSeconds();
        EXPECT_NEAR(static_cast<double>(utc), static_cast<double>(std::time(nullptr)), 2.0) << c.zone;
        EXPECT_NEAR(static_cast<double>(Time::LocalSeconds() - utc), static_cast<double>(c.offset), 1.0) << c.zone;
    }

    auto manual = std::make_shared<ManualClock>(1'772'357'400, 3600);
    Time::SetClock(manual);
    EXPECT_EQ(Time::UtcSeconds(), 1'772'357'400);
    EXPECT_EQ(Time::LocalSeconds(), 1'772'357'400 + 3600);
    manual->Advance(90.0);
    EXPECT_EQ(Time::UtcSeconds(), 1'772'357'490) << "real time moves the wall clock on";
    Time::SetClock(nullptr);
}

} // namespace
