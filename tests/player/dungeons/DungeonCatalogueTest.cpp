/*
 * Reads a JSON list of dungeons, installs it as the static catalogue and checks what lookups then
 * return: defaults, scaled difficulties, links between levels, prices and the handling of bad
 * lists. The fixture class replaces the monster scaling rule first, then reads and installs the
 * list. Its destructor puts the rule back and resets the catalogue, because both are static and
 * would reach into later tests. The two converter tests at the end parse literal values and need
 * no catalogue.
 */
#include "player/dungeons/DropRules.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/dungeons/DungeonsReader.h"
#include "support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

// Parses the file anew on each call, so a test may edit its document without changing what another
// call returns.
Game::JsonValue ReadFixture(const std::string& name)
{
    std::ifstream file(std::string(ORV_PLAYER_FIXTURES) + "/" + name);
    return Game::JsonValue::parse(file);
}

/// Installs the fixture list with a scaling rule that multiplies the level, so that factors can be read back.
class DungeonCatalogueTest : public ::testing::Test
{
protected:
    // The current rule is saved in the initializer, before the body overwrites it. The replacement
    // has to be in place before the list is prepared, or the expected levels below would not hold.
    DungeonCatalogueTest() : m_Scale(DropRules::ScaleMonster)
    {
        // Adding 0.5 before the cut to int rounds to the nearest level: 3 times 1.5 is 4.5, plus
        // 0.5 is 5, where plain truncation would give 4.
        DropRules::ScaleMonster = [](const std::string&, float scale, int&, int& level)
        { level = static_cast<int>(static_cast<float>(level) * scale + 0.5f); };
        m_List = DungeonsReader::ReadList(ReadFixture("dungeons.json"));
        DungeonsManager::PrepareDungeons(*m_List.As<DungeonsMeta>());
    }
    ~DungeonCatalogueTest() override
    {
        DropRules::ScaleMonster = m_Scale;
        DungeonsManager::Reset();
    }

    // Looks the dungeon up again on each call, so it also finds the current one after a second
    // installation. The pointer is not checked: the installed list must hold this name.
    static Dungeon& Chapter1() { return *DungeonsManager::GetDungeonByName(DungeonType::Story, "Chapter 1"); }

    DropRules::ScaleMonsterRule m_Scale;
    // Kept after the installation so that a test can install the very same object again.
    Game::Network::ListObject m_List;
};

TEST_F(DungeonCatalogueTest, ReadsLevelsWavesAndTalksWithTheirDefaults)
{
    DungeonLevel& first = Chapter1().GetDungeonByDifficulty(Difficulty::Normal)->m_Levels[0];
    ASSERT_EQ(first.GetWavesCount(), 2);
    const auto& talks = first.m_DungeonWaves[0].m_Params.m_TalksBefore;
    // A failed ASSERT leaves the test here, before talks[1] could read past the end.
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[1].Talker, PrefabManager::CharacterName::Scira);
    EXPECT_EQ(talks[1].Message, "intro_2");
    EXPECT_EQ(talks[1].AnimId, 2);
    EXPECT_TRUE(first.m_DungeonWaves[1].m_Params.m_TalksBefore.empty());

    // A wave's own camera number wins; -1 (missing) falls back to the level's.
    EXPECT_EQ(first.GetCameraNumber(1), 5);
    // The getters count waves from 1 while m_DungeonWaves is indexed from 0, so wave 2 is
    // m_DungeonWaves[1].
    EXPECT_EQ(first.GetCameraNumber(2), 3);
    EXPECT_EQ(first.GetEnemyRespawn(2), 2);
    EXPECT_EQ(DungeonsManager::GetDungeonByName(DungeonType::Story, "Chapter 2")
                  ->GetDungeonByDifficulty(Difficulty::Normal)
                  ->m_Levels[0]
                  .m_CameraNumber,
              0);

    const DungeonMonster& imp = first.m_DungeonWaves[0].m_DungeonMonsters[0];
    EXPECT_EQ(imp.m_Count, 1);
    EXPECT_EQ(imp.m_Quality, 0);
    EXPECT_EQ(first.m_DungeonWaves[1].m_DungeonMonsters[0].m_Quality, 2);
    EXPECT_FLOAT_EQ(first.m_DungeonWaves[1].m_DungeonMonsters[0].m_BossScale, 1.5f);

    // Entries without a kind and Event entries are not part of the table.
    const DungeonLevel& second = Chapter1().GetDungeonByDifficulty(Difficulty::Normal)->m_Levels[1];
    ASSERT_TRUE(second.m_Drop);
    ASSERT_EQ(second.m_Drop->m_AllDrop.size(), 1u);
    EXPECT_FLOAT_EQ(second.m_Drop->m_AllDrop[0]->m_Chance, 1.0f);
}

TEST_F(DungeonCatalogueTest, HardIsMadeOfScaledCopiesOfNormal)
{
    const auto& hard = Chapter1().GetDungeonByDifficulty(Difficulty::Hard)->m_Levels;
    ASSERT_EQ(hard.size(), 2u);
    EXPECT_EQ(hard[0].m_LevelName, "1-1");
    // The experience factor 2 scales both the experience and the enemies, not the difficulty factor 1.5.
    EXPECT_EQ(hard[0].m_WinExperience, 30);
    // With the factor 2, the 30 and 42 stand for 15 and 21 in Normal, and the monster of level 4
    // becomes 4 * 2 = 8.
    EXPECT_EQ(hard[1].m_WinExperience, 42);
    EXPECT_EQ(hard[0].m_DungeonWaves[0].m_DungeonMonsters[0].m_Level, 8);
    // A copy loses the talks that Normal's first wave has but keeps that wave's camera number. The
    // drop table of the second level is not carried over either.
    EXPECT_TRUE(hard[0].m_DungeonWaves[0].m_Params.m_TalksBefore.empty());
    EXPECT_EQ(hard[0].m_DungeonWaves[0].m_Params.m_CameraNumber, 5);
    EXPECT_FALSE(hard[1].m_Drop);
    EXPECT_EQ(hard[1].m_LevelOrder, 2);
    // The links are compared by address: a copy has to point at its neighbour in the Hard list,
    // not at the Normal level it was made from, and the chain ends with null at both ends of the
    // difficulty.
    EXPECT_EQ(hard[1].GetPreviousLevel(), &hard[0]);
    EXPECT_EQ(hard[1].GetNextLevel(), nullptr);
    EXPECT_EQ(hard[0].GetPreviousLevel(), nullptr);

    // Hell with a factor of 0 keeps what it lists; Normal with 0 keeps its enemies.
    const auto& hell = Chapter1().GetDungeonByDifficulty(Difficulty::Hell)->m_Levels;
    ASSERT_EQ(hell.size(), 1u);
    EXPECT_EQ(hell[0].m_LevelName, "hell-1");
    // Under the fixture's rule a factor of 0 would turn level 4 into 0 (0 + 0.5, cut to 0), so the
    // unchanged 4 shows that it was not applied.
    EXPECT_EQ(Chapter1()
                  .GetDungeonByDifficulty(Difficulty::Normal)
                  ->m_Levels[0]
                  .m_DungeonWaves[0]
                  .m_DungeonMonsters[0]
                  .m_Level,
              4);
    EXPECT_EQ(Chapter1().GetDungeonByDifficulty(Difficulty::Normal)->GetPreviousDifficulty(), nullptr);
    ASSERT_TRUE(Chapter1().m_AllLevelsTogether);
    // Two Normal levels, their two Hard copies and one Hell level make 5.
    EXPECT_EQ(Chapter1().m_AllLevelsTogether->size(), 5u);
}

TEST_F(DungeonCatalogueTest, EveryListIsPreparedAndOrdered)
{
    Dungeon* bonus = DungeonsManager::GetDungeonByNumber(DungeonType::Dungeon, 3);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->m_DungeonName, "Bonus C");
    EXPECT_EQ(bonus->m_DungeonType, DungeonType::Dungeon);
    EXPECT_EQ(bonus->m_DungeonOrder, 3);
    EXPECT_EQ(bonus->GetNextDungeon(), nullptr);
    EXPECT_EQ(bonus->GetPreviousDungeon()->m_DungeonName, "Bonus B");

    // A bonus dungeon's level knows its dungeon and is rescaled in place.
    Dungeon* scaled = DungeonsManager::GetDungeonByName(DungeonType::Dungeon, "Bonus B");
    DungeonLevel* level = scaled->GetTheLastLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetDungeon(), scaled);
    EXPECT_EQ(level->m_DungeonWaves[0].m_DungeonMonsters[0].m_Level, 4);
    ASSERT_TRUE(scaled->m_AllLevelsTogether);
    EXPECT_EQ(scaled->m_EventName, "Weekend");

    // Names are matched with their case, and a name that is not found gives null instead of an
    // exception.
    EXPECT_EQ(DungeonsManager::GetDungeonByName(DungeonType::Story, "chapter 1"), nullptr);
    EXPECT_EQ(DungeonsManager::GetDungeonByName(DungeonType::Story, "Chapter 9"), nullptr);
}

TEST_F(DungeonCatalogueTest, PricesAndChallengesFollowTheRules)
{
    // at(0) throws on an empty price, so the tutorial's 0 further down is an entry with the amount
    // 0 and not a missing entry.
    const auto energy = [](const DungeonLevel& level) { return level.m_EnergyPrice().Resources().at(0).Amount(); };
    EXPECT_EQ(energy(Chapter1().GetDungeonByDifficulty(Difficulty::Normal)->m_Levels[0]), 10);
    // Here the difficulty factor does apply: 10 * 1.5 = 15.
    EXPECT_EQ(energy(Chapter1().GetDungeonByDifficulty(Difficulty::Hard)->m_Levels[0]), 15);
    EXPECT_EQ(energy(Chapter1().GetDungeonByDifficulty(Difficulty::Hell)->m_Levels[0]), 20);
    ASSERT_NE(DungeonsManager::GetTutorialDungeon(), nullptr);
    const DungeonLevel* tutorial = DungeonsManager::GetTutorialDungeon()->GetTheLastLevel();
    EXPECT_TRUE(tutorial->IsTutorial());
    EXPECT_EQ(energy(*tutorial), 0);
    EXPECT_EQ(
        Chapter1().GetDungeonByDifficulty(Difficulty::Normal)->m_Levels[0].GetNextLevelPrice()->Resources()[0].Amount(),
        10);

    // Player level 0 still gets the first entry and 50 gets z3. The result is dereferenced at
    // once, so a null for either would break the test.
    for (const auto& [playerLevel, name] : std::vector<std::pair<int, std::string>>{{0, "z1"}, {2, "z2"}, {50, "z3"}})
        EXPECT_EQ(DungeonsManager::GetZuzuByPlayerLevel(playerLevel)->m_LevelName, name) << playerLevel;
}

TEST_F(DungeonCatalogueTest, ReinstallingTheSameListChangesNoEnemy)
{
    // The constructor has already installed this object once. Scaling the scaled enemies again
    // would give 8 * 2 = 16, so Hard has to start from Normal's 4 each time.
    DungeonsManager::PrepareDungeons(*m_List.As<DungeonsMeta>());
    EXPECT_EQ(
        Chapter1().GetDungeonByDifficulty(Difficulty::Hard)->m_Levels[0].m_DungeonWaves[0].m_DungeonMonsters[0].m_Level,
        8);
    EXPECT_EQ(DungeonsManager::GetDungeonByName(DungeonType::Dungeon, "Bonus B")
                  ->GetTheLastLevel()
                  ->m_DungeonWaves[0]
                  .m_DungeonMonsters[0]
                  .m_Level,
              4);
}

TEST_F(DungeonCatalogueTest, AMissingOrBrokenListLeavesTheCatalogue)
{
    LogCapture log;
    // An empty meta object is ignored: the dungeons installed by the constructor can still be
    // found.
    DungeonsManager::PrepareDungeons(DungeonsMeta{});
    EXPECT_NE(DungeonsManager::GetDungeonByName(DungeonType::Story, "Chapter 1"), nullptr);

    Game::JsonValue broken = ReadFixture("dungeons.json");
    // Text in a numeric field makes ReadList throw, as does a Zuzu difficulty without its drop
    // part below.
    broken["story"][0]["dungeonDifficulty"][0]["levels"][0]["experience"] = "many";
    EXPECT_ANY_THROW(DungeonsReader::ReadList(broken));
    broken = ReadFixture("dungeons.json");
    broken["zuzu"][0]["dungeonDifficulty"][0].erase("drop");
    EXPECT_ANY_THROW(DungeonsReader::ReadList(broken));
    // The broken document is wrapped directly and so bypasses ReadList. PrepareDungeons must let
    // no exception out and must keep the old catalogue whole, tutorial and both Zuzu dungeons
    // included.
    DungeonsManager::PrepareDungeons(DungeonsMeta{std::make_shared<const Game::JsonValue>(broken)});
    EXPECT_NE(DungeonsManager::GetTutorialDungeon(), nullptr);
    EXPECT_EQ(DungeonsManager::GetAllDungeonsByType(DungeonType::Zuzu).size(), 2u);
}

TEST(TalkConverterTest, ReadsLinesAndSkipsMalformedPieces)
{
    using Game::Utils::Json::Converters::TalkConverter;
    LogCapture log;
    const TalkConverter talks;
    EXPECT_TRUE(talks.ReadJson(Game::JsonValue("")).empty());
    // A null value reads as no lines, not as an error.
    EXPECT_TRUE(talks.ReadJson(Game::JsonValue()).empty());
    const auto one = talks.ReadJson(Game::JsonValue("Vize:hello:1"));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].AnimId, 1);
    // The first piece has two parts instead of three, so it is logged and skipped. The second has
    // three parts but an unknown talker, so it is kept and spoken by Vize.
    const auto mixed = talks.ReadJson(Game::JsonValue("Baron:a,Nobody:b:3"));
    ASSERT_EQ(mixed.size(), 1u);
    EXPECT_EQ(mixed[0].Talker, PrefabManager::CharacterName::Vize);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "keyValue.Length = 2"), 1);
    // Three parts with an animation that is no number are not skipped like a short piece: the
    // whole read throws.
    EXPECT_ANY_THROW(talks.ReadJson(Game::JsonValue("Vize:a:x")));
}

TEST(DropConverterTest, RuneEntriesFillOnlyMissingTables)
{
    const auto entries = Game::Utils::Json::Converters::DropConverter::ReadJson(Game::JsonValue::parse(R"([
        {"dropType": "Rune", "weight": 10, "gradeProbability": "0,50,50,0,0,0", "runeType": "Vampire"},
        {"dropType": "Rune", "gradeProbability": ""},
        {"dropType": "Unknown"}
    ])"));
    ASSERT_EQ(entries.size(), 3u);
    // The cast is unchecked and relies on the entry's dropType being Rune.
    const auto& rune = static_cast<const DropRune&>(*entries[0]);
    EXPECT_EQ(rune.m_GradeProbability, (std::vector<float>{0, 50, 50, 0, 0, 0}));
    // The entry lists no quality table, so it gets five zeros, while the grade table it does list
    // stays as read.
    EXPECT_EQ(rune.m_QualityProbability, std::vector<float>(5, 0.0f));
    EXPECT_EQ(rune.m_RuneType, 7);
    const auto& empty = static_cast<const DropRune&>(*entries[1]);
    EXPECT_TRUE(empty.m_GradeProbability.empty());
    // A weight that is not listed reads as -1, which keeps it apart from a listed 0.
    EXPECT_FLOAT_EQ(empty.m_Weight, -1.0f);
    // A name that is no kind reads as a resource entry.
    EXPECT_EQ(entries[2]->m_DropType, DropType::Resource);
}

} // namespace
