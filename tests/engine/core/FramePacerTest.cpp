/*
 * Feeds FramePacer made-up display times and counts the fixed steps it says are due, with no real
 * waiting. Time values must rise from call to call, except after Restart, which begins a new
 * schedule.
 */
#include "engine/core/FramePacer.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

TEST(FramePacer, StepsThirtyTimesASecondWhateverTheDisplayRate)
{
    struct Case
    {
        const char* name;
        double displayHz;
    };
    for (const Case& c : {Case{"60 Hz", 60.0}, Case{"144 Hz", 144.0}, Case{"20 Hz", 20.0}, Case{"30 Hz", 30.0}})
    {
        SCOPED_TRACE(c.name);
        FramePacer pacer;
        int steps = 0;
        const int frames = static_cast<int>(c.displayHz * 10.0);
        for (int i = 0; i <= frames; ++i)
            steps += pacer.StepsDue(100.0 + i / c.displayHz);
        // The first call is due at once and ten seconds add 300 more. At 20 Hz some calls must
        // return 2.
        EXPECT_NEAR(steps, 301, 1);
    }
}

TEST(FramePacer, ALongStallIsDroppedNotCaughtUp)
{
    FramePacer pacer;
    EXPECT_EQ(pacer.StepsDue(0.0), 1);
    EXPECT_EQ(pacer.StepsDue(0.01), 0);
    EXPECT_NEAR(pacer.SecondsToNextStep(0.01), Time::STEP - 0.01, 1e-9);
    // About 150 steps were missed, but the cap holds and the rest are forgotten.
    EXPECT_EQ(pacer.StepsDue(5.0), FramePacer::MAX_CATCH_UP);
    EXPECT_EQ(pacer.StepsDue(5.0 + Time::STEP / 2), 0); // back on a 30 Hz schedule from the stall on
    EXPECT_EQ(pacer.StepsDue(5.0 + Time::STEP * 1.01), 1);
    pacer.Restart();
    EXPECT_EQ(pacer.StepsDue(60.0), 1);
    EXPECT_EQ(pacer.StepsDue(60.0 + Time::STEP * 2.5), 2);
}

} // namespace
