/*
 * Checks the counters behind a profile: how bus events and direct calls raise them, under which
 * keys they are stored, and how other queries read them. Callers use long names such as
 * "PowerUps", while the stored object uses short keys such as "pup", so the cases look through
 * both. Dungeon progress, the arena streak and purchase limits are all derived from the same
 * object, which stays in place when a save is loaded.
 */
#include "player/ProfileFixture.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/GlobalStatistics.h"
#include "player/profile/IPurchaseLimits.h"
#include "player/profile/SaveData.h"
#include "support/LogCapture.h"

#include <nlohmann/json.hpp>

using Game::Main::GlobalStatistics;
using RT = ResourceType;

namespace
{

/// A limit of `count` purchases per window; the window changes whenever `changed` says so.
class TestLimits : public IPurchaseLimits
{
public:
    bool HasLimits() const override { return true; }
    // With the initial start of 1, an opening time of 0 already counts as a past window, whereas a
    // purchase stamped START stays within it. Raising m_WindowStart above START ends that window.
    bool WasTimeRangeChanged(std::int64_t openedAt) const override { return openedAt < m_WindowStart; }
    bool CanBuyMore(int windowCount) const override { return windowCount < m_Count; }

    std::int64_t m_WindowStart = 1;
    int m_Count = 2;
};

} // namespace

class StatisticsTest : public ProfileFixture
{
protected:
    GlobalStatistics& Stats() { return Profile().GetGlobalStatistics(); }
};

TEST_F(StatisticsTest, CountsFromTheBusUnderShortKeys)
{
    std::vector<std::pair<std::string, int>> heard;
    m_Events.AddStatChangedListener(this, Game::Main::EventManager::StatChanged1([&](const std::string& key, int value)
                                                                                 { heard.emplace_back(key, value); }));
    Profile().SetResources(RT::Magic, 70);
    Profile().SetResources(RT::Magic, 20);
    Profile().SetResources(RT::Energy, 30);
    Profile().SetResources(RT::Energy, 25);
    Stats().CountKill(1, 3, false);
    Stats().CountKill(1, 3, true);
    Stats().CountKill(0, 3, false);
    const auto& stat = *Stats().GetSaveData();
    EXPECT_EQ(stat["erm"], 70);
    // Energy goes from 30 to 25 and the drop of 5 is counted as a positive amount.
    EXPECT_EQ(stat["spe"], 5);
    // The three kills land in three different counters, so km stays 1.
    EXPECT_EQ(stat["km"], 1);
    EXPECT_EQ(stat["kme"], 1);
    EXPECT_EQ(stat["ikm"], 1);
    EXPECT_EQ(Stats().GetKilledMonsters(7), 1);
    EXPECT_EQ(heard.front(), std::make_pair(std::string("erm"), 70));
    m_Events.RemoveStatChangedListener(this);
}

TEST_F(StatisticsTest, UnknownNamesCountNothingAndReadZero)
{
    LogCapture log;
    EXPECT_EQ(Stats().IncParameter("NoSuchCounter", 3), 0);
    // The caller's default of 5 is not used for an unknown name. For a known counter that has no
    // value yet, such as PowerUps below, the default is returned.
    EXPECT_EQ(Stats().GetParameter("NoSuchCounter", 5), 0);
    Stats().CountSummoned(6);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "IncParameter> Key wasn't found: SummonedMonsters_6"), 1);
    // The total is raised even though the key for grade 6 does not exist.
    EXPECT_EQ(Stats().GetParameter("SummonedMonsters"), 1);
    EXPECT_EQ(Stats().GetParameter("PowerUps", 4), 4);
}

TEST_F(StatisticsTest, SummonsCountPerMonsterAndGrade)
{
    Game::Utils::Saves::MonsterSaveData record;
    record.Grade = 3;
    record.Level = 1;
    MyMonster* monster = MyMonster::CreateMonster(record, &Profile());
    ASSERT_TRUE(monster);
    // Even a monster of an unlisted kind carries its record's grade, whatever its pooled object held before.
    ASSERT_EQ(monster->GetGrade(), 3);
    const std::string grade = "3";
    // The same monster stands in the list twice and is counted twice: entries count, not distinct
    // monsters.
    m_Events.NewScrollMonsterWasSummoned({monster, monster}, nullptr);
    EXPECT_EQ(Stats().GetParameter("SummonedMonsters"), 2);
    EXPECT_EQ(Stats().GetParameter("SummonedMonsters_" + grade), 2);
    m_Events.MonsterEvolved(monster);
    EXPECT_EQ(Stats().GetParameter("EvolvedMonsters"), 1);
    EXPECT_EQ(Stats().GetParameter("EvolvedMonsters_" + grade), 1);
    monster->ReturnClass();
}

TEST_F(StatisticsTest, LevelResultsAreTheDungeonProgress)
{
    Stats().CountLevelResult("D", 1, 3, 0);
    Stats().CountLevelResult("D", 1, 3, 1);
    Stats().CountLevelResult("D", 1, 3, 0);
    // The key joins dungeon, the two numbers and the result. Result 0 is read back as completions
    // and 1 as losses.
    EXPECT_EQ((*Stats().GetSaveData())["D:1:3>0"], 2);
    EXPECT_EQ(Stats().GetDungeonCompeletionTime("D", 1, 3), 2);
    EXPECT_EQ(Stats().GetDungeonLoseTime("D", 1, 3), 1);
}

TEST_F(StatisticsTest, ArenaStreakStaysWithinTen)
{
    for (int i = 0; i < 11; ++i)
        m_Events.OnArenaOver(0, &Profile(), false, 60, 1.0f, false);
    EXPECT_EQ(Stats().GetArenaStreak(), 10);
    m_Events.OnArenaOver(1, &Profile(), false, 60, 1.0f, false);
    // The streak is limited when it is stored, not when read: after eleven results of 0 it is 10,
    // so one opposite result gives 9 and not 10. The plain counter still holds 11.
    EXPECT_EQ(Stats().GetArenaStreak(), 9);
    EXPECT_EQ((*Stats().GetSaveData())["ar>0"], 11);
    for (int i = 0; i < 25; ++i)
        m_Events.OnArenaOver(1, &Profile(), false, 60, 1.0f, false);
    // From 9, twenty-five steps down would reach -16; the lower limit holds it at -10.
    EXPECT_EQ(Stats().GetArenaStreak(), -10);
}

TEST_F(StatisticsTest, PurchaseLimitsOpenANewWindowWhenTheRangeChanges)
{
    TestLimits limits;
    EXPECT_TRUE(Stats().CanBuyMoreBundles("b", &limits));
    Stats().ProductWasBought("b", &limits);
    Stats().ProductWasBought("b", &limits);
    EXPECT_FALSE(Stats().CanBuyMoreBundles("b", &limits));
    EXPECT_EQ(Stats().GetParameter("Buy", "b"), 2);
    EXPECT_EQ(Stats().GetParameterPrivateLong("lmtpt", "b"), START);
    // The next period: the shown count is the new window's, before any check ran.
    limits.m_WindowStart = START + 1;
    EXPECT_EQ(Stats().GetPurchasesCountLimited("b", &limits), 0);
    EXPECT_TRUE(Stats().CanBuyMoreBundles("b", &limits));
    // The new window resets only the limited count; the total of purchases is kept.
    EXPECT_EQ(Stats().GetParameter("Buy", "b"), 2);
    EXPECT_TRUE(Stats().CanBuyMoreBundles("free", nullptr));
}

TEST_F(StatisticsTest, LoadingReplacesTheCountersInTheSameObject)
{
    const auto live = Stats().GetSaveData();
    const Game::JsonValue saved = Game::JsonValue::parse(R"({"pup":4,"buy":{"x":1}})");
    Stats().LoadStatistics(&saved);
    // Pointer equality matters, since save data handed out earlier must go on showing the current
    // counters.
    EXPECT_EQ(Stats().GetSaveData(), live);
    EXPECT_EQ(Stats().GetParameter("PowerUps"), 4);
    const Game::JsonValue notAnObject = Game::JsonValue::parse("[1]");
    Stats().LoadStatistics(&notAnObject);
    // Input that is not an object still replaces the counters, leaving none, instead of keeping
    // the previous ones.
    EXPECT_TRUE(live->empty());
}
