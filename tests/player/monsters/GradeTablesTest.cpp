/*
 * Checks the tables that MonstersManager builds from the grades list: stats by grade and level,
 * experience curves, prices, scaling and the sharing of experience over a team. The fixture tests
 * install the lists, ask the manager for values and compare them with figures worked out by hand.
 * The remaining tests read and write GradesMeta directly, then install changed lists to see which
 * are refused and what survives. The tables are static, so a test that installs them has to reset
 * them at its end.
 */
#include "player/CollectionLists.h"
#include "player/balance/BasicParams.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MyMonster.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using Game::JsonValue;
using Game::Models::GradesMeta;

namespace
{

class GradeTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallCollectionLists(); }
    void TearDown() override { MonstersManager::Reset(); }
};

TEST_F(GradeTablesTest, StatBudgetSplitsInThirdsAndEachGradeDividesTheOneAbove)
{
    // Fixes the role to HP and the natural grade to 1, so the checks below vary only the
    // characteristic, grade and level.
    const auto ch = [](Characteristic c, int grade, int level)
    { return MonstersManager::GetMonsterCharacteristics(c, MobType::HP, grade, level, 1); };
    const Grades& grades = *MonstersManager::GetGrades();
    EXPECT_EQ(grades.FindStats(6, 1)->m_MaxScores, 330);
    EXPECT_EQ(grades.FindStats(6, 1)->m_MinScores, 165);
    // Hitpoints, attack and defense get a third of the budget each. At level 40 that is 330 / 3 =
    // 110 points, giving 550 hitpoints (5 a point) and 22 attack (0.2 a point). Level 1 has 165 /
    // 3 = 55 points, giving 275, 11 and, at 0.3 a point, 16.5 defense.
    EXPECT_FLOAT_EQ(ch(Characteristic::Hitpoints, 6, 40), 550.0f);
    EXPECT_FLOAT_EQ(ch(Characteristic::Hitpoints, 6, 1), 275.0f);
    EXPECT_FLOAT_EQ(ch(Characteristic::Attack, 6, 40), 22.0f);
    EXPECT_FLOAT_EQ(ch(Characteristic::Attack, 6, 1), 11.0f);
    EXPECT_FLOAT_EQ(ch(Characteristic::Defense, 6, 1), 16.5f);
    // Fixed stats hold at every level; grade 5 is grade 6 over nextPrev 1.25.
    EXPECT_FLOAT_EQ(ch(Characteristic::Speed, 3, 7), 100.0f);
    // Level 35 carries the full budget of grade 5 as level 40 does for grade 6, so the two compare
    // directly: 550 / 1.25 = 440, and for the scores 330 / 1.25 = 264.
    EXPECT_FLOAT_EQ(ch(Characteristic::Hitpoints, 5, 35), 440.0f);
    EXPECT_EQ(grades.FindStats(5, 1)->m_MaxScores, 264);
    // Natural grade 3 has no table below grade 3.
    EXPECT_EQ(grades.FindStats(2, 3), nullptr);
    // Where there is no table the characteristic is 0, so a caller gets a number and not an error.
    EXPECT_EQ(MonstersManager::GetMonsterCharacteristics(Characteristic::Attack, MobType::HP, 2, 1, 3), 0.0f);
}

TEST_F(GradeTablesTest, ExperienceCurvesAndRewards)
{
    // The curve is 100 x e^(0.1 x level), rounded: level 1 gives 110.5 and so 111, level 10 gives
    // 271.8 and so 272, level 20 gives 738.9 and so 739.
    EXPECT_EQ(MonstersManager::GetExpForTheNextLevel(1, 1), 111);
    EXPECT_EQ(MonstersManager::GetExpForTheNextLevel(1, 10), 272);
    EXPECT_EQ(MonstersManager::GetExpForTheNextLevel(1, 20), 739);
    // Player curve: es_player 2 x 100 x e^0.1.
    EXPECT_EQ(MonstersManager::GetExpForThePlayerNextLevel(1), 221);
    // Grade 2: 100..500 over 21 levels, at 11 the middle, times es_powerup 1.5.
    EXPECT_EQ(MonstersManager::GetExpForMonsterAsMaterial(2, 11), 450);
    const std::pair<int, int> wave[] = {{1, 1}, {2, 21}};
    EXPECT_EQ(MonstersManager::GetExpForMonstersWave(wave, KillMode::Idle), 45); // (10 + 80) x 0.5
    // Of the 125 seconds, 120 make the two matches and the last 5 earn nothing. Starting killed at
    // -1 makes the range check below fail unless the call writes it.
    int killed = -1;
    // Two whole matches of 60 s.
    EXPECT_EQ(MonstersManager::GetExpForOffline(125, killed), BasicParams::Tutorial().m_ExperienceForBattles * 2);
    EXPECT_GE(killed, 6);
    EXPECT_LE(killed, 8);
}

TEST_F(GradeTablesTest, PricesComeFromTheMaterialsGradeAndTheKindsAwakeningRow)
{
    ASSERT_NE(MonstersManager::GetPowerUpPrice(4, 2), nullptr);
    EXPECT_EQ(MonstersManager::GetPowerUpPrice(4, 2)->Resources().at(0).Amount(), 400);
    EXPECT_EQ(MonstersManager::GetEvolvePrice(3)->Resources().at(0).Amount(), 3000);
    // A grade outside the tables gives a null price, so callers have to check the pointer before
    // reading amounts.
    EXPECT_EQ(MonstersManager::GetPowerUpPrice(7, 2), nullptr);
    EXPECT_EQ(MonstersManager::GetEvolvePrice(9), nullptr);

    // Water stones for a Water kind, then Elem_Magic; the second row leaves Magic stones out.
    const Price* knight = MonstersManager::GetAwakePrice(*MonstersManager::GetMonsterByName("Knight_Fire"));
    // Knight_Fire is a Water kind in spite of its name: the stones follow the element given in the
    // list, not the name's ending.
    ASSERT_NE(knight, nullptr);
    ASSERT_EQ(knight->Resources().size(), 2u);
    EXPECT_EQ(knight->Resources()[0].m_Type, ResourceType::Elem_Water);
    EXPECT_EQ(knight->Resources()[0].Amount(), 30);
    EXPECT_EQ(knight->Resources()[1].m_Type, ResourceType::Elem_Magic);
    const Price* guide = MonstersManager::GetAwakePrice(*MonstersManager::GetMonsterByName("Guide_Tut"));
    ASSERT_EQ(guide->Resources().size(), 1u);
    EXPECT_EQ(guide->Resources()[0].m_Type, ResourceType::Elem_Light);
    EXPECT_EQ(guide->Resources()[0].Amount(), 20);
}

TEST_F(GradeTablesTest, SharedExperienceGivesTheRoundingToTheFirstSlot)
{
    struct Case
    {
        std::vector<int> slots;
        int exp;
        std::vector<int> gains;
    };
    // Each share is rounded and the first filled slot takes what is left. 100 over three is 33
    // each, so slot 0 gets 100 - 2 x 33 = 34. 10 over four is 2.5, rounded to 3, so slot 0 gets
    // only 10 - 3 x 3 = 1.
    const Case cases[] = {{{0, 2, 4}, 100, {34, 0, 33, 0, 33}}, {{0, 1, 2, 3}, 10, {1, 3, 3, 3, 0}}};
    for (const Case& c : cases)
    {
        // Slots without a monster stay null; sharing skips them and their gain stays 0.
        std::array<MyMonster*, 5> team{};
        for (int slot : c.slots)
            team[static_cast<std::size_t>(slot)] =
                MyMonster::CreateMonster("Boss_Fire", 4, 1, GeneralQuality::Common, 0, nullptr);
        std::array<int, 5> gains{};
        MonstersManager::ShareExpAmongMonsters(team, c.exp, gains);
        EXPECT_EQ(std::vector<int>(gains.begin(), gains.end()), c.gains);
        for (std::size_t i = 0; i < team.size(); ++i)
            if (team[i])
            {
                // A new monster has no experience yet, so its total after sharing equals the
                // reported gain.
                EXPECT_EQ(team[i]->GetExperience(), gains[i]);
                // Monsters from CreateMonster are handed back through ReturnClass and not deleted.
                team[i]->ReturnClass();
            }
    }
}

TEST_F(GradeTablesTest, ScalingByOneKeepsGradeAndLevelAndBigScalesClimbGrades)
{
    for (int level : {1, 7, 25})
    {
        int grade = 0, finalLevel = 0;
        MonstersManager::CalculateScaledMonsterParams(3, level, 2, 1.0f, grade, finalLevel);
        EXPECT_EQ(grade, 3);
        EXPECT_EQ(finalLevel, level);
    }
    int grade = 0, level = 0;
    // Three times the strength of grade 3 at level 25 does not fit into that grade, so the result
    // has to move up to a higher one.
    MonstersManager::CalculateScaledMonsterParams(3, 25, 2, 3.0f, grade, level);
    EXPECT_GT(grade, 3);
}

TEST(GradesList, ReaderKeepsOrderReplacesRepeatsAndRefusesWrongKinds)
{
    const auto meta = GradesMeta::Read(JsonValue::parse(R"({
        "koeffs": {"HP": {"Hitpoints": 5, "Hitpoint": 7}, "Dragon": {"Speed": 1}},
        "levels": {"2": {"maxLevel": 30}, "1": {"maxLevel": 20, "awake": []}}})"));
    // Hitpoint and Hitpoints name the same characteristic, and the later entry replaces the
    // earlier: 7, not 5. The role Dragon is not known, and its entry is found under None.
    EXPECT_EQ(meta->KoeffsInfo->GetKoeffs(MobType::HP)->GetValue(Characteristic::Hitpoints), 7);
    EXPECT_NE(meta->KoeffsInfo->GetKoeffs(MobType::None), nullptr);
    // Levels stay in document order, 2 before 1, while GetLevelInfo finds them by grade and not by
    // position.
    EXPECT_EQ(meta->LevelsInfo->Levels.front().first, 2);
    EXPECT_EQ(meta->LevelsInfo->GetLevelInfo(1)->MaxLevel, 20);
    // A missing awake field is told apart from an empty array.
    EXPECT_FALSE(meta->LevelsInfo->GetLevelInfo(2)->Awake.has_value());
    EXPECT_EQ(meta->GeneralInfo.HpKoef, 0);

    // In turn: a grade key that is no number, text for a number, a fraction for a whole number, an
    // object where an array belongs, and an array at the root.
    for (const char* bad : {R"({"levels": {"one": {}}})", R"({"general": {"hpKoef": "10"}})",
                            R"({"general": {"hpKoef": 1.5}})", R"({"levels": {"1": {"awake": {}}}})", "[]"})
        EXPECT_ANY_THROW(GradesMeta::Read(JsonValue::parse(bad))) << bad;

    // What is written reads back the same.
    const auto full = GradesMeta::Read(ReadFixture("grades.json"));
    EXPECT_EQ(GradesMeta::Read(full->Write())->Write(), full->Write());
}

TEST(GradesList, AnIncompleteListLeavesTheInstalledTablesAsTheyWere)
{
    LogCapture log;
    InstallCollectionLists();
    JsonValue list = ReadFixture("grades.json");
    // The 99 is a marker. If the list were applied in part before the missing Energy entry is
    // noticed, the check below would find 99 and not 15.
    list["levels"]["1"]["maxLevel"] = 99;
    list["koeffs"]["Boss"].erase("Energy");
    EXPECT_FALSE(MonstersManager::PrepareGrades(*GradesMeta::Read(list)));
    JsonValue zero = ReadFixture("grades.json");
    // This list is complete, but a grade with maxMin of zero is refused as well, again with
    // nothing installed.
    zero["levels"]["6"]["maxMin"] = 0;
    EXPECT_FALSE(MonstersManager::PrepareGrades(*GradesMeta::Read(zero)));
    EXPECT_EQ(MonstersManager::GetMaxLevelForGrade(1), 15);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "grade tables"), 2);

    // A grade without awakening rows keeps those of the previous install.
    JsonValue again = ReadFixture("grades.json");
    again["levels"]["3"]["awake"] = JsonValue::array();
    again["levels"]["3"]["evolve"] = 7;
    EXPECT_TRUE(MonstersManager::PrepareGrades(*GradesMeta::Read(again)));
    // The new evolve price of 7 shows that the list went in, so the awakening price of 30 can only
    // come from the earlier install.
    EXPECT_EQ(MonstersManager::GetEvolvePrice(3)->Resources()[0].Amount(), 7);
    EXPECT_EQ(
        MonstersManager::GetAwakePrice(*MonstersManager::GetMonsterByName("Knight_Fire"))->Resources()[0].Amount(), 30);
    // A plain TEST has no fixture to tear down, so the static tables are reset here.
    MonstersManager::Reset();
}

} // namespace
