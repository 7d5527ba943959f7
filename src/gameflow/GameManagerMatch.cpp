#include "battle/arena/ArenaManager.h"
#include "battle/arena/MatchMaking.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Log.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "foundation/util/VeskErrors.h"
#include "gameflow/GameManager.h"
#include "gameflow/IGameScreens.h"
#include "gameflow/IHubServices.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/Price.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/dungeons/LevelDrop.h"
#include "player/events/GameEventInfo.h"
#include "player/events/PlayerEvent.h"
#include "player/monsters/MonsterTypes.h"
#include "player/monsters/MonstersManager.h"
#include "player/profile/ResourceType.h"
#include "presentation/effects/AnimationsManager.h"
#include "presentation/sound/SoundManager.h"

#include <algorithm>

namespace Game
{

namespace
{
constexpr float PREPARING_FOR_BOSS_TIME = 2.0f;
constexpr float WALK_TIMER = 1.0f;
constexpr float ARENA_TIMER = 3.0f;
/// The travel picture stays this long before the new planet shows.
constexpr float TRAVEL_WAIT = 2.0f;
constexpr int MAX_PLANET_LEVEL = 7;
constexpr int STORY_NEW_DIFFICULTY = 1;
constexpr int STORY_NEW_PLANET = 2;

const char* ModeName(GameMode mode)
{
    return GAME_MODE_NAMES[static_cast<int>(mode)].data();
}
} // namespace

// Launching

int GameManager::TryToLaunchDungeon(DungeonLevel* level)
{
    if (static_cast<int>(m_GameMode) > static_cast<int>(GameMode::Tutorial))
    {
        Engine::Log::Error("Wrong Mode: {}", ModeName(m_GameMode));
        return CantLaunchLevelInThisMode;
    }
    if (!level || !m_PlayerInfo)
        return NoSuchLevel;
    // A level without waves could never be fought or ended.
    if (level->GetWavesCount() == 0)
    {
        Engine::Log::Error("Level without waves: {}", level->m_LevelName);
        return NoSuchLevel;
    }
    const Price& price = level->m_EnergyPrice();
    if (!price.Resources().empty())
    {
        const VeskErrors paid = m_PlayerInfo->TryToTakeResources(price);
        if (paid != VeskErrors::NoError)
            return static_cast<int>(paid);
    }
    LoadDungeon(level);
    return NoError;
}

int GameManager::TryToLaunchStoryBattle()
{
    return TryToLaunchDungeon(m_PlayerInfo ? m_PlayerInfo->GetCurrentLevel() : nullptr);
}

int GameManager::TryToChallengeZuzu()
{
    if (!m_PlayerInfo || !m_PlayerInfo->IsReadyForLevelUp())
        return NotEnoughExperience;
    return TryToLaunchDungeon(DungeonsManager::GetZuzuByPlayerLevel(m_PlayerInfo->GetPlayerLevel()));
}

int GameManager::NextBoss()
{
    return TryToLaunchDungeon(m_LaunchingLevel ? m_LaunchingLevel->GetNextLevel() : nullptr);
}

int GameManager::GoBack()
{
    if (m_GameMode != GameMode::WaitingForActionsFromPlayer)
        return CantLaunchLevelInThisMode;
    SetGameMode(GameMode::MyTeamWon_CleaningAfterBattle);
    SetDefaultCameraAndLaunchPoint();
    return NoError;
}

void GameManager::LoadDungeon(DungeonLevel* level)
{
    m_LaunchingLevel = level;
    m_DungeonWave = 1;
    // A replay or the next level starts with its clock and gesture count at zero.
    if (m_BattleManager)
    {
        m_BattleManager->ResetMatchClock();
    }
    SetGameMode(GameMode::PrepareForDungeon);
    m_Timer = WALK_TIMER;
    m_EventManager->OnDungeonEnter(level, m_PlayerInfo.get());
    SaveGameProgressWithDelay();
}

void GameManager::StartTheNextWave()
{
    DungeonLevel* level = m_LaunchingLevel;
    if (!level || m_DungeonWave < 1 || m_DungeonWave > level->GetWavesCount())
    {
        Engine::Log::Error("No wave {} to start", m_DungeonWave);
        SetGameMode(GameMode::WaitingForActionsFromPlayer);
        return;
    }
    ChangeCamera(level->GetCameraNumber(m_DungeonWave), false);
    ChangeSpawnLocations(EnemyTeamNumber, level->GetEnemyRespawn(m_DungeonWave));
    const DungeonWave& wave = level->m_DungeonWaves[static_cast<std::size_t>(m_DungeonWave - 1)];
    const int wins = m_PlayerInfo ? m_PlayerInfo->GetDungeonCompeletionTime(*level) : 0;
    m_BattleManager->PlaceEnemyWave(wave);
    MatchIsAboutToStart();
    if (wins == 0 && !wave.m_Params.m_TalksBefore.empty())
    {
        SetGameMode(GameMode::TalkingAtBoss);
        Screens().ShowTalks(wave.m_Params.m_TalksBefore, [this] { ChangeMoveToStartTheNextWave(); });
    }
    else
        ChangeMoveToStartTheNextWave();
}

void GameManager::ChangeMoveToStartTheNextWave()
{
    StartBattle(GameMode::PreparingForBoss, true);
    Screens().ShowStageName(m_LaunchingLevel, m_DungeonWave);
}

void GameManager::StartBattle(GameMode mode, bool resetCounter)
{
    SetGameMode(mode);
    ApplySpeed();
    if (mode == GameMode::PreparingForBoss)
    {
        m_Timer = m_PlayerInfo && m_PlayerInfo->isTutorial() ? 0.0f : PREPARING_FOR_BOSS_TIME;
        if (m_DungeonWave > 1)
            return;
        SoundManager::StartPlayingDungeonMusic();
    }
    m_BattleManager->PreBattlePreparations();
    if (resetCounter)
        m_BattleManager->SetMatchDuration(0.0f);
}

void GameManager::PrepareTheNextWave()
{
    ++m_DungeonWave;
    SetGameMode(GameMode::PrepareForTheNextWave);
    m_BattleManager->HealMyMonstersAfterWave();
}

void GameManager::MatchIsAboutToStart()
{
    m_BattleManager->MatchIsAboutToStart();
}

void GameManager::StartTutorialPractice()
{
    if (m_GameMode == GameMode::Tutorial)
        StartBattle(GameMode::BossFight, true);
}

void GameManager::GiveUp()
{
    if (CanGiveUp())
        MatchIsOver(EnemyTeamNumber, true);
}

// The arena

int GameManager::TryToStartArena()
{
    if (!m_PlayerInfo || !m_PlayerInfo->IsResourcesEnoughForArena())
        return NotEnoughArenaEnergy;
    if (!CanStartNewDungeon(m_GameMode))
    {
        Engine::Log::Error("Wrong Mode: {}", ModeName(m_GameMode));
        return CantLaunchLevelInThisMode;
    }
    if (!Services().HasConnection())
    {
        Engine::Log::Error("Error. Check internet connection!");
        return ConnectionError;
    }
    m_ArenaManager->StartArenaSearch();
    return NoError;
}

void GameManager::CancelArena()
{
    m_ArenaManager->CancelArena();
}

void GameManager::StartArenaBattle()
{
    if (!m_BattleManager || !m_PlayerInfo)
        return;
    m_BattleManager->PreBattlePreparations();
    // The arena's time limit counts from this battle, also when it follows a result window directly.
    m_BattleManager->ResetMatchClock();
    m_PlayerInfo->TakeResourcesForArena();
    m_BattleManager->TurnHeroesToLookNormal();
    ChangeCamera(PvPCamera, false);
    m_Timer = ARENA_TIMER;
    SetGameMode(GameMode::PrepareForArena);
    m_EventManager->OnArenaEnter(m_PlayerInfo.get());
}

void GameManager::MakeRandomEnemy()
{
    const auto& team = m_PlayerInfo->GetTeam();
    MatchMaking::PrepareArenaEnemy(team, m_PracticeArmy, m_PlayerInfo->GetResources(ResourceType::ArenaRating));
    m_BattleManager->PlaceArmy(EnemyTeamNumber, std::vector<MyMonster*>(m_PracticeArmy.begin(), m_PracticeArmy.end()));
    m_PracticeArmy.fill(nullptr);
}

// The end of a match

void GameManager::MatchIsOver(int teamWon, bool gaveUp)
{
    if (!m_PlayerInfo || m_GameMode != GameMode::ArenaBattle)
    {
        MatchIsOverPrivate(teamWon, true, gaveUp);
        return;
    }
    const auto& constants = BasicParams::Constants();
    const bool won = teamWon == MyTeamNumber;
    const int rating = std::max(0, m_PlayerInfo->GetResources(ResourceType::ArenaRating) +
                                       (won ? constants.m_ArenaWinRating : constants.m_ArenaLoseRating));
    m_PlayerInfo->SetResources(ResourceType::ArenaRating, rating);
    Services().ReportSocialLeaderboard("Arena", static_cast<float>(rating));
    SetTimeScale(1.0f);
    SetGameMode(GameMode::WaitingForActionsFromPlayer);
    const MatchResult result = won ? MatchResult::Victory : MatchResult::Defeat;
    LevelDrop& drop = DungeonLevel::m_LevelDrop().MakeDropForArena(result);
    m_PlayerInfo->AddDropFromLevel(drop);
    Screens().ShowArenaOver(result, &drop);
    SoundManager::PlayMatchEnd(won);
    m_EventManager->OnArenaOver(teamWon, m_PlayerInfo.get(), gaveUp,
                                static_cast<int>(m_BattleManager->GetMatchTimeDuration()), GetCurrentSpeed(),
                                IsAutoPlay());
}

float GameManager::MultiplierFor(int resourceType) const
{
    float total = 1.0f;
    for (const auto& event : m_PlayerInfo->GetPlayerActiveEvents(Game::Events::GameEventType::Multiplier))
    {
        const auto* info =
            dynamic_cast<const Game::Events::MultiplierEventInfo*>(event ? event->Info().get() : nullptr);
        const auto type = static_cast<ResourceType>(resourceType);
        if (info && info->HasMultiplier(type))
            total += info->GetMultiplier(type) - 1.0f;
    }
    return total;
}

void GameManager::MatchIsOverPrivate(int teamWon, bool countWaves, bool gaveUp)
{
    const GameMode entryMode = m_GameMode;
    const bool won = teamWon == MyTeamNumber;
    if (won && m_GameMode == GameMode::BossFight && countWaves && m_LaunchingLevel &&
        m_DungeonWave < m_LaunchingLevel->GetWavesCount())
    {
        m_BattleManager->PrepareForReset(true);
        PrepareTheNextWave();
        return;
    }
    m_BattleManager->PrepareForReset(false);
    if (!m_PlayerInfo)
        return;
    SetTimeScale(1.0f);

    int exp =
        m_PlayerInfo->GetExpForMatch(m_LaunchingLevel, won ? m_DungeonWave : m_DungeonWave - 1, KillMode::Default);
    if (!won)
        exp = static_cast<int>(static_cast<float>(exp) * BasicParams::Constants().m_DefeatExpScale);
    if (exp != 0)
    {
        const float factor = MultiplierFor(static_cast<int>(ResourceType::Experience));
        if (factor > 1.0001f)
            exp = static_cast<int>(factor * static_cast<float>(exp));
        MonstersManager::ShareExpAmongMonsters(m_PlayerInfo->GetTeam(), exp, m_ExperienceAfterIdleBattle);
    }

    LevelDrop* drop = nullptr;
    int newPlanet = 0;
    int newDifficulty = 0;
    if (m_GameMode == GameMode::BossFight && m_LaunchingLevel)
    {
        SetGameMode(GameMode::WaitingForActionsFromPlayer);
        SoundManager::StopMusic();
        DungeonLevel& level = *m_LaunchingLevel;
        if (won && level.IsTutorial())
            m_PlayerInfo->SetPlayerPlanetLevel(std::clamp(level.m_LevelOrder + 1, 1, MAX_PLANET_LEVEL));
        drop = won ? &level.CalculateLevelDrop(*m_PlayerInfo) : &level.GiveSmallDropBecauseOfDefeat(*m_PlayerInfo);
        for (int type = 0; type < RESOURCE_KINDS; ++type)
        {
            int& amount = drop->m_Resources[static_cast<std::size_t>(type)];
            if (amount < 1)
                continue;
            const float factor = MultiplierFor(type);
            if (factor > 1.0001f)
                amount = static_cast<int>(factor * static_cast<float>(amount));
        }
        m_PlayerInfo->AddDropFromLevel(*drop);
        Screens().ShowMatchOver(won ? MatchResult::Victory : MatchResult::Defeat, drop, &level);
        SoundManager::PlayMatchEnd(won);
        Dungeon* dungeon = level.GetDungeon();
        if (dungeon && dungeon->m_DungeonType == DungeonType::Story)
            StoryProgress(level, won, newPlanet, newDifficulty);
    }
    else if (m_GameMode == GameMode::BossFight)
    {
        SetGameMode(GameMode::WaitingForActionsFromPlayer);
        SoundManager::StopMusic();
    }

    m_EventManager->OnMatchOver(teamWon, MyTeamNumber, entryMode, m_LaunchingLevel, m_PlayerInfo.get(), drop,
                                m_BattleManager->GetUsedGestures(),
                                static_cast<int>(m_BattleManager->GetMatchTimeDuration()), gaveUp, GetCurrentSpeed(),
                                IsAutoPlay());
    if (newPlanet > 0)
        m_PlayerInfo->SetPlayerPlanet(newPlanet, newDifficulty);
}

void GameManager::StoryProgress(DungeonLevel& level, bool won, int& newPlanet, int& newDifficulty)
{
    int order = level.m_LevelOrder;
    const int count = level.m_DungeonDifficulty ? static_cast<int>(level.m_DungeonDifficulty->m_Levels.size()) : 0;
    Dungeon& dungeon = *level.GetDungeon();
    const Difficulty difficulty =
        level.m_DungeonDifficulty ? level.m_DungeonDifficulty->m_Difficulty : Difficulty::Normal;
    if (won)
    {
        m_LoosesStreak = 0;
        ++order;
    }
    else
        ++m_LoosesStreak;
    if (order <= count)
    {
        m_PlayerInfo->SetPlayerPlanetLevel(std::max(1, order));
        return;
    }
    int planetLevel = count;
    const bool firstTime = !m_PlayerInfo->IsLevelComplete(level);
    if (firstTime)
    {
        m_EventManager->OnStoryCompleteTheFirstTime(&level);
        const int stories = static_cast<int>(DungeonsManager::GetAllDungeonsByType(DungeonType::Story).size());
        newPlanet = dungeon.m_DungeonOrder;
        switch (difficulty)
        {
        case Difficulty::Normal:
            if (dungeon.m_DungeonOrder < stories)
            {
                Screens().SetStoryMatchOverMessage(STORY_NEW_PLANET);
                newPlanet = dungeon.m_DungeonOrder + 1;
                newDifficulty = static_cast<int>(Difficulty::Normal);
            }
            else
            {
                Screens().SetStoryMatchOverMessage(STORY_NEW_DIFFICULTY);
                newDifficulty = static_cast<int>(Difficulty::Hard);
            }
            planetLevel = 1;
            break;
        case Difficulty::Hard:
            Screens().SetStoryMatchOverMessage(STORY_NEW_DIFFICULTY);
            newDifficulty = static_cast<int>(Difficulty::Hell);
            planetLevel = 1;
            break;
        default:
            Screens().SetStoryMatchOverMessage(STORY_NEW_DIFFICULTY);
            newDifficulty = static_cast<int>(Difficulty::Hell);
            break;
        }
    }
    Services().ReportAchievement(dungeon.m_DungeonOrder, 1);
    m_PlayerInfo->SetPlayerPlanetLevel(planetLevel);
    if (firstTime)
        m_PlayerInfo->LevelUpPlayer();
}

// Back to the idle planet

void GameManager::ShowIdlingHeroes()
{
    SetGameMode(GameMode::Preparations);
    if (!m_PlayerInfo || !m_PlayerInfo->isTutorial())
        SoundManager::StartPlayingPlanetMusic();
    SetDefaultCameraAndLaunchPoint();
    if (m_BattleManager)
    {
        m_BattleManager->CheckMyTeamForLevelUp();
        m_BattleManager->TurnHeroesToLookAtMe();
        m_BattleManager->ReviveTeam(MyTeamNumber);
    }
    ShowDroppedExperience();
    if (m_PlayerInfo && m_LoosesStreak >= 2 && m_PlayerInfo->GetPlayerPlanet() >= 2)
    {
        m_LoosesStreak = 0;
        Screens().ShowQuestion("LoseToMuch", [this] { Screens().ShowPlanetsTutorial(); }, {});
    }
}

void GameManager::ShowDroppedExperience()
{
    if (!m_BattleManager)
        return;
    const auto& team = m_BattleManager->GetMyTeamMonsters();
    for (std::size_t slot = 0; slot < m_ExperienceAfterIdleBattle.size(); ++slot)
    {
        int& exp = m_ExperienceAfterIdleBattle[slot];
        if (exp == 0)
            continue;
        if (slot < team.size() && team[slot])
            team[slot]->ShowExpText(exp);
        exp = 0;
    }
}

void GameManager::TravelToNewPlanet()
{
    ShowSplash(false);
    // A hub without assets (a headless run) has no look to change: the new planet is there at once.
    if (!PrefabManager::m_Instance || !m_PlayerInfo)
    {
        PlanetWasChanged();
        return;
    }
    AnimationsManager::ChangePlanetWorld(
        m_PlayerInfo->GetPlayerPlanet(),
        [hub = Engine::Handle<GameManager>(this)]
        {
            if (hub)
                hub->PlanetWasChanged();
        },
        TRAVEL_WAIT);
}

void GameManager::PlanetWasChanged()
{
    HideSplash();
    ShowIdlingHeroes();
}

} // namespace Game

// The short tutorial's hooks

namespace Game
{

namespace
{
constexpr float TUTORIAL_RESET_DELAY = 0.1f;
/// The saved phase of a finished tutorial.
constexpr int TUTORIAL_ENDED = 30000;
} // namespace

Engine::Routine GameManager::RemoveEnemyTeamAfterChecks(Engine::Handle<GameManager> hub)
{
    while (hub && !hub->IsReady())
        co_await Engine::NextFrame();
    co_await Engine::WaitSeconds(TUTORIAL_RESET_DELAY);
    if (!hub)
        co_return;
    if (BattleManager* battle = hub->GetBattleManager())
        battle->ClearTeam(GameManager::EnemyTeamNumber);
    hub->ResetMatch();
}

bool GameManager::DoINeedTutorial(int phase) const
{
    return phase < TUTORIAL_ENDED && Screens().OffersTutorial();
}

DungeonLevel* GameManager::GetTutorialLevel() const
{
    return Screens().GetTutorialLevel();
}

std::string GameManager::GetMonsterForSummon() const
{
    return Screens().GetMonsterForSummon();
}

void GameManager::MyTeamLostInTutorial()
{
    StartRoutine(RemoveEnemyTeamAfterChecks(Engine::Handle<GameManager>(this)));
}

void GameManager::ResetMyTeamEnergy()
{
    if (!m_BattleManager)
        return;
    for (MonsterOnTheField* monster : m_BattleManager->GetMyTeamMonsters())
        if (monster)
            monster->ResetEnergyBar();
}

} // namespace Game
