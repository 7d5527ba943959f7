/*
 * Plays whole sessions of the hub without a window and checks the modes, return codes, screen
 * calls and saved values that come out of them. A test launches a level or an arena battle, steps
 * frames until the mode changes or RecordingScreens holds a result, then compares the profile with
 * numbers taken earlier. Restart keeps the data folder but replaces the world, the hub and the
 * recorded screens, so a value that is equal afterwards has been stored and read back.
 */
#include "HubFixture.h"
#include "battle/field/MonsterOnTheField.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/ResourceType.h"
#include "presentation/camera/CameraTracker.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <filesystem>

namespace HubTest
{
namespace
{

// Points into the dungeon's own list of levels, so a test can compare the launched level with the
// one given to the result screen by address.
DungeonLevel* FirstStoryLevel()
{
    Dungeon* first = DungeonsManager::GetDungeonByNumber(DungeonType::Story, 1);
    if (!first)
        return nullptr;
    DungeonDifficulty* normal = first->GetDungeonByDifficulty(Difficulty::Normal);
    return normal && !normal->m_Levels.empty() ? &normal->m_Levels.front() : nullptr;
}

// Summed over the team, so a test need not know which monster gained. Empty slots are null and are
// skipped.
int TeamExperience(PlayerInfo& profile)
{
    int total = 0;
    for (MyMonster* monster : profile.GetTeam())
        if (monster)
            total += monster->GetExperience();
    return total;
}

using HubJourneyTest = HubFixture;

// The order counts from 1: order 2 reads index 1. An order of 0 or one past the last level gives
// null.
DungeonLevel* StoryLevel(int planet, int order)
{
    Dungeon* dungeon = DungeonsManager::GetDungeonByNumber(DungeonType::Story, planet);
    DungeonDifficulty* normal = dungeon ? dungeon->GetDungeonByDifficulty(Difficulty::Normal) : nullptr;
    if (!normal || order < 1 || order > static_cast<int>(normal->m_Levels.size()))
        return nullptr;
    return &normal->m_Levels[static_cast<std::size_t>(order - 1)];
}

TEST_F(HubJourneyTest, AnEmptyDataFolderStartsOnTheIdlePlanetWithTheStarter)
{
    ASSERT_EQ(Game::GameManager::GetGameManager(), m_Hub);
    EXPECT_EQ(m_Hub->GetGameMode(), GameMode::Preparations);
    ASSERT_NE(m_Hub->GetPlayerInfo(), nullptr);
    const auto& team = Profile().GetTeam();
    // Empty team slots are null pointers, so a list with entries does not yet prove that there is
    // a monster.
    EXPECT_TRUE(std::any_of(team.begin(), team.end(), [](const MyMonster* m) { return m != nullptr; }));
    EXPECT_GT(Profile().GetCurrentEnergy(), 0);
    EXPECT_FALSE(Battle().GetMyTeamMonsters().empty());
}

TEST_F(HubJourneyTest, AStoryLevelIsFoughtToItsResultAndSurvivesARestart)
{
    DungeonLevel* level = FirstStoryLevel();
    ASSERT_NE(level, nullptr);
    // Both numbers are taken before the launch, which takes its Energy inside the call.
    const int energy = Profile().GetCurrentEnergy();
    const int experience = TeamExperience(Profile());

    ASSERT_EQ(m_Hub->TryToLaunchDungeon(level), Game::GameManager::NoError);
    EXPECT_LT(Profile().GetCurrentEnergy(), energy);
    EXPECT_EQ(m_Hub->GetGameMode(), GameMode::PrepareForDungeon);
    ASSERT_TRUE(FramesUntilMode(GameMode::BossFight));
    EXPECT_TRUE(m_Screens.m_GestureInput);
    ASSERT_TRUE(FramesUntil([&] { return m_Screens.m_Result.has_value(); }));
    // The hub waits for the player's choice here; the fight is over but the hub has not gone back
    // to the idle planet.
    EXPECT_EQ(m_Hub->GetGameMode(), GameMode::WaitingForActionsFromPlayer);
    EXPECT_FALSE(m_Screens.m_GestureInput);
    EXPECT_EQ(m_Screens.m_ResultLevel, level);
    ASSERT_EQ(*m_Screens.m_Result, MatchResult::Victory);
    EXPECT_EQ(Profile().GetPlayerPlanetLevel(), 2); // the planet button shows the next level
    EXPECT_GT(TeamExperience(Profile()), experience);

    // The window closes the moment the result shows: the save is written at once, not a second later.
    const int energyAfter = Profile().GetCurrentEnergy();
    const int experienceAfter = TeamExperience(Profile());
    const int planetLevel = Profile().GetPlayerPlanetLevel();
    const int playerLevel = Profile().GetPlayerLevel();
    Restart();
    EXPECT_EQ(Profile().GetCurrentEnergy(), energyAfter);
    EXPECT_EQ(TeamExperience(Profile()), experienceAfter);
    EXPECT_EQ(Profile().GetPlayerPlanetLevel(), planetLevel);
    EXPECT_EQ(Profile().GetPlayerLevel(), playerLevel);
}

TEST_F(HubJourneyTest, BackFromTheResultReturnsToTheIdlePlanetAndReplayStartsAtZero)
{
    DungeonLevel* level = FirstStoryLevel();
    ASSERT_EQ(m_Hub->TryToLaunchDungeon(level), 0);
    ASSERT_TRUE(FramesUntil([&] { return m_Screens.m_Result.has_value(); }));
    EXPECT_GT(Battle().GetMatchTimeDuration(), 0.0f);

    // Replay and next start a new run with the clock and the gesture count at zero.
    ASSERT_EQ(m_Hub->ReplayBoss(), 0);
    // Checked before another frame is stepped, since the running fight would move the clock on
    // from zero.
    EXPECT_EQ(Battle().GetMatchTimeDuration(), 0.0f);
    EXPECT_EQ(Battle().GetUsedGestures(), 0);
    EXPECT_EQ(m_Hub->GetDungeonWave(), 1);

    // Still holds the first fight's result. Without the reset the wait below would end at once and
    // the replay would not be fought.
    m_Screens.m_Result.reset();
    ASSERT_TRUE(FramesUntil([&] { return m_Screens.m_Result.has_value(); }));
    EXPECT_EQ(m_Hub->GoBack(), 0);
    // The first GoBack has already left the result, so a second one in a row is refused.
    EXPECT_EQ(m_Hub->GoBack(), Game::GameManager::CantLaunchLevelInThisMode);
    ASSERT_TRUE(FramesUntilMode(GameMode::Preparations));
    // The enemy side counts as cleared both when its list is empty and when it holds nothing but
    // null slots.
    EXPECT_TRUE(Battle().GetMyEnemyTeamMonsters().empty() ||
                std::all_of(Battle().GetMyEnemyTeamMonsters().begin(), Battle().GetMyEnemyTeamMonsters().end(),
                            [](const MonsterOnTheField* m) { return m == nullptr; }));
}

TEST_F(HubJourneyTest, GivingUpEndsTheFightAsADefeatWithTheConsolationDrop)
{
    ASSERT_EQ(m_Hub->TryToLaunchDungeon(FirstStoryLevel()), 0);
    m_Hub->GiveUp(); // not fighting yet: nothing happens
    EXPECT_FALSE(m_Screens.m_Result.has_value());
    ASSERT_TRUE(FramesUntilMode(GameMode::BossFight));
    m_Hub->GiveUp();
    // No frame is stepped between the call and this check: GiveUp reports the defeat before it
    // returns.
    ASSERT_TRUE(m_Screens.m_Result.has_value());
    EXPECT_EQ(*m_Screens.m_Result, MatchResult::Defeat);
    EXPECT_EQ(m_Hub->GetGameMode(), GameMode::WaitingForActionsFromPlayer);
    EXPECT_EQ(m_Hub->GetLoosesStreak(), 1);
}

TEST_F(HubJourneyTest, LaunchesAreRefusedWithTheirCodes)
{
    DungeonLevel* level = FirstStoryLevel();
    EXPECT_EQ(m_Hub->TryToLaunchDungeon(nullptr), Game::GameManager::NoSuchLevel);
    // A level without content gets the same code as no level at all.
    DungeonLevel empty;
    EXPECT_EQ(m_Hub->TryToLaunchDungeon(&empty), Game::GameManager::NoSuchLevel);

    // Energy that cannot pay is not taken.
    Profile().SetResources(ResourceType::Energy, 0);
    // Any refusal will do here. What matters is that neither the Energy nor the mode has changed
    // afterwards.
    EXPECT_NE(m_Hub->TryToLaunchDungeon(level), 0);
    EXPECT_EQ(Profile().GetCurrentEnergy(), 0);
    EXPECT_EQ(m_Hub->GetGameMode(), GameMode::Preparations);

    // Enough Energy for the launch, and the same level again, so the refusal during the fight
    // comes from the mode.
    Profile().SetResources(ResourceType::Energy, 30);
    ASSERT_EQ(m_Hub->TryToLaunchDungeon(level), 0);
    ASSERT_TRUE(FramesUntilMode(GameMode::BossFight));
    EXPECT_EQ(m_Hub->TryToLaunchDungeon(level), Game::GameManager::CantLaunchLevelInThisMode);
    // Filled up so that the answer is the mode's code and not NotEnoughArenaEnergy.
    Profile().SetResources(ResourceType::ArenaEnergy, 10);
    EXPECT_EQ(m_Hub->TryToStartArena(), Game::GameManager::CantLaunchLevelInThisMode);
}

TEST_F(HubJourneyTest, AnArenaBattleChangesTheRatingAndOpensTheArenaResult)
{
    Profile().SetResources(ResourceType::ArenaEnergy, 0);
    EXPECT_EQ(m_Hub->TryToStartArena(), Game::GameManager::NotEnoughArenaEnergy);

    Profile().SetResources(ResourceType::ArenaEnergy, 10);
    ASSERT_EQ(m_Hub->TryToStartArena(), 0);
    ASSERT_TRUE(FramesUntilMode(GameMode::ArenaBattle));
    // The cost is taken from the 10 given above, so less than that must be left once the battle
    // runs.
    EXPECT_LT(Profile().GetCurrentArenaEnergy(), 10);
    EXPECT_FALSE(Battle().GetMyEnemyTeamMonsters().empty());
    m_Hub->GiveUp();
    ASSERT_TRUE(m_Screens.m_ArenaResult.has_value());
    EXPECT_EQ(*m_Screens.m_ArenaResult, MatchResult::Defeat);
    // A defeat must not push the rating below zero; the exact change is left open.
    EXPECT_GE(Profile().GetResources(ResourceType::ArenaRating), 0);
    EXPECT_EQ(m_Hub->GetGameMode(), GameMode::WaitingForActionsFromPlayer);
}

TEST_F(HubJourneyTest, ResetProfileDeletesTheSaveAndNothingBringsItBack)
{
    // Writes the file first, because its absence at the end would prove nothing if it had not
    // existed.
    m_Hub->SaveProgress();
    const auto save = m_Data / "save.sv";
    ASSERT_TRUE(std::filesystem::exists(save));
    // Leaves a save waiting when the profile is reset. The 60 frames below are two seconds at 30 a
    // second, long enough for it to have come due.
    m_Hub->SaveGameProgressWithDelay();
    m_Hub->ResetProfile();
    Step(60); // the pending save's second passes, and the quit saves nothing
    EXPECT_FALSE(std::filesystem::exists(save));
}

TEST_F(HubJourneyTest, PauseSavesAtOnceAndADelayedSaveWaitsOneSecond)
{
    const auto save = m_Data / "save.sv";
    std::filesystem::remove(save);
    m_Hub->SaveGameProgressWithDelay();
    // The first request would come due at frame 30. The second is made at frame 15, so at frame 35
    // just 20 of its frames have passed and there is no file yet; at frame 50 it has had 35 and
    // the file is there.
    Step(15);
    m_Hub->SaveGameProgressWithDelay(); // a second request restarts the second
    Step(20);
    EXPECT_FALSE(std::filesystem::exists(save));
    Step(15);
    EXPECT_TRUE(std::filesystem::exists(save));

    std::filesystem::remove(save);
    Profile().SetResources(ResourceType::ArenaRating, 77); // asks for no save
    // The file is checked right after the call with no frame between, so the pause itself must
    // write it. The value 77 then has to come back from that file.
    GetWorld().Pause();
    EXPECT_TRUE(std::filesystem::exists(save));
    GetWorld().Resume();
    Restart();
    EXPECT_EQ(Profile().GetResources(ResourceType::ArenaRating), 77);
}

TEST_F(HubJourneyTest, ADamagedSaveIsKeptAsideByteForByteAndThePlayerIsTold)
{
    // Stopped before the file is written, or the running game could save over the junk on its way
    // out.
    StopGame();
    const auto save = m_Data / "save.sv";
    const std::string junk = "not a save \x01\x02";
    // Binary mode keeps the bytes as they are for the comparison below. The temporary stream
    // closes at the end of the statement, so the file is complete before the game starts.
    std::ofstream(save, std::ios::binary) << junk;
    // Number 1 is taken, so the new copy must become number 2 and leave this one untouched.
    std::ofstream(m_Data / "save.sv.damaged-1", std::ios::binary) << "an earlier copy";
    StartGame();
    EXPECT_EQ(ReadText((m_Data / "save.sv.damaged-2").string()), junk);
    EXPECT_EQ(ReadText((m_Data / "save.sv.damaged-1").string()), "an earlier copy");
    EXPECT_EQ(m_Screens.m_DamagedSave, (m_Data / "save.sv.damaged-2").string());
    // A save that cannot be read does not stop the start; the hub still reaches the idle planet.
    EXPECT_EQ(m_Hub->GetGameMode(), GameMode::Preparations);
}

TEST_F(HubJourneyTest, SlowFramesAreJudgedByRealTime)
{
    // Fixed game steps never exceed the clamp; the real time each frame took decides.
    float real = m_Hub->LastRealTime();
    // The hub is given the absolute real time, so the lambda adds to the captured value and time
    // runs on from one call to the next. The game step stays fixed while the real step varies.
    const auto frames = [&](int count, float realStep)
    {
        for (int i = 0; i < count; ++i)
            m_Hub->Frame(Game::GameManager::DeltaTime, real += realStep);
    };
    // The rig holds the quality setting that the settings window shows.
    Game::Utils::PlayerPrefsHelper::SetHighQuality(true);
    Engine::Node* eye = Engine::Node::Create("MainCamera");
    eye->AddComponent<Engine::Camera>();
    CameraTracker* rig = eye->AddComponent<CameraTracker>();
    ASSERT_TRUE(rig->IsHighQuality());
    frames(3, Game::GameManager::DeltaTime);
    // 120 frames of 0.04 seconds take 4.8 seconds of real time, at 25 frames a second.
    frames(30 * 4, 0.04f); // four seconds below 30 frames a second are tolerated
    EXPECT_TRUE(rig->IsHighQuality());
    // Three frames at the normal pace end the slow spell, so the one before it does not count
    // towards the next. The next lasts 180 frames, 7.2 seconds of real time, and lowers the
    // quality.
    frames(3, Game::GameManager::DeltaTime);
    frames(30 * 6, 0.04f);
    EXPECT_FALSE(rig->IsHighQuality());
    EXPECT_FALSE(Game::Utils::PlayerPrefsHelper::GetHighQuality()) << "stored, so the next start is low too";
    // The tracker's handles are static and HubFixture's TearDown does not clear them, so the test
    // does it before the world goes.
    CameraTracker::m_RealCameraTrm.Reset();
    CameraTracker::m_CameraTrm.Reset();
}

TEST_F(HubJourneyTest, FirstClearingAPlanetsLastLevelTravelsOnAndRaisesThePlayerOnce)
{
    ASSERT_EQ(FightAndReturn(StoryLevel(1, 1)), MatchResult::Victory);
    // Taken between the two fights, so the rise checked below belongs to the planet's last level
    // alone.
    const int playerLevel = Profile().GetPlayerLevel();
    ASSERT_EQ(FightAndReturn(StoryLevel(1, 2)), MatchResult::Victory);
    EXPECT_EQ(m_Screens.m_StoryResult, 2); // NewPlanet
    EXPECT_EQ(Profile().GetPlayerPlanet(), 2);
    EXPECT_EQ(Profile().GetPlayerPlanetLevel(), 1);
    EXPECT_EQ(Profile().GetPlayerLevel(), playerLevel + 1);

    // Set back to zero so that a message sent again would show. Winning the same level a second
    // time must change neither the planet nor the player's level.
    m_Screens.m_StoryResult = 0;
    ASSERT_EQ(FightAndReturn(StoryLevel(1, 2)), MatchResult::Victory);
    EXPECT_EQ(m_Screens.m_StoryResult, 0);
    EXPECT_EQ(Profile().GetPlayerPlanet(), 2);
    EXPECT_EQ(Profile().GetPlayerLevel(), playerLevel + 1);
}

TEST_F(HubJourneyTest, TheTravelShowsItsPictureThenTheNewPlanetInItsOwnSkin)
{
    // The skins' bundles as the build makes them.
    const std::filesystem::path root = Engine::Resources::Root();
    Engine::Resources::SetRoot(ORV_CONTENT_ROOT);
    PrefabManager::PreparePrefabBuffer(nullptr);
    // Loading goes on over several frames; the fights wait until nothing is left to load.
    ASSERT_TRUE(FramesUntil([] { return !PrefabManager::IsLoadingAnything(); }));
    ASSERT_EQ(FightAndReturn(StoryLevel(1, 1)), MatchResult::Victory);
    ASSERT_EQ(FightAndReturn(StoryLevel(1, 2)), MatchResult::Victory);
    ASSERT_EQ(Profile().GetPlayerPlanet(), 2);
    // Emptied so that the picture seen below can come from the travel alone.
    m_Screens.m_Splash.clear();

    m_Hub->TravelToNewPlanet();
    // 30 frames are one second, half of the picture's time. The wait after it allows ten seconds
    // for HideSplash to empty the string.
    Step(30);
    EXPECT_EQ(m_Screens.m_Splash, "travel") << "the picture stays for two seconds";
    EXPECT_TRUE(FramesUntil([this] { return m_Screens.m_Splash.empty(); }, 30 * 10));
    EXPECT_EQ(m_Hub->GetGameMode(), GameMode::Preparations);
    EXPECT_EQ(PrefabManager::m_Instance->m_PlanetSkin, BasicParams::GetSkinForLevel(2));
    Engine::Resources::SetRoot(root);
}

TEST_F(HubJourneyTest, TheBattleSpeedAppliesOnlyWhileTheHomePageShows)
{
    Engine::Node* eye = Engine::Node::Create("MainCamera");
    eye->AddComponent<Engine::Camera>();
    eye->AddComponent<CameraTracker>();
    Profile().SetResources(ResourceType::Energy, 30);
    ASSERT_EQ(m_Hub->TryToLaunchDungeon(FirstStoryLevel()), 0);
    ASSERT_TRUE(FramesUntilMode(GameMode::BossFight));
    const float speed = m_Hub->GetCurrentSpeed();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), speed);
    CameraTracker::SetMainWindowVisible(false);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f) << "another page covers the fight";
    // Applying the speed again while another page covers the fight must not bring the faster pace
    // back.
    m_Hub->ApplySpeed();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    CameraTracker::SetMainWindowVisible(true);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), speed) << "back on the home page during the fight";
    CameraTracker::m_RealCameraTrm.Reset();
    CameraTracker::m_CameraTrm.Reset();
}

TEST_F(HubJourneyTest, ABossOfAWaveTakesTheBattleDisplaysBossBarWhereThereAreScreens)
{
    DungeonMonster boss;
    boss.m_Name = "Boss_Fire";
    boss.m_Grade = 4;
    boss.m_Level = 1;
    DungeonWave wave;
    wave.m_DungeonMonsters = {boss};
    // Headless: an ordinary field monster.
    Battle().PlaceEnemyWave(wave);
    ASSERT_TRUE(Battle().GetMyEnemyTeamMonsters().front());
    // HasScreens is still false here, so the same wave is placed without a boss bar.
    EXPECT_FALSE(Battle().GetMyEnemyTeamMonsters().front()->IsBossType());

    m_Screens.m_HasScreens = true;
    // Moved on as if one bar were already in use. Without a reset of the index by the new wave,
    // the boss would get bar 1 and the check for bar 0 would fail.
    m_Screens.m_BossIndex = 1;
    Battle().PlaceEnemyWave(wave);
    MonsterOnTheField* placed = Battle().GetMyEnemyTeamMonsters().front();
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->IsBossType());
    EXPECT_EQ(placed->GetHPBar(), &m_Screens.m_BossBars[0]) << "a new wave starts again at the first bar";
    EXPECT_TRUE(m_Screens.m_BossBars[0].m_Shown);
    Battle().ClearTeam(Game::GameManager::EnemyTeamNumber);
    EXPECT_FALSE(m_Screens.m_BossBars[0].m_Shown) << "given back with its monster";
}

TEST_F(HubJourneyTest, TalksBeforeAWaveArePlayedOnlyUntilTheLevelIsWon)
{
    ASSERT_EQ(FightAndReturn(StoryLevel(1, 1)), MatchResult::Victory);
    // The counter is not reset between the fights. The first adds two lines, and an unchanged 2
    // after the second shows that a won level plays none.
    EXPECT_EQ(m_Screens.m_TalkLines, 2);
    ASSERT_EQ(FightAndReturn(StoryLevel(1, 1)), MatchResult::Victory);
    EXPECT_EQ(m_Screens.m_TalkLines, 2);
}

TEST_F(HubJourneyTest, TeamsAndLocationsChangeOnlyWhenAllowed)
{
    LogCapture log;
    m_Hub->ChangeSpawnLocations(1, 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Bad spawn Location: 3 > 1 team = 1"), 1);
    m_Hub->ChangeCamera(42, false);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Bad Camera: 42"), 1);

    // Keeps the first filled slot of the team: once first is set, later monsters leave it alone.
    MyMonster* first = nullptr;
    for (MyMonster* m : Profile().GetTeam())
        first = first ? first : m;
    // Allowed on the idle planet. The same slot is tried again during the fight, where the change
    // is refused and logged with the name of the mode.
    EXPECT_TRUE(m_Hub->ChangeMonsterChecked(0, 4, first));
    ASSERT_EQ(m_Hub->TryToLaunchDungeon(StoryLevel(1, 2)), 0);
    ASSERT_TRUE(FramesUntilMode(GameMode::BossFight));
    EXPECT_FALSE(m_Hub->ChangeMonsterChecked(0, 4, nullptr));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Can't replace Monster now: BossFight"), 1);
}

TEST_F(HubJourneyTest, ABonusWaveWithMoreMonstersThanSlotsAndAnUnknownNameIsFought)
{
    Dungeon* bonus = DungeonsManager::GetDungeonByNumber(DungeonType::Dungeon, 1);
    ASSERT_NE(bonus, nullptr);
    DungeonLevel* level = &bonus->GetDungeonByDifficulty(Difficulty::Normal)->m_Levels.front();
    const MatchResult result = FightAndReturn(level);
    // Victory and defeat are both fine. None is what FightAndReturn gives when no result came
    // within its frames, so this check shows that the fight ended.
    EXPECT_NE(result, MatchResult::None);
    EXPECT_EQ(m_Hub->GetGameMode(), GameMode::Preparations);
}

TEST_F(HubJourneyTest, TheBattleSpeedCyclesAndSurvivesARestart)
{
    // The position of the current speed in the list; the speed is one of the listed values, so an
    // exact comparison finds it.
    const int start = static_cast<int>(std::find(Game::GameManager::SpeedValues.begin(),
                                                 Game::GameManager::SpeedValues.end(), m_Hub->GetCurrentSpeed()) -
                                       Game::GameManager::SpeedValues.begin());
    // The remainder wraps the cycle: after index 2 comes (2 + 1) % 3 = 0.
    const float next = Game::GameManager::SpeedValues[static_cast<std::size_t>((start + 1) % 3)];
    EXPECT_EQ(m_Hub->ChangeSpeed(), next);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f); // on the idle planet the pace stays
    const bool autoPlay = m_Hub->ChangeAutoPlay();
    Restart();
    EXPECT_EQ(m_Hub->GetCurrentSpeed(), next);
    EXPECT_EQ(m_Hub->IsAutoPlay(), autoPlay);

    // In a fight the chosen speed is the pace, and a tap on the button changes it at once.
    ASSERT_EQ(m_Hub->TryToLaunchDungeon(FirstStoryLevel()), 0);
    ASSERT_TRUE(FramesUntilMode(GameMode::BossFight));
    EXPECT_EQ(Engine::Time::TimeScale(), next);
    EXPECT_EQ(Engine::Time::TimeScale(), m_Hub->ChangeSpeed());
}

TEST_F(HubJourneyTest, EnergyRecoversOverALongPause)
{
    // Starts from zero, so any Energy at the end has been recovered.
    Profile().SetResources(ResourceType::Energy, 0);
    GetWorld().Pause();
    Clock().SetUtc(Clock().UtcSeconds() + 3600); // an hour on the wall clock, none of it counted by the engine
    GetWorld().Resume();
    // One frame after the pause is enough. The gain has to come from the hour on the wall clock,
    // since hardly any game time has passed.
    Step();
    EXPECT_GT(Profile().GetCurrentEnergy(), 0);
}

} // namespace
} // namespace HubTest
