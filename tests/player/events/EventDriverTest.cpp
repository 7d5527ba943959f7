/*
 * Drives a player profile through days, restarts, clock changes and new event lists, and checks
 * which events run and which gifts arrive. A test installs a list, makes a new profile, then moves
 * the clock with Pass or Restart; CheckEvents lets the profile catch up where a test needs it at
 * once. The catalogue holds the definitions while the profile holds its own running copies, and
 * many of the rules here are about keeping these two apart. Gems serve as the record of gifts,
 * since a gift given twice or lost shows in the sum.
 */
#include "player/events/BundleEvent.h"
#include "player/events/DailyBonusEvent.h"
#include "player/events/EventsFixture.h"
#include "support/LogCapture.h"

#include <chrono>

using namespace Game::Events;
using namespace std::chrono;

namespace
{

class EventDriverTest : public EventsFixture
{
protected:
    // The listeners are registered on m_Events and not on the profile, so the counts run on when
    // Restart replaces the profile.
    EventDriverTest()
    {
        m_Events.AddPlayerGameEventStartedListener(this, [this](PlayerInfo*, const auto&) { ++m_Started; });
        m_Events.AddPlayerGameEventEndedListener(this, [this](PlayerInfo*, const auto&) { ++m_Ended; });
        m_Events.AddPlayerDailyEventRewardClaimedListener(this, [this](PlayerInfo*, const auto&) { ++m_DailyGifts; });
    }

    // Searches the running events on each call, so it shows the copy as it is after an extension
    // or a restart. It throws when the event is not running, and the reference cast throws when
    // its timing is not a one-time one.
    const OneTimeEventTiming& Window(const std::string& name)
    {
        const auto ev = Running(name);
        if (!ev)
            throw std::runtime_error(name + " is not running");
        return dynamic_cast<const OneTimeEventTiming&>(*ev->GetEventTiming());
    }

    int m_Started = 0;
    int m_Ended = 0;
    int m_DailyGifts = 0;
};

TEST_F(EventDriverTest, TheCalendarGivesOneGiftPerDayPlayedOverAMonthWithRestarts)
{
    InstallEvents(CalendarList(31));
    Profile().MakeNewProfile();
    // Gift k is worth k Gems, so the sum after n days played is 1 + 2 + ... + n. Day 2 gives 3,
    // day 3 gives 6, day 4 is closed and day 5 brings gift 4, for 10.
    int played = 1;
    int expected = 1;
    EXPECT_EQ(Gems(), expected) << "the first gift comes with the new profile";
    bool closed = false;
    for (int day = 2; day <= 30; ++day)
    {
        if (day % 4 == 0)
        {
            // The clock is not moved on a closed day. The next played day covers the gap: from
            // 12:00 on day 3 to 09:00 on day 5 is 45 hours in one Restart.
            closed = true;
            continue;
        }
        const double untilMorning = static_cast<double>(MarchAt(day, 9) - Now());
        if (closed || day % 3 == 0)
            Restart(untilMorning);
        else
            Pass(untilMorning);
        closed = false;
        ++played;
        expected += played;
        ASSERT_EQ(Gems(), expected) << "day " << day;
        // Checks and a restart later that day give nothing more.
        Pass(2 * HOUR);
        Profile().CheckEvents();
        Restart(HOUR);
        ASSERT_EQ(Gems(), expected) << "day " << day;
    }
    const auto* calendar = State().GetDailyBonusEvent();
    ASSERT_NE(calendar, nullptr);
    // Seven of the days 2 to 30 are multiples of 4 and stay closed, so 23 days are played. The
    // calendar counts these days and not the date, which is why a missed day costs no gift.
    EXPECT_EQ(calendar->GetClaimed(), played);
    EXPECT_EQ(calendar->GetDay(), played);
    EXPECT_EQ(m_DailyGifts, played);
    // Restarts resume the saved calendar; a new start after one of them would raise this count.
    EXPECT_EQ(m_Started, 1);
}

TEST_F(EventDriverTest, FourOneDayBoostersLastFourDays)
{
    InstallEvents(FixtureList());
    Profile().MakeNewProfile();
    // The new profile starts events of its own, which are dropped from the count here.
    m_Started = 0;
    for (int i = 0; i < 4; ++i)
        Profile().StartLocalEvent("xp2");
    EXPECT_EQ(m_Started, 1) << "a second start extends the running copy";
    // A local start at 09:00 is moved back to 00:01 of the same day, so four days end on 5 March
    // at 00:01.
    const sys_seconds start = sys_days(year(2026) / March / 1) + minutes(1);
    EXPECT_EQ(Window("xp2").m_From, start);
    EXPECT_EQ(Window("xp2").m_To, start + days(4));
    EXPECT_FLOAT_EQ(Window("xp2").GetDays(), 4.0f);
    // Extending changes the running copy alone. If the definition grew too, the next start would
    // add more than one day.
    EXPECT_FLOAT_EQ(m_Catalogue.GetEventByName("xp2")->GetLocalLength(), 1.0f) << "the list's length stays";

    Restart(3 * DAY);
    ASSERT_EQ(Profile().GetPlayerActiveEvents(GameEventType::Multiplier).size(), 1u);
    EXPECT_EQ(Window("xp2").m_To, start + days(4)) << "the window is saved with the copy";
    // The restart ended on 4 March at 09:00; 14 hours 59 minutes more make 23:59, two minutes
    // before the end of the window.
    Pass(14 * HOUR + 59 * 60);
    Profile().CheckEvents();
    EXPECT_TRUE(Running("xp2")) << "4 March, 23:59";
    Pass(3 * 60);
    Profile().CheckEvents();
    EXPECT_FALSE(Running("xp2")) << "5 March, 00:02";
    EXPECT_EQ(m_Ended, 1);
    EXPECT_TRUE(Profile().GetPlayerActiveEvents(GameEventType::Multiplier).empty());
}

TEST_F(EventDriverTest, ASimilarBoosterExtendsTheRunningOneAndAnotherStartsBeside)
{
    InstallEvents(FixtureList());
    Profile().MakeNewProfile();
    Profile().StartLocalEvent("xp2");
    Profile().StartLocalEvent("xp2b");
    EXPECT_FALSE(Running("xp2b"));
    // The similar booster adds its day to xp2: 1 March 00:01 plus two days is 3 March 00:01.
    EXPECT_EQ(Window("xp2").m_To, sys_days(year(2026) / March / 3) + minutes(1));
    Profile().StartLocalEvent("xp25");
    ASSERT_TRUE(Running("xp25"));
    EXPECT_EQ(Window("xp25").m_From, sys_seconds(seconds(MARCH_1_0900))) << "fromNow";
    EXPECT_EQ(Window("xp25").m_To, sys_seconds(seconds(MARCH_1_0900)) + hours(12));
    EXPECT_EQ(Profile().GetPlayerActiveEvents(GameEventType::Multiplier).size(), 2u);
}

TEST_F(EventDriverTest, ALocalStartIsNeverLaterThanNow)
{
    InstallEvents(FixtureList());
    Profile().MakeNewProfile();
    // The start takes hour 0 and minute 1 but keeps the seconds of now: 15:42:17 becomes 00:01:17.
    // At 00:00:30 that would be 00:01:30, still ahead, so now itself is used; otherwise a booster
    // would not be on right after its start.
    const sys_days day = sys_days(year(2026) / March / 2);
    const struct
    {
        sys_seconds now;
        sys_seconds from;
    } cases[] = {
        {day + hours(15) + minutes(42) + seconds(17), day + minutes(1) + seconds(17)},
        {day + seconds(30), day + seconds(30)},
        {day + minutes(1) + seconds(5), day + minutes(1) + seconds(5)},
    };
    for (const auto& c : cases)
    {
        m_Clock->SetUtc(c.now.time_since_epoch().count());
        // Without this, the second and third case would extend the copy of the case before instead
        // of starting a fresh one.
        State().Events.clear();
        Profile().StartLocalEvent("xp2");
        EXPECT_EQ(Window("xp2").m_From, c.from);
        Profile().CheckEvents();
        EXPECT_TRUE(Running("xp2")) << "a fresh start is on at once";
    }
}

TEST_F(EventDriverTest, TheClockSetBackHoldsEveryEventBack)
{
    InstallEvents(FixtureList());
    Profile().MakeNewProfile();
    Profile().StartLocalEvent("xp2");
    // The save at 09:00 has to come before the clock goes back to 08:50. The booster is held back
    // until the clock is past that point again, and it is not lost.
    Profile().GetSaveData();
    m_Clock->SetUtc(MARCH_1_0900 - 600);
    EXPECT_FALSE(Profile().AreEventsActive());
    EXPECT_TRUE(Profile().GetPlayerActiveEvents(GameEventType::Multiplier).empty());
    m_Clock->SetUtc(MARCH_1_0900 + 3600);
    EXPECT_EQ(Profile().GetPlayerActiveEvents(GameEventType::Multiplier).size(), 1u);
}

TEST_F(EventDriverTest, AGiftStartedWhileTheClockIsBehindWaitsForTheClock)
{
    InstallEvents(FixtureList());
    Profile().MakeNewProfile();
    Profile().GetSaveData();
    m_Clock->SetUtc(MARCH_1_0900 - 600);
    Profile().SetPlayerLevel(2);
    // The event is started and listed at 08:50, but its 25 Gems are held back until a check at
    // 09:01 finds the clock ahead of the save.
    ASSERT_TRUE(Running("event_lvl_up_to_2"));
    Profile().CheckEvents();
    EXPECT_EQ(Gems(), 1);
    m_Clock->SetUtc(MARCH_1_0900 + 60);
    Profile().CheckEvents();
    EXPECT_EQ(Gems(), 1 + 25);
}

TEST_F(EventDriverTest, AnEndedGlobalEventThatSavesToHistoryNeverStartsAgain)
{
    InstallEvents(FixtureList());
    Profile().MakeNewProfile();
    EXPECT_FALSE(Running("magicHour"));
    Pass(HOUR + 60);
    Profile().CheckEvents();
    ASSERT_TRUE(Running("magicHour"));
    EXPECT_EQ(State().GetEventsToSave().size(), 1u) << "a Global plain copy is not saved, the bundle is";
    Pass(2 * HOUR);
    Profile().CheckEvents();
    EXPECT_FALSE(Running("magicHour"));
    EXPECT_TRUE(State().AlreadyCompleted("magicHour"));
    // The clock stood at 12:01, so 22 hours later it is 10:01, a time at which the event ran the
    // day before. The entry in the history, which survives the save, keeps it off.
    Restart(DAY - 2 * HOUR);
    EXPECT_FALSE(Running("magicHour")) << "10:01 next day";

    Game::JsonValue list = FixtureList();
    list.erase("magicHour");
    InstallEvents(list);
    Profile().CheckEvents();
    EXPECT_FALSE(State().AlreadyCompleted("magicHour")) << "a name no definition has leaves the history";
}

TEST_F(EventDriverTest, InstallingTheSameListsTwiceChangesNoRunningEvent)
{
    Game::JsonValue list = FixtureList();
    list.update(CalendarList(5));
    InstallEvents(list);
    Profile().MakeNewProfile();
    Profile().StartLocalEvent("xp2");
    Pass(DAY);
    // The snapshot is taken after the day has passed, so that day's gifts are already in it and
    // whatever changes later comes from the reinstallation.
    const Game::JsonValue before = SaveDocument()["playerInfoData"]["events"];
    const int gems = Gems();
    const int magic = Profile().GetResources(ResourceType::Magic);
    for (int i = 0; i < 2; ++i)
    {
        InstallEvents(list);
        Profile().CheckEvents();
    }
    EXPECT_EQ(SaveDocument()["playerInfoData"]["events"], before);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Profile().GetResources(ResourceType::Magic), magic);
}

TEST_F(EventDriverTest, ADailyBundleRemakesItsGiftsOnlyOnANewDay)
{
    InstallEvents(FixtureList());
    Profile().MakeNewProfile();
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Profile().GetResources(ResourceType::Magic), 5100);
    Game::JsonValue list = FixtureList();
    // Only the definition loses the child. The running bundle follows it, down to one active
    // event, without giving the remaining gift a second time.
    list["bundles"]["childs"]["events"]["childs"].erase("b");
    InstallEvents(list);
    Profile().CheckEvents();
    EXPECT_EQ(Gems(), 1) << "a newer list that drops a child gives nothing again";
    ASSERT_EQ(State().GetBundleEvents().size(), 1u);
    EXPECT_EQ(State().GetBundleEvents()[0]->GetActiveEvents().size(), 1u);
    // The new day remakes the gifts from the newer list: Gems go from 1 to 2, and Magic stays at
    // 5100.
    Pass(DAY);
    EXPECT_EQ(Gems(), 2);
    EXPECT_EQ(Profile().GetResources(ResourceType::Magic), 5100);
}

TEST_F(EventDriverTest, ALevelUpStartsItsLocalGiftOnce)
{
    InstallEvents(FixtureList());
    Profile().MakeNewProfile();
    LogCapture log;
    Profile().SetPlayerLevel(2);
    EXPECT_EQ(Gems(), 1 + 25);
    Profile().CheckEvents();
    Restart(HOUR);
    EXPECT_EQ(Gems(), 1 + 25);
    Profile().SetPlayerLevel(3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "no lvl up event for level 3"), 1);
    // A Global event cannot be started by hand; its name is reported as unknown although the list
    // has it.
    Profile().StartLocalEvent("magicHour");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "no event with name magicHour"), 1) << "Global";
}

TEST_F(EventDriverTest, WithoutACatalogueTheCopiesStayAsTheyAre)
{
    InstallEvents(CalendarList(3));
    Profile().MakeNewProfile();
    // With no catalogue the saved calendar is still loaded and saved, but Info() is null and no
    // gift is given. Once the catalogue is back, a check binds the copy and gives gift 2, for 1 +
    // 2 Gems.
    m_Host.m_EventsCatalogue = nullptr;
    Restart(DAY);
    EXPECT_EQ(Gems(), 1);
    ASSERT_TRUE(Running("calendar"));
    EXPECT_EQ(Running("calendar")->Info(), nullptr);
    EXPECT_EQ(SaveDocument()["playerInfoData"]["events"].size(), 1u) << "an unbound copy is saved";
    m_Host.m_EventsCatalogue = &m_Catalogue;
    Profile().CheckEvents();
    EXPECT_EQ(Gems(), 1 + 2);
}

TEST_F(EventDriverTest, AnUnreadableEventsPartIsKeptAndNoEventRuns)
{
    InstallEvents(CalendarList(3));
    Profile().MakeNewProfile();
    Game::JsonValue doc = SaveDocument();
    auto& events = doc["playerInfoData"]["events"];
    events[0]["activeEvents"][0]["gameEventTiming"] = {{"days", 1}};
    const Game::JsonValue broken = events;
    // Built by hand because Restart would save and load a document of its own, without the damage.
    m_Profile.reset();
    m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
    LogCapture log;
    Profile().SetData(Game::Utils::Saves::SaveData::FromJson(doc));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "saved events cannot be read"), 1);
    // State() dereferences this pointer, so neither it nor Running may be used from here on.
    EXPECT_EQ(Profile().GetPlayerActiveEvents(), nullptr);
    Pass(DAY);
    EXPECT_EQ(Gems(), 1) << "no calendar starts over";
    // The unread part is written back as it came, so saving does not destroy it.
    EXPECT_EQ(SaveDocument()["playerInfoData"]["events"], broken);
}

} // namespace
