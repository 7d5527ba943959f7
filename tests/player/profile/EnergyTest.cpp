/*
 * Checks how energy recovers with time, and how experience and level changes are limited and
 * announced. The tests move the fixture's clock and then run one of two recovery paths:
 * UpdatePlayerInfo for time spent playing, or CalculateOffline for the time since the last
 * RecordUpdateTime. Both give one energy for each 300 seconds and share the last energy time,
 * which marks where the current period began.
 */
#include "player/ProfileFixture.h"

using RT = ResourceType;

class EnergyTest : public ProfileFixture
{
protected:
    EnergyTest()
    {
        // Both energies start at their maximum, 30 and 10, so the first spending in a test is what
        // leaves it.
        Profile().SetResourcesPrivate(RT::Energy, 30);
        Profile().SetResourcesPrivate(RT::ArenaEnergy, 10);
    }
};

TEST_F(EnergyTest, LeavingTheMaximumRestartsTheTimersOnlyThen)
{
    Advance(1000);
    Profile().SetResources(RT::Energy, 29);
    EXPECT_EQ(Profile().GetLastEnergyTime(), START + 1000);
    Advance(50);
    // Energy is already below the maximum, so the timer keeps its start. A restart here would
    // throw away the 50 seconds gathered so far.
    Profile().SetResources(RT::Energy, 28);
    EXPECT_EQ(Profile().GetLastEnergyTime(), START + 1000);
}

TEST_F(EnergyTest, RecoversWhilePlayingOnlyPastWholePeriods)
{
    Profile().UpdatePlayerInfo(0);
    Profile().SetResources(RT::Energy, 27); // three missing; timers at real time 0
    Advance(300);
    Profile().UpdatePlayerInfo(0);
    EXPECT_EQ(Profile().GetCurrentEnergy(), 27) << "exactly one period is not yet past it";
    Advance(0.25);
    Profile().UpdatePlayerInfo(0);
    EXPECT_EQ(Profile().GetCurrentEnergy(), 28);
    Advance(3000);
    Profile().UpdatePlayerInfo(0);
    EXPECT_EQ(Profile().GetCurrentEnergy(), 30) << "ten periods fill only the three missing";
    // The timer stands 11 whole periods of 300 seconds after the start, although only three of
    // them gave energy.
    EXPECT_EQ(Profile().GetLastEnergyTime(), START + 3300);
}

TEST_F(EnergyTest, PausedTimeCountsTowardsRecovery)
{
    Profile().SetResources(RT::Energy, 29);
    // The real-time clock missed 400 s while paused; the hub hands them over on resume.
    Profile().ChangeTimersBecauseOfPause(400);
    // The test never advances the clock, so the one energy gained can only come from the 400
    // seconds handed over, which is more than one period.
    Profile().UpdatePlayerInfo(0);
    EXPECT_EQ(Profile().GetCurrentEnergy(), 30);
}

TEST_F(EnergyTest, OfflineRecoveryKeepsThePartOfAPeriod)
{
    Profile().SetResources(RT::Energy, 28);
    Profile().RecordUpdateTime();
    // Ten whole periods and 40 seconds. The two missing energies are filled and the timer ends at
    // 3000, not 3040, so the 40 seconds still count towards the next period.
    Advance(10 * 300 + 40);
    Profile().CalculateOffline();
    EXPECT_EQ(Profile().GetCurrentEnergy(), 30);
    EXPECT_EQ(Profile().GetLastEnergyTime(), START + 3040 - 40);
}

TEST_F(EnergyTest, ClockMovedBackNeverLowersEnergy)
{
    Profile().SetResources(RT::Energy, 10);
    Profile().SetResources(RT::ArenaEnergy, 5);
    Advance(5000);
    Profile().RecordUpdateTime();
    Profile().SetEnergyTimersToNow();
    // The clock is put back below the last save: nothing is recovered, the timers restart.
    m_Clock->SetUtc(START + 100);
    Profile().CalculateOffline();
    EXPECT_EQ(Profile().GetCurrentEnergy(), 10);
    EXPECT_EQ(Profile().GetLastEnergyTime(), START + 100);

    // An energy timer far in the future, with the last update in the past: still nothing subtracted.
    m_Clock->SetUtc(START + 5000);
    Profile().SetEnergyTimersToNow();
    m_Clock->SetUtc(START + 100);
    Profile().RecordUpdateTime();
    // The last update is now at 100 and the clock at 200, so the time away is a believable 100
    // seconds, while the energy timer stands at 5000, which is 4800 seconds ahead.
    m_Clock->SetUtc(START + 200);
    Profile().CalculateOffline();
    EXPECT_EQ(Profile().GetCurrentEnergy(), 10);
    EXPECT_EQ(Profile().GetLastEnergyTime(), START + 200);
    EXPECT_GT(Profile().GetAccumulatedTimeMistake(), 0);
    EXPECT_TRUE(Profile().IsClockBehind());
}

TEST_F(EnergyTest, FullRefillGoesOnTopAndOnlyForEnergies)
{
    Profile().SetResources(RT::Energy, 25);
    // A refill adds a whole maximum instead of filling up to it: 25 + 30 = 55, and 10 + 10 = 20
    // for the arena.
    EXPECT_EQ(Profile().SetFullResources(RT::Energy), VeskErrors::NoError);
    EXPECT_EQ(Profile().GetCurrentEnergy(), 55);
    EXPECT_EQ(Profile().SetFullResources(RT::ArenaEnergy), VeskErrors::NoError);
    EXPECT_EQ(Profile().GetCurrentArenaEnergy(), 20);
    EXPECT_EQ(Profile().SetFullResources(RT::Magic), VeskErrors::WrongResourceType);
    EXPECT_EQ(Profile().GetResources(RT::Magic), 0);
}

TEST_F(EnergyTest, ExperienceStopsAtTheRequirementAndNeverFalls)
{
    std::vector<int> earned;
    int ready = 0;
    m_Events.AddPlayerUpdateExperienceListener(this, [&](PlayerInfo*, int delta) { earned.push_back(delta); });
    m_Events.AddPlayerReadyToLevelUpListener(this, [&](PlayerInfo*) { ++ready; });
    Profile().AddExperience(4, true);
    // The requirement is 10, so after the first 4 only 6 of the 500 are added, and listeners hear
    // 6.
    Profile().AddExperience(500, true);
    EXPECT_EQ(Profile().GetResources(RT::Experience), 10);
    EXPECT_TRUE(Profile().IsReadyForLevelUp());
    // Held above the requirement (a level drop adds without the cap): a reward adds nothing.
    Profile().SetResources(RT::Experience, 50);
    Profile().AddExperience(5, true);
    EXPECT_EQ(Profile().GetResources(RT::Experience), 50);
    // The reward that added nothing is not announced, and readiness is announced only once.
    EXPECT_EQ(earned, (std::vector<int>{4, 6}));
    EXPECT_EQ(ready, 1);
    // The listeners hold references to locals of this test, so they have to be removed before it
    // returns.
    m_Events.RemovePlayerUpdateExperienceListener(this);
    m_Events.RemovePlayerReadyToLevelUpListener(this);
}

TEST_F(EnergyTest, LevelUpAnnouncesOnceAndRaisesTheMaximum)
{
    std::vector<std::pair<int, int>> heard;
    m_Events.AddPlayerLevelUpListener(this, [&](PlayerInfo*, int delta, int secs) { heard.emplace_back(delta, secs); });
    Profile().SetPlayerLevel(4);
    Advance(60);
    Profile().LevelUpPlayer();
    const auto time = Profile().GetLastLevelUpTime();
    // LevelUpPlayer has already reached 5, so this changes nothing: no third event, and the
    // level-up time stays.
    Profile().SetPlayerLevel(5);
    EXPECT_EQ(Profile().GetLastLevelUpTime(), time);
    ASSERT_EQ(heard.size(), 2u);
    // One level gained, 60 seconds after the previous level change.
    EXPECT_EQ(heard[1], std::make_pair(1, 60));
    EXPECT_EQ(Profile().GetMaxEnergy(), 40);
    // The level shown to the player is one higher than the stored one, which is 5 here.
    EXPECT_EQ(Profile().GetPlayerLevelForUI(), 6);
    m_Events.RemoveLevelUpListener(this);
}
