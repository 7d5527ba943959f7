/*
 * Checks how drop tables turn weights into chances and how SavedDropChances steers the draws over
 * time. CalculateChances works out each entry's share; CalculateLevelDrop then draws against those
 * shares and the profile's saved memories, which pull long runs towards the nominal rates. The
 * memories belong to the profile, so levels share them, while the loot sits behind the static
 * DungeonLevel::m_LevelDrop and is cleared between direct uses. Later tests cover the save form of
 * the memories and the events raised when they change.
 */
#include "engine/core/Random.h"
#include "foundation/events/EventManager.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/DropRules.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/SavedDropChances.h"
#include "player/profile/IPlayerHost.h"
#include "player/profile/SaveData.h"
#include "support/LogCapture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

// Builds the subclass that fits the type, which the static casts in the tests below rely on, and
// calls Init once type and weight are set.
std::shared_ptr<Drop> Entry(DropType type, float weight)
{
    std::shared_ptr<Drop> drop;
    if (type == DropType::Monster)
        drop = std::make_shared<DropMonster>();
    else if (type == DropType::Rune)
        drop = std::make_shared<DropRune>();
    else
        drop = std::make_shared<DropResource>();
    drop->m_DropType = type;
    drop->m_Weight = weight;
    drop->Init();
    return drop;
}

TEST(DropTableTest, WeightsBecomeChances)
{
    struct Case
    {
        std::vector<float> weights;
        std::vector<float> chances;
    };
    // Positive weights share their sum: 30 and 10 give 30/40 and 10/40. With a rest entry they
    // count as percent, and the rest takes 100 - 40 = 60. A weight of -1 means always given, stays
    // out of the sum, and shows up as -1/40 = -0.025.
    const std::vector<Case> cases = {
        {{30, 10}, {0.75f, 0.25f}},
        {{30, 10, -100}, {0.3f, 0.1f, 0.6f}},
        {{30, 10, -1}, {0.75f, 0.25f, -0.025f}},
        // The last entry below -50 is the rest; the other stays always given with chance 0.
        {{-60, -70}, {0.0f, 1.0f}},
        // No drawn entry and no rest: nothing, rather than an undefined chance.
        {{0, -1}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        DropInLevel table;
        for (float weight : c.weights)
            table.m_AllDrop.push_back(Entry(DropType::Resource, weight));
        table.CalculateChances();
        for (std::size_t i = 0; i < c.chances.size(); ++i)
        {
            EXPECT_NEAR(table.m_AllDrop[i]->m_Chance, c.chances[i], 1e-6f) << c.weights.size() << " entry " << i;
            EXPECT_TRUE(std::isfinite(table.m_AllDrop[i]->m_Chance));
        }
    }
}

class TestHost : public IPlayerHost
{
};

/// A profile and one level whose table the test fills.
class LevelDropTest : public ::testing::Test
{
protected:
    LevelDropTest()
    {
        auto meta = std::make_shared<BasicParamsMeta>();
        meta->m_GameConstants.m_DefeatExpScale = 0.3f;
        meta->m_GameConstants.m_ArenaWinPoints = 7;
        meta->m_GameConstants.m_ArenaLosePoints = 2;
        BasicParams::InitParams(meta);
        // The fixed seed makes the draws repeat from run to run.
        Engine::Random::Seed(7);
        m_Level.m_Drop = std::make_shared<DropInLevel>();
        m_Level.m_LevelOrder = 1;
    }
    ~LevelDropTest() override { BasicParams::InitParams(std::make_shared<BasicParamsMeta>()); }

    // A new entry changes the shares of the others, so the chances are worked out again after each
    // insertion. The returned reference stays valid because the table shares ownership.
    Drop& Add(std::shared_ptr<Drop> drop)
    {
        m_Level.m_Drop->m_AllDrop.push_back(drop);
        m_Level.m_Drop->CalculateChances();
        return *drop;
    }
    static std::shared_ptr<DropResource> Resource(float weight, int min, int max, float average = 10.0f)
    {
        auto drop = std::static_pointer_cast<DropResource>(Entry(DropType::Resource, weight));
        drop->m_Min = min;
        drop->m_Max = max;
        drop->m_Average = average;
        return drop;
    }
    SavedDropChances& Chances() { return m_Profile.GetSavedDropChances(); }

    Game::Main::EventManager m_Events;
    TestHost m_Host;
    // Built from the two members above, which must be declared first so that they exist before the
    // profile and outlive it.
    PlayerInfo m_Profile{m_Events, m_Host};
    DungeonLevel m_Level;
};

TEST_F(LevelDropTest, DrawnRatesFollowTheWeights)
{
    // Each kind has its own memory, which pulls its long-run rate to the nominal chance.
    auto monster = std::static_pointer_cast<DropMonster>(Entry(DropType::Monster, 30));
    monster->m_MonsterName = "A";
    Add(monster);
    Add(Entry(DropType::Rune, 10));
    int monsters = 0;
    constexpr int WINS = 4000;
    for (int i = 0; i < WINS; ++i)
        monsters += m_Level.CalculateLevelDrop(m_Profile).m_Monster ? 1 : 0;
    // 0.75 is 30/40. Independent draws would scatter by about 0.007 over 4000 wins, so a tolerance
    // of 0.01 is tight without the memory.
    EXPECT_NEAR(static_cast<double>(monsters) / WINS, 0.75, 0.01);
    EXPECT_LT(std::abs(Chances().GetMonsterChance()), 2.0f);
    EXPECT_LT(std::abs(Chances().GetRuneChance()), 2.0f);
}

TEST_F(LevelDropTest, RatesStillFollowTheWeightsAfterALevelWithACertainMonster)
{
    // A level that always gives its monster shares the profile's memories with every other level.
    DungeonLevel certain;
    certain.m_Drop = std::make_shared<DropInLevel>();
    certain.m_LevelOrder = 2;
    certain.m_Drop->m_AllDrop.push_back(Entry(DropType::Monster, -1));
    certain.m_Drop->m_AllDrop.push_back(Entry(DropType::Rune, -1));
    certain.m_Drop->CalculateChances();
    // If certain gifts were charged to the memory, 200 of them would leave a debt that distorts
    // the draws that follow.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(certain.CalculateLevelDrop(m_Profile).m_Monster);

    Add(Entry(DropType::Monster, 30));
    Add(Entry(DropType::Rune, 10));
    int monsters = 0;
    constexpr int WINS = 4000;
    for (int i = 0; i < WINS; ++i)
        monsters += m_Level.CalculateLevelDrop(m_Profile).m_Monster ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(monsters) / WINS, 0.75, 0.01);
}

TEST_F(LevelDropTest, AlwaysGivenEntriesLeaveTheSharedMemoriesAlone)
{
    Add(Entry(DropType::Monster, -1));
    Add(Entry(DropType::Rune, -1));
    // Weight 0 and average 0 are the values that could lead to a division by zero; the finite
    // check below covers them.
    Add(Resource(0, 5, 6, 0.0f));
    for (int i = 0; i < 50; ++i)
    {
        const LevelDrop& loot = m_Level.CalculateLevelDrop(m_Profile);
        EXPECT_TRUE(loot.m_Monster);
    }
    EXPECT_FLOAT_EQ(Chances().GetMonsterChance(), 0.0f);
    EXPECT_FLOAT_EQ(Chances().GetRuneChance(), 0.0f);
    for (auto& entry : m_Level.m_Drop->m_AllDrop)
        EXPECT_TRUE(std::isfinite(entry->m_FinalChanceWithSavedValues));
    // The always-given monster is handed out on a loss too.
    EXPECT_TRUE(m_Level.GiveSmallDropBecauseOfDefeat(m_Profile).m_Monster);
}

TEST_F(LevelDropTest, VictoryResourcesUseAndSpendTheMemory)
{
    auto drop = Resource(-1, 10, 20);
    Chances().AddResourcesChance(ResourceType::Magic, 15.5f);
    m_Level.AddDrop(*drop, Chances(), 0, false);
    EXPECT_EQ(DungeonLevel::m_LevelDrop().m_Resources[0], 20);
    // The 20 given costs 19.999, just under the maximum, so 15.5 becomes -4.499, stored as -4499
    // thousandths.
    EXPECT_EQ(Chances().ResourcesChances()[0], 15500 - 19999);

    DungeonLevel::m_LevelDrop().ClearDrop();
    // Subtracting the present value sets the memory to -12 whatever it was before; such a debt
    // brings the amount down to the minimum, 10.
    Chances().AddResourcesChance(ResourceType::Magic, -12.0f - Chances().GetDropChance(ResourceType::Magic));
    m_Level.AddDrop(*drop, Chances(), 0, false);
    EXPECT_EQ(DungeonLevel::m_LevelDrop().m_Resources[0], 10);
}

TEST_F(LevelDropTest, DefeatResourcesAreScaledAndForgetNothing)
{
    Add(Resource(-1, 10, 20));
    // The sole drawn entry, so its chance is 1. If a loss gave it, Magic would reach 300 even
    // after scaling, and the upper bound of 5 would fail.
    Add(Resource(50, 1000, 1001));
    for (int i = 0; i < 40; ++i)
    {
        const int magic = m_Level.GiveSmallDropBecauseOfDefeat(m_Profile).m_Resources[0];
        // The scale is 0.3: 10 gives 3, and a value below 20 stays below 6, so 5 at most once the
        // fraction is dropped.
        EXPECT_GE(magic, 3);
        EXPECT_LE(magic, 5);
    }
    EXPECT_EQ(Chances().ResourcesChances()[0], 0);
}

TEST_F(LevelDropTest, ArenaDropAndAnalyticsEntry)
{
    LevelDrop& loot = DungeonLevel::m_LevelDrop();
    // Each call sets the arena points afresh: 7, 2 and 0, not a running total.
    EXPECT_EQ(loot.MakeDropForArena(MatchResult::Victory).m_Resources[22], 7);
    EXPECT_EQ(loot.MakeDropForArena(MatchResult::Defeat).m_Resources[22], 2);
    EXPECT_EQ(loot.MakeDropForArena(MatchResult::None).m_Resources[22], 0);

    loot.ClearDrop();
    loot.m_Resources[0] = 150;
    loot.m_Resources[3] = 40;
    Game::JsonValue parameters = Game::JsonValue::object();
    loot.AddDropForAnalytics(parameters);
    // Magic at index 0 is left out of the report, as are the 5 Gems at index 1 below.
    EXPECT_EQ(parameters, Game::JsonValue::parse(R"({"Experience": 40})"));
    loot.ClearDrop();
    loot.m_Resources[1] = 5;
    parameters = Game::JsonValue::object();
    loot.AddDropForAnalytics(parameters);
    EXPECT_TRUE(parameters.empty());
}

TEST_F(LevelDropTest, RememberingDrawKeepsItsTotalAndPicksOnlyListedEntries)
{
    // Braces zero the memory. Each draw adds the nominal chances and takes 100 from the entry
    // picked; as the nominals sum to 100, the total stays near 0.
    std::array<float, 6> memory{};
    const std::array<float, 6> nominal{60, 30, 10, 0, 0, 0};
    std::array<int, 6> picks{};
    for (int i = 0; i < 3000; ++i)
        ++picks[static_cast<std::size_t>(SavedDropChances::GetRandomValue(nominal, memory))];
    EXPECT_NEAR(picks[0] / 3000.0, 0.6, 0.03);
    EXPECT_NEAR(picks[2] / 3000.0, 0.1, 0.02);
    EXPECT_EQ(picks[3] + picks[4] + picks[5], 0);
    float sum = 0.0f;
    for (float m : memory)
        sum += m;
    EXPECT_NEAR(sum, 0.0f, 0.1f);

    // An empty table always chooses the first grade.
    EXPECT_EQ(Chances().GetRandomRuneGrade({}), 1);
    // The pick costs 100 here too, though the empty table adds nothing back.
    EXPECT_FLOAT_EQ(Chances().RuneGradeChances()[0], -100.0f);
}

TEST_F(LevelDropTest, RuneUpgradesRememberOnlyBetweenTheBounds)
{
    int raised = 0;
    m_Events.AddRuneUpgradeChancesChangedListener(this, [&](std::span<const float>) { ++raised; });
    // 0.005 fails and 99 succeeds without touching the memory, so no event is raised.
    EXPECT_FALSE(Chances().IsRuneUpgradeSucceeded(0.005f, 2));
    EXPECT_TRUE(Chances().IsRuneUpgradeSucceeded(99.0f, 2));
    EXPECT_EQ(raised, 0);
    const bool succeeded = Chances().IsRuneUpgradeSucceeded(30.0f, 2);
    // Success leaves 30 - 100 = -70; failure leaves 30 in favour of the next try. Argument 2 maps
    // to index 1.
    EXPECT_FLOAT_EQ(Chances().RuneUpgradeChances()[1], succeeded ? -70.0f : 30.0f);
    EXPECT_EQ(raised, 1);
    m_Events.RemoveRuneUpgradeChancesChangedListener(this);
}

TEST_F(LevelDropTest, ResourceMemoryCountsWholeThousandths)
{
    // 0.0004 is less than one thousandth, so nothing is stored.
    Chances().AddResourcesChance(ResourceType::Gems, 0.0004f);
    EXPECT_EQ(Chances().ResourcesChances()[1], 0);
    Chances().AddResourcesChance(ResourceType::Gems, 2.5f);
    EXPECT_EQ(Chances().ResourcesChances()[1], 2500);
    EXPECT_FLOAT_EQ(Chances().GetDropChance(ResourceType::Gems), 2.5f);
}

TEST(SavedDropChancesTest, SaveFormRoundTripsAndPadsDamagedArrays)
{
    SavedDropChances chances;
    chances.AddMonsterChance(0.25f);
    chances.AddResourcesChance(ResourceType::Energy, 3.0f);
    chances.GetRandomSummon(std::array<float, 6>{50, 50, 0, 0, 0, 0});
    const Game::JsonValue saved = chances.ToJson();
    // Sorted keys would put MonsterChance first, as capitals come before small letters, so this
    // pins the order of writing.
    EXPECT_EQ(saved.begin().key(), "summonChances");
    EXPECT_EQ(SavedDropChances::FromJson(saved).ToJson(), saved);

    // Missing elements, null and a string read as 0 rather than throwing: a damaged save keeps
    // what can still be read, such as the 2 and the 5.
    const SavedDropChances damaged = SavedDropChances::FromJson(Game::JsonValue::parse(
        R"({"summonChances": [1, 2], "MonsterChance": null, "RuneChance": "x", "ResourcesChances": [5]})"));
    EXPECT_EQ(damaged.SummonChances(1).size(), 6u);
    EXPECT_FLOAT_EQ(damaged.SummonChances(1)[1], 2.0f);
    EXPECT_FLOAT_EQ(damaged.SummonChances(1)[5], 0.0f);
    EXPECT_FLOAT_EQ(damaged.GetMonsterChance(), 0.0f);
    EXPECT_FLOAT_EQ(damaged.GetRuneChance(), 0.0f);
    EXPECT_EQ(damaged.ResourcesChances()[0], 5);
    EXPECT_EQ(damaged.ResourcesChances().size(), static_cast<std::size_t>(RESOURCE_KINDS));
}

TEST_F(LevelDropTest, TheProfileSavesAndLoadsItsChances)
{
    Chances().AddRuneChance(0.5f);
    auto save = m_Profile.GetSaveData();
    ASSERT_TRUE(save);
    Game::Main::EventManager otherEvents;
    TestHost otherHost;
    PlayerInfo other(otherEvents, otherHost);
    other.SetData(*save);
    EXPECT_FLOAT_EQ(other.GetSavedDropChances().GetRuneChance(), 0.5f);
    float announced = 0.0f;
    otherEvents.AddRuneChanceChangedListener(this, [&](float value) { announced = value; });
    other.GetSavedDropChances().AddRuneChance(0.25f);
    // The event carries the new total, 0.5 + 0.25, and arrives on the second profile's own
    // manager.
    EXPECT_FLOAT_EQ(announced, 0.75f);
    otherEvents.RemoveRuneChanceChangedListener(this);
}

} // namespace
