/*
 * Checks how won levels open the next ones and how fights are entered in the statistics. The
 * fixture reads the dungeons into the static DungeonsManager, and Win raises the match-over event
 * as a finished boss fight would. The profile counts the result in its global statistics, and the
 * questions about open levels, difficulties and the current place are then expected to follow from
 * these counts. The last test loads an old save and has the player level worked out from them
 * again.
 */
#include "player/ProfileFixture.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/dungeons/DungeonsReader.h"
#include "player/profile/GlobalStatistics.h"
#include "player/profile/SaveData.h"

#include <fstream>
#include <nlohmann/json.hpp>

using Game::JsonValue;

class ProgressTest : public ProfileFixture
{
protected:
    ProgressTest()
    {
        std::ifstream in(std::string(ORV_PLAYER_FIXTURES) + "/dungeons.json");
        const auto list = DungeonsReader::ReadList(JsonValue::parse(in));
        DungeonsManager::PrepareDungeons(*list.As<DungeonsMeta>());
    }
    // The dungeons are static, so they are cleared to keep them out of later tests.
    ~ProgressTest() override { DungeonsManager::Reset(); }

    static Dungeon& Story(int n) { return *DungeonsManager::GetDungeonByNumber(DungeonType::Story, n); }
    static DungeonLevel& Level(int story, Difficulty difficulty, int order)
    {
        // Order counts from 1 and the vector from 0. Nothing is checked here, so callers must name
        // a level that exists in the fixture list.
        return Story(story).GetDungeonByDifficulty(difficulty)->m_Levels[static_cast<size_t>(order - 1)];
    }
    void Win(const DungeonLevel& level)
    {
        // The leading 0 is the result that counts as a win; it returns after the > in the
        // statistics key. The cast is needed because the event takes a level that is not const.
        m_Events.OnMatchOver(0, 0, GameMode::BossFight, const_cast<DungeonLevel*>(&level), &Profile(), nullptr, 0, 0,
                             false, 1.0f, false);
    }
};

TEST_F(ProgressTest, LevelsOpenOneAfterAnother)
{
    auto& first = Level(1, Difficulty::Normal, 1);
    auto& second = Level(1, Difficulty::Normal, 2);
    auto& hardFirst = Level(1, Difficulty::Hard, 1);
    EXPECT_TRUE(Profile().IsLevelAvailable(first));
    EXPECT_FALSE(Profile().IsLevelAvailable(second));
    EXPECT_FALSE(Profile().IsLevelAvailable(hardFirst));
    EXPECT_FALSE(Profile().IsDungeonAvailable(Story(2)));
    // Dungeons of this type do not wait for the story, so the first is open before anything is
    // won.
    EXPECT_TRUE(Profile().IsDungeonAvailable(*DungeonsManager::GetDungeonByNumber(DungeonType::Dungeon, 1)));
    EXPECT_EQ(Profile().GetLatestAvailableLevel(), &first);

    Win(first);
    EXPECT_EQ((*Profile().GetGlobalStatistics().GetSaveData())["Chapter 1:1:1>0"], 1);
    EXPECT_TRUE(Profile().IsLevelAvailable(second));
    EXPECT_EQ(Profile().GetLatestAvailableLevel(), &second);
    EXPECT_EQ(Profile().GetDungeonDifficulty(Story(1)), Story(1).GetDungeonByDifficulty(Difficulty::Normal));

    // Normal has two levels here, so this win completes it and opens both Hard of the same story
    // and the next story.
    Win(second);
    EXPECT_TRUE(Profile().IsDifficultyComplete(*Story(1).GetDungeonByDifficulty(Difficulty::Normal)));
    EXPECT_TRUE(Profile().IsLevelAvailable(hardFirst));
    EXPECT_TRUE(Profile().IsDungeonAvailable(Story(2)));
    EXPECT_EQ(Profile().GetLatestAvailableLevel(), &second) << "the last level stays the latest";
    EXPECT_EQ(Profile().GetDungeonDifficulty(Story(1)), Story(1).GetDungeonByDifficulty(Difficulty::Hard));

    Profile().SetPlayerPlanet(1, 2);
    // With both Normal levels won, the current place is the first level of Hard.
    EXPECT_EQ(Profile().GetCurrentDifficulty(), Story(1).GetDungeonByDifficulty(Difficulty::Hard));
    EXPECT_EQ(Profile().GetPlayerPlanetLevel(), 1);
    EXPECT_EQ(Profile().GetCurrentLevel(), &hardFirst);
}

TEST_F(ProgressTest, OnlyTheStoryLevelsOfAFightCountAndTheTutorialNever)
{
    auto* tutorial = &DungeonsManager::GetTutorialDungeon()->m_DungeonDiffuculty.front()->m_Levels.front();
    m_Events.OnMatchOver(0, 0, GameMode::BossFight, tutorial, &Profile(), nullptr, 0, 0, false, 1.0f, false);
    // Practice has no level, so null is passed, and its result is 1.
    m_Events.OnMatchOver(1, 0, GameMode::Practice, nullptr, &Profile(), nullptr, 0, 0, false, 1.0f, false);
    const auto& stat = *Profile().GetGlobalStatistics().GetSaveData();
    // The single entry belongs to the practice fight. The tutorial was reported with the winning
    // result 0 and still leaves no entry.
    EXPECT_EQ(stat.size(), 1u) << stat.dump();
    EXPECT_EQ(stat["iv>1"], 1);
}

TEST_F(ProgressTest, AnOldSaveRecountsTheLevelFromTheStory)
{
    Win(Level(1, Difficulty::Normal, 1));
    Win(Level(1, Difficulty::Normal, 2));
    Game::Utils::Saves::SaveData data;
    data.PlayerInfo = std::make_shared<Game::Utils::Saves::PlayerSaveData>();
    data.PlayerInfo->General = std::make_shared<Game::Utils::Saves::PlayerGeneralSaveData>();
    // An old version together with a level of 9 that the story does not support: two Normal wins
    // make only level 1, and the recount has to replace the 9.
    data.PlayerInfo->General->PlayerVersion = 2;
    data.PlayerInfo->General->PlayerLevel = 9;
    // A copy, so that the data being loaded does not share its statistics with the profile that
    // loads it.
    data.Statistics = std::make_shared<JsonValue>(*Profile().GetGlobalStatistics().GetSaveData());
    Profile().SetData(data);
    EXPECT_EQ(Profile().GetPlayerLevel(), 1);
    // The corrected level has to be stored, so loading asks the host for exactly one save.
    EXPECT_EQ(m_Host.m_SaveRequests, 1);
}
