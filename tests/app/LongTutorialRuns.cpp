#include "LongTutorialRuns.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/events/EventManager.h"
#include "foundation/types/GameMode.h"
#include "gameflow/GameManager.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/ResourceType.h"
#include "ui/adventure/HPBar.h"
#include "ui/dungeons/WinDungeons.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIWindow.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/tutorial/GUITutorial.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialNew.h"

#include <algorithm>

namespace Orv::Test
{

Game::GameManager& HubScriptHost::Hub()
{
    return *Game::GameManager::GetGameManager();
}

void HubScriptHost::StartTutorial()
{
    Hub().StartTutorial();
}

void HubScriptHost::ShowIdlingHeroes()
{
    Hub().ShowIdlingHeroes();
}

void HubScriptHost::StartTutorialPractice()
{
    Hub().StartTutorialPractice();
}

void HubScriptHost::MyTeamLostInTutorial()
{
    Hub().MyTeamLostInTutorial();
}

void HubScriptHost::ResetMyTeamEnergy()
{
    Hub().ResetMyTeamEnergy();
}

void HubScriptHost::SaveGameProgressWithDelay()
{
    Hub().SaveGameProgressWithDelay();
}

void HubScriptHost::TravelToNewPlanet()
{
    Hub().TravelToNewPlanet();
}

void HubScriptHost::SendTutorialEvent(const std::string& name)
{
    if (Game::Analytics::AnalyticsEvents* analytics = Hub().GetAnalytics())
        analytics->SendTutorialEvent(name);
}

void HubScriptHost::SendCustomEvent(const std::string& name)
{
    if (Game::Analytics::AnalyticsEvents* analytics = Hub().GetAnalytics())
        analytics->SendCustomEvent(name);
}

void HubScriptHost::PlaceTutorialWave(int n)
{
    BattleManager* battle = Hub().GetBattleManager();
    if (!battle)
        return;
    // A tutorial wave belongs to no dungeon level, also after a level's fight: the end of the match reads none.
    Hub().SetLaunchingLevel(nullptr);
    m_LastWave = n;
    std::vector<MyMonster*> army;
    for (const TutorialMonster& m : BasicParams::Tutorial().GetTutorialWave(n))
        if (MyMonster* monster = MyMonster::CreateMonster(m.m_Name, m.m_Grade, m.m_Level,
                                                          static_cast<GeneralQuality>(m.m_Quality), 0, nullptr))
            army.push_back(monster);
    battle->PlaceArmy(Game::GameManager::EnemyTeamNumber, army);
}

void HubScriptHost::SetGameMode(GameMode mode)
{
    Hub().SetGameMode(mode);
}

void HubScriptHost::ResetMyTeamEnergyButFirst()
{
    BattleManager* battle = Hub().GetBattleManager();
    if (!battle)
        return;
    bool first = true;
    for (MonsterOnTheField* monster : battle->GetMyTeamMonsters())
        if (monster && !std::exchange(first, false))
            monster->ResetEnergyBar();
}

int HubScriptHost::TryToChallengeZuzu()
{
    return Hub().TryToChallengeZuzu();
}

void HubScriptHost::ClearDrop()
{
    // The hub drops nothing after a wave that has no dungeon level: there is nothing to clear.
}

void HubScriptHost::SaveProgress()
{
    Hub().SaveProgress();
}

Engine::Node* HubScriptHost::GestureObjectOf(MonsterOnTheField* monster)
{
    const auto* bar = monster ? dynamic_cast<const RUI::HPBar*>(monster->GetHPBar()) : nullptr;
    return bar ? bar->GestureObject() : nullptr;
}

SecondScriptRun::~SecondScriptRun() = default;

void SecondScriptRun::Start(PlayerInfo& player, RUI::GUIMan& windows, Game::Main::EventManager& bus)
{
    m_Tutorial = RUI::TutorialNew::Create(player, windows, *this, bus);
}

bool SecondScriptRun::IsRunning() const
{
    return m_Tutorial && m_Tutorial->Phase() != RUI::TutorialNew::TutorialPhase::TutorialEnded;
}

DungeonLevel* SecondScriptRun::GetTutorialLevel() const
{
    return m_Tutorial ? m_Tutorial->GetCurrentLevel() : nullptr;
}

std::string SecondScriptRun::GetMonsterForSummon() const
{
    const Monster* monster = m_Tutorial ? m_Tutorial->GetMonsterForSummon() : nullptr;
    return monster ? monster->GetName() : std::string();
}

using FirstPhase = RUI::Tutorial::TutorialPhase;

FirstScriptRun::~FirstScriptRun()
{
    // The hub that runs the script may go first, and its bus with it.
    const Game::GameManager* hub = Game::GameManager::GetGameManager();
    if (m_Bus && hub && hub->GetEventManager() == m_Bus)
        m_Bus->RemoveMatchOverListener(this);
}

void FirstScriptRun::Start(PlayerInfo& player, RUI::GUIMan& windows, Game::Main::EventManager& bus)
{
    m_Player = &player;
    m_Windows = &windows;
    m_Bus = &bus;
    bus.AddMatchOverListener(this,
                             [this](int victoryTeam, int myTeam, GameMode mode, DungeonLevel* level, PlayerInfo*,
                                    LevelDrop*, int, int, bool, float, bool)
                             {
                                 if (IsRunning() && !level && mode == GameMode::BossFight)
                                     WaveIsOver(victoryTeam == myTeam);
                             });
    m_Tutorial = RUI::Tutorial::Create(player, windows, *this, bus);
}

bool FirstScriptRun::IsRunning() const
{
    return m_Tutorial && m_Tutorial->Phase() != FirstPhase::TutorialEnded;
}

void FirstScriptRun::WaveIsOver(bool won)
{
    if (!won)
    {
        ++m_WavesLost;
        Hub().MyTeamLostInTutorial();
        m_Replay = true;
        return;
    }
    ++m_WavesWon;
    Hub().ShowIdlingHeroes();
    // The experience bar fills in the levelling phases, which wait for the player to be ready for Zuzu.
    if (Levelling())
        m_Player->AddExperience(BasicParams::Tutorial().m_ExperienceForBattles, true);
    if (const int scrolls = m_Tutorial->TryToDropATutorialItem(); scrolls > 0)
        m_Player->SetResources(ResourceType::CommonScroll,
                               m_Player->GetResources(ResourceType::CommonScroll) + scrolls);
    if (!MeetsZuzu())
        NextWave();
}

void FirstScriptRun::NextWave()
{
    Hub().StartTutorial();
    if (m_Tutorial->PrepareNextWave())
        Hub().StartTutorialPractice();
}

bool FirstScriptRun::Levelling() const
{
    const FirstPhase phase = m_Tutorial->Phase();
    return phase == FirstPhase::LevelingToLevel2 || phase == FirstPhase::LevelingToLevel3;
}

bool FirstScriptRun::MeetsZuzu() const
{
    return Levelling() && m_Player->IsReadyForLevelUp();
}

bool FirstScriptRun::ScreenIsFree() const
{
    const RUI::GUIWindow* top = m_Windows->GetCurrentCommonWindow();
    const RUI::GUITutorial* steps = m_Windows->GetGUITutorial();
    return (!top || top == m_Windows->GetWindowByType(RUI::WinType::Main)) && !(steps && steps->IsPlaying());
}

void FirstScriptRun::Update()
{
    if (!IsRunning())
        return;
    m_Tutorial->UpdateTutorial();
    LeadToTheStory();
    // A lost wave is fought again, and a levelling phase left idle (the wave placed as the experience bar came
    // goes with the clean-up) fights a new one.
    const GameMode mode = Hub().GetGameMode();
    const bool idle = mode == GameMode::Preparations || mode == GameMode::WaitingForActionsFromPlayer;
    if (!idle || m_HearingZuzu || !ScreenIsFree())
        return;
    if (m_Replay)
    {
        // The hub takes the winners off the field before the wave comes again.
        const auto& enemies = Hub().GetMyEnemyTeamMonsters();
        if (std::any_of(enemies.begin(), enemies.end(), [](const MonsterOnTheField* m) { return m; }))
            return;
        m_Replay = false;
        Hub().ShowIdlingHeroes();
        PlaceTutorialWave(m_LastWave);
        Hub().StartTutorial();
        Hub().StartTutorialPractice();
    }
    else if (Levelling() && !MeetsZuzu())
        NextWave();
}

void FirstScriptRun::LeadToTheStory()
{
    // The story's guided list points at the main page's dungeon button, whose window lists the other dungeons and,
    // for the story, no level to press: the host leaves the list there and launches the story's level itself.
    RUI::GUITutorial* steps = m_Windows->GetGUITutorial();
    auto* dungeons = dynamic_cast<RUI::WinDungeons*>(m_Windows->GetCurrentCommonWindow());
    if (m_Tutorial->Phase() == FirstPhase::Story && steps && steps->IsPlaying() && dungeons &&
        !dungeons->GetDungeonStory(RUI::Tutorial::dungName))
    {
        steps->SkipList();
        dungeons->ExitClick(nullptr);
        m_LaunchStory = true;
    }
    if (!m_LaunchStory || !ScreenIsFree())
        return;
    m_LaunchStory = false;
    const Dungeon* story = DungeonsManager::GetDungeonByName(DungeonType::Story, RUI::Tutorial::dungName);
    DungeonDifficulty* normal = story ? story->GetDungeonByDifficulty(Difficulty::Normal) : nullptr;
    if (!normal)
        return;
    for (DungeonLevel& level : normal->m_Levels)
        if (level.m_LevelName == RUI::Tutorial::storyLevel)
            Hub().TryToLaunchDungeon(&level);
}

DungeonLevel* FirstScriptRun::GetTutorialLevel() const
{
    return IsRunning() && Levelling() ? DungeonsManager::GetZuzuByPlayerLevel(m_Player->GetPlayerLevel()) : nullptr;
}

std::string FirstScriptRun::GetMonsterForSummon() const
{
    const Monster* monster = m_Tutorial ? m_Tutorial->GetMonsterForSummon() : nullptr;
    return monster ? monster->GetName() : std::string();
}

void FirstScriptRun::ContinueTutorialAfterMatchOver(MatchResult result)
{
    if (!IsRunning())
        return;
    // The result window locks the screen for a tutorial's next guided step; this script's next part is talk.
    if (RUI::GUIInvisibleLocker* locker = RUI::GUIInvisibleLocker::m_Instance())
        locker->TurnOff();
    const FirstPhase phase = m_Tutorial->Phase();
    if (phase == FirstPhase::Story2)
        m_Tutorial->WinMatchOverClosed();
    else if (Levelling())
    {
        if (result == MatchResult::Victory)
            RoutineHost::Start(AfterZuzu(m_Tutorial, this));
        else
            Hub().TryToChallengeZuzu();
    }
}

Engine::Routine FirstScriptRun::AfterZuzu(std::weak_ptr<RUI::Tutorial> script, FirstScriptRun* run)
{
    run->m_HearingZuzu = true;
    if (const auto tutorial = script.lock())
        co_await tutorial->ShowMessageAfterDefeatingZuzu();
    // The run owns the script: a script gone means the run is gone too.
    if (!script.lock())
        co_return;
    run->m_HearingZuzu = false;
    // Beating Zuzu is the level-up; the new level starts with no experience, as the script's own start does.
    run->m_Player->LevelUpPlayer();
    run->m_Player->SetResources(ResourceType::Experience, 0);
    run->NextWave();
}

} // namespace Orv::Test
