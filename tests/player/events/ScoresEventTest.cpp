/*
 * Runs a scores event inside a real profile and checks its points, limits, tier rewards and
 * quests. An arena entry moves the event's quests, a completed quest pays its points into the
 * event, and the points quest follows the day's sum. The tests then restart the profile at later
 * times or swap the installed lists, and look at what is kept and what leaves. Events and quests
 * are looked up again by name or id for each check instead of being held across those steps.
 */
#include "player/events/ScoresEvent.h"

#include "player/events/EventsFixture.h"
#include "support/LogCapture.h"

using namespace Game::Events;

namespace
{

/// Events quests 7 (one arena entry, 60 points), 9 (two entries, 60 points) and 8 (100 points of a day); a main
/// quest 7 and a daily 7, done by a level-up, share the id of the first.
constexpr const char* QUESTS = R"({
  "Quests": {"7": {"id": 7, "questListType": "Quests", "tasks": [{"taskType": "LevelUp", "id": 1, "count": 1}],
                   "reward": {"resources": [{"resourceType": "EventPoint", "resourceAmount": 500}]}}},
  "DailyQuests": {"7": {"id": 7, "questListType": "DailyQuests",
                        "tasks": [{"taskType": "LevelUp", "id": 1, "count": 1}]}},
  "EventsQuests": {
    "7": {"id": 7, "questListType": "EventsQuests", "tasks": [{"taskType": "EnterArena", "id": 1}],
          "reward": {"resources": [{"resourceType": "EventPoint", "resourceAmount": 60},
                                   {"resourceType": "Gems", "resourceAmount": 1}]}},
    "9": {"id": 9, "questListType": "EventsQuests", "tasks": [{"taskType": "EnterArena", "id": 1, "count": 2}],
          "reward": {"resources": [{"resourceType": "EventPoint", "resourceAmount": 60}]}},
    "8": {"id": 8, "questListType": "EventsQuests", "tasks": [{"taskType": "EventPoints", "id": 1, "count": 100}]}
  }
})";

/// A scores event over 1 to 3 March: 100 points a day, 150 in all; tiers at 100 and 300 points.
Game::JsonValue ScoresList(bool withRewardedChildren = true)
{
    // The tier of 300 is written first but ends up as index 1, after the one of 100. It lies above
    // maxPoints of 150, so it cannot be reached in these tests.
    Game::JsonValue list = Game::JsonValue::parse(R"({"pts": {
      "params": {"name": "pts", "gameEventType": "Complex", "complexEventType": "ScoresEvent", "daily": true,
                 "dailyPointsMax": 100, "maxPoints": 150, "saveToHistory": true,
                 "gameEventPeriodicity": "OneTime", "dateFrom": "01.03.2026 00:00", "dateTo": "03.03.2026 23:59"},
      "childs": {
        "events": {"childs": {
          "a": {"params": {"name": "q7", "gameEventType": "PointsRewardedQuestEvent", "questId": 7}},
          "b": {"params": {"name": "q9", "gameEventType": "PointsRewardedQuestEvent", "questId": 9}},
          "c": {"params": {"name": "q8", "gameEventType": "PointsDependedQuestEvent", "questId": 8}}}},
        "rewards": {"childs": {
          "top": {"params": {"neededPoints": 300}, "childs": {}},
          "first": {"params": {"neededPoints": 100},
                    "childs": {"rewards": {"childs": {"1": {"params": {"resourceType": "Gems", "resourceAmount": 10}}}}}}}}}
    }})");
    // Only the points quest q8 remains then, and nothing in the event earns points any more.
    if (!withRewardedChildren)
    {
        auto& children = list["pts"]["childs"]["events"]["childs"];
        children.erase("a");
        children.erase("b");
    }
    return list;
}

// Quests are installed before the events that refer to their ids, and the profile is made last so
// that it starts with both in place.
class ScoresEventTest : public EventsFixture
{
protected:
    ScoresEventTest()
    {
        m_List = Game::JsonValue::parse(QUESTS);
        QuestsFixture::Install();
        InstallEvents(ScoresList());
        Profile().MakeNewProfile();
    }

    // Use it only while pts is running, because the result of Running is dereferenced without a
    // check.
    ScoresEvent& Scores() { return dynamic_cast<ScoresEvent&>(*Running("pts")); }
    void EnterArena() { m_Events.OnArenaEnter(&Profile()); }
    // The list type is needed beside the id, as 7 exists in three lists.
    QuestBase* EventQuest(int id) { return Given(QuestListType::EventsQuests, id); }
};

TEST_F(ScoresEventTest, PointsKeepTheDailyAndTheTotalLimitAcrossDaysAndRestarts)
{
    ASSERT_TRUE(Running("pts"));
    ASSERT_TRUE(EventQuest(7) && EventQuest(9) && EventQuest(8)) << "the event gives its quests";
    EXPECT_EQ(Scores().GetProgress(), (std::vector<bool>{false, false}));
    // Quest 7 needs one entry and pays 60 now. Quest 9 needs two and pays on the next entry, where
    // only 40 of its 60 still fit into the day.
    EnterArena();
    EXPECT_EQ(Scores().GetTodayPoints(), 60);
    EXPECT_FALSE(EventQuest(8)->IsQuestCompleted());
    EnterArena();
    EXPECT_EQ(Scores().GetTodayPoints(), 100) << "60 + 60 within the daily 100";
    EXPECT_EQ(Scores().GetTotalPoints(), 100);
    EXPECT_TRUE(EventQuest(8)->IsQuestCompleted()) << "the points quest follows the day's points";
    // Index 1 is the tier of 300 points, and index 2 lies past the two tiers.
    EXPECT_EQ(Scores().ClaimReward(1), VeskErrors::NotEnoughPoints);
    EXPECT_EQ(Scores().ClaimReward(2), VeskErrors::InvalidArgument);
    // Read after quest 7 has paid its own gem, so that the difference below is the tier's 10
    // alone.
    const int gems = Gems();
    EXPECT_EQ(Scores().ClaimReward(0), VeskErrors::NoError);
    EXPECT_EQ(Scores().ClaimReward(0), VeskErrors::AlreadyClaimed);
    EXPECT_EQ(Gems(), gems + 10);

    // An hour later it is still the same day, so the completed quests stay completed and pay
    // nothing.
    Restart(HOUR);
    EnterArena();
    EXPECT_EQ(Scores().GetTotalPoints(), 100) << "each quest pays once a day, restarts included";
    Restart(DAY);
    EXPECT_EQ(Scores().GetTodayPoints(), 0);
    EXPECT_FALSE(EventQuest(7)->IsQuestCompleted()) << "a new day restarts the quests";
    // Quest 7 pays again on the new day, but only 50 of its 60 points fit under the total limit.
    EnterArena();
    EXPECT_EQ(Scores().GetTotalPoints(), 150) << "capped at the total 150";
    EnterArena();
    EXPECT_EQ(Scores().GetTotalPoints(), 150);
    EXPECT_EQ(Scores().GetProgress(), (std::vector<bool>{true, false}));
}

TEST_F(ScoresEventTest, AnEndingScoresEventTakesOnlyItsOwnQuests)
{
    EXPECT_TRUE(Given(QuestListType::DailyQuests, 7));
    // The level-up completes main quest 7, whose reward holds 500 event points; none of them may
    // reach the event, which counts only quests of its own list.
    Profile().SetPlayerLevel(1);
    ASSERT_TRUE(Given(QuestListType::Quests, 7)->IsQuestCompleted());
    EXPECT_EQ(Scores().GetTodayPoints(), 0) << "the main quest 7 is none of the event's";
    EnterArena();
    EXPECT_EQ(Scores().GetTodayPoints(), 60);
    // The event ends on 3 March at 23:59, so three days on it is over.
    Restart(3 * DAY);
    EXPECT_FALSE(Running("pts")) << "4 March";
    EXPECT_TRUE(State().AlreadyCompleted("pts"));
    // All three leave whatever their state: 7 was complete, 9 half done and 8 at 60 of 100 points.
    EXPECT_FALSE(EventQuest(7) || EventQuest(9) || EventQuest(8));
    EXPECT_TRUE(Given(QuestListType::DailyQuests, 7)) << "a daily quest of the same id stays";
    EXPECT_TRUE(Given(QuestListType::Quests, 7));
}

TEST_F(ScoresEventTest, ADroppedChildStopsCountingAndItsQuestLeaves)
{
    // The new list replaces the old one under a running event, and after CheckEvents the event has
    // only the child that is still listed.
    InstallEvents(ScoresList(false));
    Profile().CheckEvents();
    EXPECT_EQ(Scores().GetActiveEvents().size(), 1u);
    EXPECT_FALSE(EventQuest(7) || EventQuest(9));
    // Two entries would have completed both dropped quests and brought 100 points, so a sum of 0
    // shows that neither is counted.
    EnterArena();
    EnterArena();
    EXPECT_EQ(Scores().GetTodayPoints(), 0) << "the dropped copies no longer listen";
}

TEST_F(ScoresEventTest, APointsQuestFollowsOnlyItsOwnScoresEvent)
{
    Game::JsonValue list = ScoresList();
    // This is a copy, so the erasing below does not touch pts. In the end other owns only quest 7,
    // as o7, and pts owns quests 9 and 8.
    Game::JsonValue other = list["pts"];
    other["params"]["name"] = "other";
    auto& children = other["childs"]["events"]["childs"];
    children.erase("c");
    children["a"]["params"]["name"] = "o7";
    children.erase("b");
    list["pts"]["childs"]["events"]["childs"].erase("a");
    list["other"] = other;
    // Reset first, because a plain assignment would build the new profile while the old one still
    // exists, with both attached to the same m_Events.
    m_Profile.reset();
    m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
    InstallEvents(list);
    QuestsManager::Clear();
    QuestsFixture::Install();
    Profile().MakeNewProfile();
    // One entry completes quest 7 for other but only half of quest 9, so pts earns nothing and its
    // points quest stays at 0.
    EnterArena();
    ASSERT_TRUE(Running("other"));
    EXPECT_EQ(dynamic_cast<ScoresEvent&>(*Running("other")).GetTodayPoints(), 60);
    ASSERT_TRUE(EventQuest(8));
    EXPECT_FALSE(EventQuest(8)->IsQuestCompleted());
    EXPECT_EQ(EventQuest(8)->GetProgress(), 0.0f) << "another scores event's points do not move it";
    int others = -1;
    // The quest alone leads to the event that gave it, even with two scores events running.
    EXPECT_EQ(Profile().GetEventByQuest(*EventQuest(7), others), Running("other").get());
}

TEST_F(ScoresEventTest, InstallingTheSameListsTwiceKeepsPointsAndQuestProgress)
{
    EnterArena();
    // One of the two entries quest 9 needs.
    const float halfDone = EventQuest(9)->GetProgress();
    ASSERT_GT(halfDone, 0.0f);
    for (int i = 0; i < 2; ++i)
    {
        InstallEvents(ScoresList());
        QuestsFixture::Install();
        Profile().CheckEvents();
    }
    EXPECT_EQ(Scores().GetTodayPoints(), 60);
    EXPECT_EQ(EventQuest(9)->GetProgress(), halfDone);
    // Kept progress matters here: a quest 9 that had started over would need another entry and
    // leave the sum at 60.
    EnterArena();
    EXPECT_EQ(Scores().GetTodayPoints(), 100) << "quest 9 completes on its second entry and pays once";
}

} // namespace
