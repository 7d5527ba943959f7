// The hub on the game's own built lists: a new player starts on the idle planet, and the starter alone pays for and
// wins the first story level.
#include "BuiltContentFixture.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>

namespace HubTest
{
namespace
{

class StarterContentTest : public BuiltContentFixture
{
};

// After the first victory the test walks on: every level of every dungeon is fought to its end.
TEST_F(StarterContentTest, TheStarterAloneWinsTheFirstStoryLevelAndEveryLevelOfEveryDungeonFightsToAnEnd)
{
    ASSERT_NE(m_Hub->GetPlayerInfo(), nullptr);
    EXPECT_EQ(m_Hub->GetGameMode(), GameMode::Preparations);
    const auto& team = Profile().GetTeam();
    EXPECT_EQ(std::count_if(team.begin(), team.end(), [](const MyMonster* m) { return m != nullptr; }), 1);
    ASSERT_NE(DungeonsManager::GetDungeonByName(DungeonType::Zuzu, "Location 00"), nullptr);

    Dungeon* first = DungeonsManager::GetDungeonByName(DungeonType::Story, "Location 01");
    ASSERT_NE(first, nullptr);
    DungeonDifficulty* normal = first->GetDungeonByDifficulty(Difficulty::Normal);
    ASSERT_TRUE(normal && !normal->m_Levels.empty());
    DungeonLevel* level = &normal->m_Levels.front();
    EXPECT_EQ(level->m_LevelName, "Stage 1");
    ASSERT_EQ(m_Hub->TryToLaunchDungeon(level), Game::GameManager::NoError) << "the starter cannot pay for it";
    ASSERT_TRUE(FramesUntil([&] { return m_Screens.m_Result.has_value(); }));
    EXPECT_EQ(*m_Screens.m_Result, MatchResult::Victory);
    ASSERT_EQ(m_Hub->GoBack(), 0);
    ASSERT_TRUE(FramesUntilMode(GameMode::Preparations));

    for (DungeonType type : {DungeonType::Zuzu, DungeonType::Story, DungeonType::Dungeon})
        for (const auto& dungeon : DungeonsManager::GetAllDungeonsByType(type))
            for (const auto& difficulty : dungeon->m_DungeonDiffuculty)
                for (DungeonLevel& each : difficulty->m_Levels)
                {
                    SCOPED_TRACE(dungeon->m_DungeonName + " " + each.m_LevelName);
                    EXPECT_NE(FightAndReturn(&each), MatchResult::None);
                }
}

// The quest catalogue outlives a hub: a second hub in the same process resumes the saved quests on its own bus.
TEST_F(StarterContentTest, AHubStartedAgainInTheSameProcessResumesTheSavedQuestsAndFightsOn)
{
    auto firstLevel = []
    {
        Dungeon* first = DungeonsManager::GetDungeonByName(DungeonType::Story, "Location 01");
        return first ? &first->GetDungeonByDifficulty(Difficulty::Normal)->m_Levels.front() : nullptr;
    };
    ASSERT_NE(firstLevel(), nullptr);
    EXPECT_EQ(FightAndReturn(firstLevel()), MatchResult::Victory);
    Restart();
    ASSERT_NE(m_Hub->GetPlayerInfo(), nullptr);
    ASSERT_NE(firstLevel(), nullptr);
    EXPECT_EQ(FightAndReturn(firstLevel()), MatchResult::Victory);
}

} // namespace
} // namespace HubTest
