/*
 * Checks what other code reads from a running hub: the presentation host's state and clocks, the
 * side and shown monster of a field monster, and the journal of profile changes. HubFixture has
 * already started a hub when a test begins; a test that needs a fight launches the first story
 * level and steps frames until the mode changes. StopGame clears m_Hub, so a test that stops the
 * game starts it again before using the hub or the profile.
 */
#include "HubFixture.h"
#include "battle/field/MonsterOnTheField.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "presentation/effects/AnimationsManager.h"
#include "presentation/host/PresentationHost.h"
#include "services/saves/DeltaSaver.h"
#include "services/saves/GameSaver.h"

#include <filesystem>

namespace HubTest
{
namespace
{

using HubConnectionsTest = HubFixture;

DungeonLevel* FirstStoryLevel()
{
    // Null when the dungeon, its Normal difficulty or its levels are missing; the launch then
    // answers with an error code and the test stops at its ASSERT.
    Dungeon* first = DungeonsManager::GetDungeonByNumber(DungeonType::Story, 1);
    DungeonDifficulty* normal = first ? first->GetDungeonByDifficulty(Difficulty::Normal) : nullptr;
    return normal && !normal->m_Levels.empty() ? &normal->m_Levels.front() : nullptr;
}

TEST_F(HubConnectionsTest, ThePresentationFollowsTheHubWhileItLivesAndTheStandInAfterwards)
{
    // Skill timelines need a live animation host, and the battle a stage to show them on.
    EXPECT_NE(dynamic_cast<AnimationsManager*>(RoutineHost::Get()), nullptr);
    EXPECT_NE(m_Hub->GetStage(), nullptr);
    EXPECT_FALSE(m_Hub->AreAnyCameraAnimations()); // no camera rig in this scene

    EXPECT_FALSE(PresentationHost::Get().IsFighting());
    // The launch is paid in Energy, so the amount is set here and not left to the starting
    // profile.
    Profile().SetResources(ResourceType::Energy, 30);
    ASSERT_EQ(m_Hub->TryToLaunchDungeon(FirstStoryLevel()), Game::GameManager::NoError);
    ASSERT_TRUE(FramesUntilMode(GameMode::BossFight));
    EXPECT_TRUE(PresentationHost::Get().IsFighting());
    EXPECT_FLOAT_EQ(PresentationHost::Get().LastDeltaTime(), m_Hub->LastDeltaTime());
    EXPECT_DOUBLE_EQ(PresentationHost::Get().LastRealTime(), m_Hub->LastRealTime());

    // A hub that went leaves no host behind that points at it.
    StopGame();
    EXPECT_FALSE(PresentationHost::Get().IsFighting());
    StartGame();
}

TEST_F(HubConnectionsTest, FieldMonstersTellTheirSideAndTheMonsterTheyShow)
{
    Profile().SetResources(ResourceType::Energy, 30);
    ASSERT_EQ(m_Hub->TryToLaunchDungeon(FirstStoryLevel()), Game::GameManager::NoError);
    ASSERT_TRUE(FramesUntilMode(GameMode::BossFight));
    const struct
    {
        const std::vector<MonsterOnTheField*>& team;
        bool mine;
    } sides[] = {{m_Hub->GetMyTeamMonsters(), true}, {m_Hub->GetMyEnemyTeamMonsters(), false}};
    for (const auto& side : sides)
    {
        // Counts the filled slots, because a team of empty ones would pass the loop without a
        // single check.
        int seen = 0;
        for (MonsterOnTheField* monster : side.team)
        {
            if (!monster || !monster->GetMyMonster())
                continue;
            ++seen;
            EXPECT_EQ(m_Hub->IsMonsterMine(monster), side.mine);
            // Element-specific kill tasks read the kind of an enemy through this.
            EXPECT_EQ(m_Hub->GetFieldMonsterData(monster), monster->GetMyMonster());
        }
        EXPECT_GT(seen, 0) << (side.mine ? "the player's team" : "the enemy wave");
    }
    EXPECT_FALSE(m_Hub->IsMonsterMine(nullptr));
    EXPECT_EQ(m_Hub->GetFieldMonsterData(nullptr), nullptr);
}

TEST_F(HubConnectionsTest, TheJournalCollectsAFightsChangesAndKeepsThemOverARestart)
{
    ASSERT_NE(m_Hub->GetDeltaSaver(), nullptr);
    // Emptied first, so that the blocks found later come from the fight and not from the start of
    // the game.
    m_Hub->GetDeltaSaver()->Clear();
    ASSERT_EQ(FightAndReturn(FirstStoryLevel()), MatchResult::Victory);

    Restart();
    // Restart made a new hub with a new saver; what it holds now has come through the data folder.
    ASSERT_NE(m_Hub->GetDeltaSaver(), nullptr);
    const Game::JsonValue delta = m_Hub->GetDeltaSaver()->GetDelta();
    ASSERT_TRUE(delta.contains("data")) << delta.dump();
    using Block = Game::Utils::Saves::DeltaSaver::Block;
    // The won level's statistic and the spent Energy.
    EXPECT_TRUE(delta["data"].contains(Block::Statistics)) << delta.dump();
    EXPECT_TRUE(delta["data"].contains(Block::PlayerInfoDataGeneral)) << delta.dump();
}

TEST_F(HubConnectionsTest, ANewProfileStartsWithoutThePreviousAccountsJournals)
{
    // The previous account's changes, stored as both journals.
    Profile().SetResources(ResourceType::Gems, 12345);
    // Asking for the delta between the two amounts gives each journal its own: 12345 before the
    // call, 12346 after it.
    m_Hub->GetDeltaSaver()->GetDelta();
    Profile().SetResources(ResourceType::Gems, 12346);
    StopGame();
    // Removed after StopGame, since a save written while quitting would bring it back. The rest of
    // the data folder stays for the new profile to find.
    std::filesystem::remove(m_Data / Game::Utils::Saves::GameSaver::SAVE_FILE_NAME);
    StartGame();

    ASSERT_NE(m_Hub->GetDeltaSaver(), nullptr);
    EXPECT_NE(Profile().GetResources(ResourceType::Gems), 12346);
    EXPECT_TRUE(m_Hub->GetDeltaSaver()->GetOldDelta().is_null());
    // Searching the dumped text finds the old amounts in whatever block they might sit.
    const std::string delta = m_Hub->GetDeltaSaver()->GetDelta().dump();
    EXPECT_EQ(delta.find("12345"), std::string::npos) << delta;
    EXPECT_EQ(delta.find("12346"), std::string::npos) << delta;
}

} // namespace
} // namespace HubTest
