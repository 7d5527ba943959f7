/*
 * Drives a player's quests through game events and the profile, then checks which quests are
 * given, completed, claimed, saved or dropped. A test starts from a JSON catalogue, fires events
 * that move the tasks, and reads the state back by list type and id together, since two lists
 * reuse id 1. A restart or a hand-made save puts that state through a reload. A change to m_List
 * takes effect at the next Install, so the order of edit, save and install decides what the
 * player's data meets.
 */
#include "player/QuestsFixture.h"
#include "player/dungeons/DropRules.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Game::JsonValue;

namespace
{

class PlayerQuestsTest : public QuestsFixture
{
};

/// Quests 1 (no conditions), 2 (after 1), 3 (from level 5) and a daily 12; event quest 1 shares its id with quest 1.
constexpr const char* LIST = R"({
  "Quests": {
    "1": {"id": 1, "questListType": "Quests", "tasks": [{"taskType": "PowerUpMonsters", "id": 1, "count": 2}],
          "reward": {"resources": [{"resourceType": "Gems", "resourceAmount": 100}]},
          "items": [{"dropType": "Monster", "name": "Imp_Fire", "grade": 1, "level": 1}]},
    "2": {"id": 2, "questListType": "Quests", "parentQuestId": 1, "tasks": [{"taskType": "EnterArena", "id": 1}]},
    "3": {"id": 3, "questListType": "Quests", "playerLevel": 5, "tasks": [{"taskType": "EnterArena", "id": 1}]}
  },
  "DailyQuests": {
    "12": {"id": 12, "questListType": "DailyQuests", "tasks": [{"taskType": "EnterArena", "id": 1}]}
  },
  "EventsQuests": {
    "1": {"id": 1, "questListType": "EventsQuests", "tasks": [{"taskType": "EnterArena", "id": 1}]}
  }
})";

void PowerUp(Game::Main::EventManager& events, int times)
{
    // The task counts events and not monsters, so a null monster will do for quest 1. Its count is
    // 2: two calls complete it, one call leaves it halfway.
    for (int i = 0; i < times; ++i)
        events.MonsterPowerUpWithPreviousState(nullptr, 1, 1);
}

TEST_F(PlayerQuestsTest, ANewProfileGetsTheFreeQuestsAndUnlocksTheRestByParentAndLevel)
{
    Start(LIST);
    EXPECT_TRUE(Given(QuestListType::Quests, 1) && Given(QuestListType::DailyQuests, 12));
    EXPECT_FALSE(Given(QuestListType::Quests, 2) || Given(QuestListType::Quests, 3));
    EXPECT_EQ(Quests().GetTotalAmountOfQuests(QuestListType::EventsQuests), 0);

    PowerUp(m_Events, 2);
    EXPECT_TRUE(Given(QuestListType::Quests, 2)) << "a completed parent, not yet claimed, unlocks";
    Profile().SetPlayerLevel(4);
    EXPECT_FALSE(Given(QuestListType::Quests, 3));
    Profile().SetPlayerLevel(5);
    ASSERT_TRUE(Given(QuestListType::Quests, 3));
    EXPECT_TRUE(Given(QuestListType::Quests, 3)->IsQuestActive());
}

TEST_F(PlayerQuestsTest, AClaimPaysPriceThenItemsOnceAndSurvivesARestart)
{
    Start(LIST);
    const int gems = Gems();
    std::vector<std::string> heard;
    // The hook notes how far the gem balance has moved when the item is handed over, so "Imp_Fire
    // at 100" proves that the gems came first, and the later "claimed 1" that the listener is told
    // last. Both lambdas refer to locals and must be taken out before the test returns.
    DropRules::GiveMonster = [&](PlayerInfo& player, const std::string& name, int, int, int)
    { heard.push_back(name + " at " + std::to_string(player.GetResources(ResourceType::Gems) - gems)); };
    m_Events.AddQuestClaimedListener(this, [&](QuestBase* q, PlayerInfo*)
                                     { heard.push_back("claimed " + std::to_string(q->m_QuestId)); });

    Quests().ClaimQuest(QuestListType::Quests, 1);
    EXPECT_EQ(Gems(), gems) << "not completed yet";
    PowerUp(m_Events, 2);
    Quests().ClaimQuest(QuestListType::Quests, 1);
    Quests().ClaimQuest(QuestListType::Quests, 1);
    DropRules::GiveMonster = nullptr;
    EXPECT_EQ(Gems(), gems + 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"Imp_Fire at 100", "claimed 1"}));
    EXPECT_TRUE(Given(QuestListType::Quests, 1)->IsQuestClaimed());
    EXPECT_FALSE(Given(QuestListType::Quests, 1)->IsQuestCompleted());
    EXPECT_EQ(Quests().GetTotalAmountOfCompletedOrClaimedQuests(QuestListType::Quests), 1);

    m_Events.RemoveQuestClaimedListener(this);
    Restart();
    ASSERT_TRUE(Given(QuestListType::Quests, 1));
    EXPECT_TRUE(Given(QuestListType::Quests, 1)->IsQuestClaimed());
    EXPECT_TRUE(Given(QuestListType::Quests, 2)) << "a claimed parent keeps its child";
    // Three more power-ups exceed the target of 2, yet a claimed quest must not become claimable
    // again after the reload.
    PowerUp(m_Events, 3);
    Quests().ClaimQuest(QuestListType::Quests, 1);
    EXPECT_EQ(Gems(), gems + 100);
}

TEST_F(PlayerQuestsTest, TheSaveBlockListsEveryListAndDropsQuestsTheCatalogueLost)
{
    Start(R"({"Quests": {}})");
    // The dump is compared as text, so the five list names and their order are part of the check
    // even when no quest exists.
    const auto empty = Quests().GetSaveData();
    EXPECT_EQ(empty->dump(), R"({"Quests":{},"DailyQuests":{},"Achievements":{},"StoryQuests":{},"EventsQuests":{}})");

    Start(LIST);
    PowerUp(m_Events, 1);
    // The edit reaches the quests at the Install below, so the save is still taken under the old
    // catalogue. Quest 3 was not given at this level, hence its entry is added by hand.
    m_List["Quests"].erase("3");
    JsonValue saved = *Quests().GetSaveData();
    // Quest 3 is gone from the list, x is no number, quest 2 has a string where an array of
    // progress belongs, and the -1 of quest 12 reads as claimed.
    saved["Quests"]["3"] = JsonValue::array({0});
    saved["Quests"]["x"] = JsonValue::array({0});
    saved["Quests"]["2"] = "nonsense";
    saved["DailyQuests"]["12"] = JsonValue::array({-1});

    QuestsManager::Clear();
    // The old profile goes first: assigning straight away would build the new one while the old
    // one still exists on the same bus. SetData follows Install so that saved ids meet the
    // installed quests.
    m_Profile.reset();
    m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
    Install();
    LogCapture log;
    Quests().SetData(&saved);
    EXPECT_FALSE(Given(QuestListType::Quests, 3));
    EXPECT_FALSE(Given(QuestListType::Quests, 2)) << "an unreadable entry is dropped, and the parent is not done";
    EXPECT_EQ(Given(QuestListType::Quests, 1)->m_Tasks[0]->GetProgress(), 1);
    EXPECT_TRUE(Given(QuestListType::DailyQuests, 12)->IsQuestClaimed());
    EXPECT_FALSE(Quests().GetSaveData()->at("Quests").contains("3"));
}

TEST_F(PlayerQuestsTest, ANewDayRenewsClaimedDailiesOnceAndLeavesOthers)
{
    Start(LIST);
    m_Events.OnArenaEnter(&Profile());
    Quests().ClaimQuest(QuestListType::DailyQuests, 12);
    Quests().ClaimQuest(QuestListType::Quests, 3);
    int resets = 0;
    m_Events.AddQuestResettedListener(this, [&](QuestBase*, PlayerInfo*) { ++resets; });

    // The listener is in place before the restart, so a renewal on the same day would push resets
    // to 2 and fail the check below.
    Restart();
    EXPECT_TRUE(Given(QuestListType::DailyQuests, 12)->IsQuestClaimed()) << "the same day renews nothing";
    Profile().DayHasChanged(Profile().GetLastLoginDay() + 1);
    QuestBase* daily = Given(QuestListType::DailyQuests, 12);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(daily->m_Tasks[0]->GetProgress(), 0);
    EXPECT_TRUE(daily->IsQuestActive());
    m_Events.OnArenaEnter(&Profile());
    EXPECT_TRUE(daily->IsQuestCompleted());
    m_Events.RemoveQuestResettedListener(this);
}

TEST_F(PlayerQuestsTest, AnEndingEventQuestLeavesOnlyTheEventListAndStopsCounting)
{
    Start(LIST);
    // The quest comes from the catalogue because the player does not hold it yet, and the pointer
    // is still read after the player has lost the quest.
    QuestBase* eventQuest = QuestsManager::GetQuest(QuestListType::EventsQuests, 1);
    Quests().TryToGiveNewQuest(eventQuest, &Profile());
    ASSERT_TRUE(Given(QuestListType::EventsQuests, 1));

    // RemoveQuest takes an id without a list, and id 1 stands in two of the player's lists here.
    Quests().RemoveQuest(1);
    EXPECT_FALSE(Given(QuestListType::EventsQuests, 1));
    EXPECT_TRUE(Given(QuestListType::Quests, 1)) << "a quest of another list with the same id stays";
    m_Events.OnArenaEnter(&Profile());
    EXPECT_EQ(eventQuest->m_Tasks[0]->GetProgress(), 0);
    Quests().RemoveQuest(77);
}

TEST_F(PlayerQuestsTest, AReinstallKeepsProgressAddsAndDropsTasksAndQuests)
{
    Start(LIST);
    PowerUp(m_Events, 1);
    QuestBase* first = Given(QuestListType::Quests, 1);

    Install();
    EXPECT_EQ(QuestsManager::GetQuest(QuestListType::Quests, 1), first);
    EXPECT_EQ(first->m_Tasks[0]->GetProgress(), 1) << "the same list twice changes no progress";

    m_List["Quests"]["1"]["tasks"].push_back({{"taskType", "EnterArena"}, {"id", 2}});
    m_List["Quests"].erase("3");
    m_List["DailyQuests"].erase("12");
    m_List["Quests"]["1"]["tasks"][0]["count"] = 5;
    Install();
    ASSERT_TRUE(Given(QuestListType::DailyQuests, 12)) << "the player keeps a quest the catalogue dropped";
    EXPECT_FALSE(Given(QuestListType::DailyQuests, 12)->IsQuestActive());
    EXPECT_FALSE(QuestsManager::GetQuest(QuestListType::DailyQuests, 12));
    ASSERT_EQ(first->m_Tasks.size(), 2u);
    EXPECT_EQ(first->m_Tasks[0]->GetProgress(), 1);
    EXPECT_TRUE(first->m_Tasks[1]->IsTaskActive()) << "a new task counts at once";
    EXPECT_FALSE(QuestsManager::GetQuest(QuestListType::Quests, 3));
    PowerUp(m_Events, 1);
    EXPECT_FALSE(first->IsQuestCompleted()) << "the target is now 5";

    // The second task moves from index 1 to index 0 and has to keep its id 2. The power-up that
    // follows finds no task left to count it.
    m_List["Quests"]["1"]["tasks"].erase(0);
    Install();
    ASSERT_EQ(first->m_Tasks.size(), 1u);
    PowerUp(m_Events, 1);
    EXPECT_EQ(first->m_Tasks[0]->m_TaskId, 2);
}

TEST_F(PlayerQuestsTest, ASavedArrayOfAnotherLengthIsUsedAsFarAsItGoes)
{
    Start(LIST);
    m_List["Quests"]["1"]["tasks"].push_back({{"taskType", "EnterArena"}, {"id", 2}});
    JsonValue saved = *Quests().GetSaveData();
    // A save holds one number per task. Quest 1 now has two tasks and quest 12 has one, so these
    // arrays miss in both directions; the warnings give the saved length first, then the task
    // count.
    saved["Quests"]["1"] = JsonValue::array({1});
    saved["DailyQuests"]["12"] = JsonValue::array({0, 5, 6});

    QuestsManager::Clear();
    m_Profile.reset();
    m_Profile = std::make_unique<PlayerInfo>(m_Events, m_Host);
    Install();
    LogCapture log;
    Quests().SetData(&saved);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Wrong save? 1 <> 2 qid =1"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Wrong save? 3 <> 1 qid =12"), 1);
    QuestBase* first = Given(QuestListType::Quests, 1);
    EXPECT_EQ(first->m_Tasks[0]->GetProgress(), 1);
    EXPECT_TRUE(first->m_Tasks[1]->IsTaskActive()) << "a task the save lacks starts from 0";
    // The saved 1 and this power-up make 2 of 2, and the arena entry makes 1 of 1 for the task
    // that started from 0.
    PowerUp(m_Events, 1);
    m_Events.OnArenaEnter(&Profile());
    EXPECT_TRUE(first->IsQuestCompleted());
}

TEST_F(PlayerQuestsTest, ALevelQuestIsGivenToAHigherPlayerButUnlocksOnlyAtItsLevel)
{
    Start(LIST);
    // The level jumps past 5 before the listener exists, so unlocks counts what the restart and
    // level 8 cause, which has to be nothing.
    Profile().SetPlayerLevel(7);
    int unlocks = 0;
    m_Events.AddQuestUnlockListener(this, [&](QuestBase*, PlayerInfo*) { ++unlocks; });
    Restart();
    EXPECT_TRUE(Given(QuestListType::Quests, 3)) << "level 7 is at least 5";
    Profile().SetPlayerLevel(8);
    EXPECT_EQ(unlocks, 0);
    m_Events.RemoveQuestUnlockListener(this);
}

TEST_F(PlayerQuestsTest, AOneActionTaskThatNeverStartedIsNotCompleted)
{
    Start(R"({"Quests": {"1": {"id": 1, "playerLevel": 3, "tasks": [{"taskType": "LevelUp", "id": 1, "count": 2}]},
                         "2": {"id": 2, "tasks": [{"taskType": "CompleteTutorial", "id": 1}]}}})");
    // Level 2 meets the task's count but not the quest's playerLevel of 3, so the quest stays
    // ungiven and incomplete. Level 3 satisfies both at once.
    const QuestBase* waiting = QuestsManager::GetQuest(QuestListType::Quests, 1);
    EXPECT_FALSE(waiting->IsQuestCompleted()) << "not given, no bus";
    Profile().SetPlayerLevel(2);
    EXPECT_FALSE(waiting->IsQuestCompleted());
    Profile().SetPlayerLevel(3);
    EXPECT_TRUE(Given(QuestListType::Quests, 1)->IsQuestCompleted()) << "given at level 3, done at once";
    EXPECT_TRUE(Given(QuestListType::Quests, 2)->IsQuestCompleted()) << "the tutorial is not needed";
    Quests().ClaimQuest(QuestListType::Quests, 2);
    // The tutorial condition still holds after the claim, so the claimed state has to win over it.
    EXPECT_FALSE(Given(QuestListType::Quests, 2)->IsQuestCompleted());
}

} // namespace
