/*
 * Leads a new player through a fixed chain of phases, with the current phase kept in the profile
 * and not in this class. PrepareGameForThePhase stores a phase, reports it and opens its dialog,
 * hint or guided step; a callback handed over there, or a won match, later moves the chain on.
 * Those callbacks and the routines hold the object weakly, so a shared_ptr must own it before the
 * first phase is entered. A match that is not won leads back into the same phase, and
 * CompleteTutorial ends the chain, drops the bus listeners and has the host travel on.
 */
#include "ui/tutorial/TutorialShort.h"

#include "engine/core/Log.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/events/EventManager.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/monsters/MonstersManager.h"
#include "ui/framework/GUIMan.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/tutorial/GUITutorial.h"
#include "ui/tutorial/ITutorialHost.h"

#include <array>
#include <string_view>

namespace RUI
{

namespace
{

using Phase = TutorialShort::TutorialPhase;
// Indexed by the enum value, so the order must match TutorialPhase from Greetings (0) to
// TutorialComplete (10). TutorialEnded is 30000 and has no entry.
constexpr std::array<std::string_view, 11> PHASE_NAMES = {
    "Greetings",         "Introduction_Yoji", "SummonRurer", "ActivateTutorial", "GoToSecondWave",  "SummonAkia",
    "ActivateTutorial2", "GoToWave3",         "PowerUpTut",  "GoToWave4",        "TutorialComplete"};
constexpr int LAST_PHASE = static_cast<int>(Phase::TutorialComplete);

// The name sent with a tutorial event: 3 gives "ActivateTutorial" and 30000 gives "TutorialEnded".
// A number without a name, such as 11, is sent as "11" and does not read past the table.
std::string PhaseName(int phase)
{
    if (phase >= 0 && phase <= LAST_PHASE)
        return std::string(PHASE_NAMES[static_cast<std::size_t>(phase)]);
    return phase == static_cast<int>(Phase::TutorialEnded) ? "TutorialEnded" : std::to_string(phase);
}

} // namespace

// The greeting is entered here and not in the constructor because Later uses weak_from_this, which
// is empty until a shared_ptr owns the object. A callback made earlier would do nothing when it
// fires.
std::shared_ptr<TutorialShort> TutorialShort::Create(PlayerInfo& player, GUIMan& guiMan, ITutorialHost& host,
                                                     Game::Main::EventManager& bus)
{
    std::shared_ptr<TutorialShort> tutorial(new TutorialShort(player, guiMan, host, bus));
    tutorial->PrepareGameForThePhase(Phase::Greetings);
    bus.AddBattleIsAboutToStartListener(tutorial.get(), &TutorialShort::BattleIsAboutToStart);
    return tutorial;
}

TutorialShort::TutorialShort(PlayerInfo& player, GUIMan& guiMan, ITutorialHost& host, Game::Main::EventManager& bus)
    : m_PlayerInfo(&player), m_GUIMan(&guiMan), m_Host(&host), m_Bus(&bus)
{
}

// The bus is given raw pointers to this object, so they are taken back before it dies. The bus
// must therefore outlive the tutorial.
TutorialShort::~TutorialShort()
{
    SubscribeSuperAttack(false, false);
    m_Bus->RemoveBattleIsAboutToStartListener(this, &TutorialShort::BattleIsAboutToStart);
}

TutorialShort::TutorialPhase TutorialShort::Phase() const
{
    return static_cast<TutorialPhase>(m_PlayerInfo->GetLastTutorialPhase());
}

// Takes the wanted end state of both listeners: those held are dropped first, then those asked for
// are added. (true, false) waits for a ready attack, (false, true) for its cast, and (false,
// false) for neither.
void TutorialShort::SubscribeSuperAttack(bool ready, bool cast)
{
    // Each listener is held at most once: entering the first fight again must not double it.
    if (m_ReadySubscribed)
        m_Bus->RemoveMonsterSuperAttackIsReadyListener(this, &TutorialShort::SuperAttackIsRead);
    if (m_CastSubscribed)
        m_Bus->RemoveMonsterSuperAttackWasCastedListener(this, &TutorialShort::SuperAttackWasCasted);
    m_ReadySubscribed = ready;
    m_CastSubscribed = cast;
    if (ready)
        m_Bus->AddMonsterSuperAttackIsReadyListener(this, &TutorialShort::SuperAttackIsRead);
    if (cast)
        m_Bus->AddMonsterSuperAttackWasCastedListener(this, &TutorialShort::SuperAttackWasCasted);
}

// The lock yields a shared_ptr for the length of the call, so the object cannot be destroyed
// halfway through its own handler. A window that still holds the callback does not keep the
// tutorial alive.
std::function<void()> TutorialShort::Later(void (TutorialShort::*method)())
{
    return [weak = weak_from_this(), method]
    {
        if (const std::shared_ptr<TutorialShort> self = weak.lock())
            ((*self).*method)();
    };
}

void TutorialShort::FreeScreen()
{
    // A locker whose loading time is still above zero stays on.
    if (GUIInvisibleLocker* locker = GUIInvisibleLocker::m_Instance(); locker && locker->LoadingTime() <= 0.0f)
        locker->TurnOff();
}

void TutorialShort::Say(const char* key, int animId, void (TutorialShort::*onClose)())
{
    FreeScreen();
    if (!m_GUIMan->ShowStoryMessage(key, Later(onClose), animId, PrefabManager::CharacterName::Vize))
        Engine::Log::Error("TutorialShort: the line {} was refused", key);
}

void TutorialShort::ShowBattleHint()
{
    if (GUITutorial* steps = m_GUIMan->GetGUITutorial())
        steps->PrepareBossHint(nullptr);
}

void TutorialShort::PrepareGameForThePhase(TutorialPhase phase)
{
    const int value = static_cast<int>(phase);
    // Stored before anything opens, because the handlers read it back through Phase() to choose
    // their step and would take the wrong branch on the old value.
    m_PlayerInfo->SetLastTutorialPhase(value);
    m_Host->SendTutorialEvent(PhaseName(value));
    const auto& data = BasicParams::Tutorial();
    switch (phase)
    {
    case Phase::Greetings:
        m_Host->StartTutorial();
        m_GUIMan->HideUI();
        m_GUIMan->HideMainUIElements();
        Say(c_tut_greet_1, 2, &TutorialShort::StoryMessageWasClosed);
        break;
    // The greeting hid two things: ShowUI in WaitToSeeYoji brings back the first, while the main
    // elements stay hidden until SummonRurer.
    case Phase::Introduction_Yoji:
        m_Host->ShowIdlingHeroes();
        RoutineHost::Start(WaitToSeeYoji(weak_from_this()));
        SubscribeSuperAttack(true, false);
        break;
    case Phase::SummonRurer:
        m_GUIMan->ShowMainUIElements();
        Say(c_tut_summon_tank_1, 2, &TutorialShort::StartSummon);
        break;
    // Both phases follow a summon and differ only in the monster: ActivateTutorial comes after
    // SummonRurer, ActivateTutorial2 after SummonAkia.
    case Phase::ActivateTutorial:
    case Phase::ActivateTutorial2:
        m_Host->StartTutorial();
        if (GUITutorial* steps = m_GUIMan->GetGUITutorial())
            steps->PrepareHeroActivationTutorial(Later(&TutorialShort::MonsterWasActivated),
                                                 phase == Phase::ActivateTutorial ? data.m_SummonedMonster
                                                                                  : data.m_SummonedMonster2);
        break;
    // Nothing here leads to the next phase. These wait for a fight, and
    // ContinueTutorialAfterMatchOver steps on once it is won.
    case Phase::GoToSecondWave:
    case Phase::GoToWave3:
    case Phase::GoToWave4:
        ShowBattleHint();
        break;
    case Phase::SummonAkia:
        Say(c_tut_summon_heal_1, 2, &TutorialShort::StartSummon);
        break;
    case Phase::PowerUpTut:
        Say(c_tut_powerup_1, 2, &TutorialShort::StartPowerUp);
        break;
    case Phase::TutorialComplete:
        CompleteTutorial();
        break;
    default:
        break;
    }
}

// Relies on the phases 0 to 10 being numbered without gaps: a win in Introduction_Yoji (1) enters
// SummonRurer (2).
void TutorialShort::StartNextPhase()
{
    PrepareGameForThePhase(static_cast<TutorialPhase>(m_PlayerInfo->GetLastTutorialPhase() + 1));
}

void TutorialShort::StartSamePhase()
{
    PrepareGameForThePhase(Phase());
}

DungeonLevel* TutorialShort::GetCurrentLevel() const
{
    Dungeon* dungeon = DungeonsManager::GetTutorialDungeon();
    DungeonDifficulty* normal = dungeon ? dungeon->GetDungeonByDifficulty(Difficulty::Normal) : nullptr;
    // m_LevelNumber counts from 1 and the list from 0. With four levels, number 1 gives index 0,
    // number 4 gives index 3, and number 5 gives null.
    if (!normal || m_LevelNumber < 1 || m_LevelNumber > static_cast<int>(normal->m_Levels.size()))
        return nullptr;
    return &normal->m_Levels[static_cast<std::size_t>(m_LevelNumber - 1)];
}

// Reads the same two name fields as the activation phases, so the monster summoned in phase 2 is
// the one phase 3 asks for.
Monster* TutorialShort::GetMonsterForSummon() const
{
    const auto& data = BasicParams::Tutorial();
    switch (Phase())
    {
    case Phase::SummonRurer:
        return MonstersManager::GetMonsterByName(data.m_SummonedMonster);
    case Phase::SummonAkia:
        return MonstersManager::GetMonsterByName(data.m_SummonedMonster2);
    default:
        return nullptr;
    }
}

// Only a victory raises the level number. After any other result both level and phase stay, so the
// player meets the same fight again.
void TutorialShort::ContinueTutorialAfterMatchOver(MatchResult result)
{
    if (result == MatchResult::Victory)
    {
        ++m_LevelNumber;
        StartNextPhase();
        return;
    }
    RoutineHost::Start(TeamLostWait(weak_from_this()));
}

Engine::Routine TutorialShort::WaitToSeeYoji(std::weak_ptr<TutorialShort> self)
{
    co_await Engine::WaitSeconds(SEE_YOJI_SECONDS);
    // The phase is checked again after the wait, because the tutorial may have moved on in those
    // seconds and the hint belongs to the first fight.
    if (const auto tutorial = self.lock(); tutorial && tutorial->Phase() == Phase::Introduction_Yoji)
    {
        tutorial->m_GUIMan->ShowUI();
        tutorial->ShowBattleHint();
    }
}

// The shared_ptr lives only inside each if, so the routine does not keep the tutorial alive while
// it waits. Closing the line runs StartSamePhase, which sets up the phase anew, including its
// listeners in the first fight.
Engine::Routine TutorialShort::TeamLostWait(std::weak_ptr<TutorialShort> self)
{
    if (const auto tutorial = self.lock())
        tutorial->m_Host->MyTeamLostInTutorial();
    // Two waits of 1 second each, so the line comes about 2 seconds after the host was told.
    co_await Engine::WaitSeconds(LOST_WAIT_SECONDS);
    co_await Engine::WaitSeconds(LOST_WAIT_SECONDS);
    if (const auto tutorial = self.lock())
        tutorial->Say(c_Lose, 3, &TutorialShort::StartSamePhase);
}

void TutorialShort::CompleteTutorial()
{
    // The profile lets go of the tutorial inside its own completion; this call keeps it alive to the end.
    const std::shared_ptr<TutorialShort> keep = shared_from_this();
    m_Completed = true;
    // Replaces TutorialComplete (10) with 30000, the value from which DoINeedTutorial answers
    // false, before the profile completes and the save is requested.
    m_PlayerInfo->SetLastTutorialPhase(static_cast<int>(Phase::TutorialEnded));
    SubscribeSuperAttack(false, false);
    m_Bus->RemoveBattleIsAboutToStartListener(this, &TutorialShort::BattleIsAboutToStart);
    m_PlayerInfo->CompleteTutorial();
    m_Host->SaveGameProgressWithDelay();
    const auto& stories = DungeonsManager::GetAllDungeonsByType(DungeonType::Story);
    m_PlayerInfo->SetPlayerPlanet(1, static_cast<int>(Difficulty::Normal));
    if (stories.empty() || !stories.front())
    {
        Engine::Log::Error("TutorialShort: no story planet to go to");
        m_Host->TravelToNewPlanet();
        return;
    }
    // The lambda captures the host pointer alone and not this, since the tutorial may be gone by
    // the time the story closes. The host has to live until then.
    ITutorialHost* host = m_Host;
    FreeScreen();
    // If the story is not shown, its callback cannot be relied on for the journey, so the host
    // travels at once.
    if (!m_GUIMan->ShowNewStory(*stories.front(), [host] { host->TravelToNewPlanet(); }))
        host->TravelToNewPlanet();
}

void TutorialShort::StoryMessageWasClosed()
{
    if (Phase() == Phase::Greetings)
        PrepareGameForThePhase(Phase::Introduction_Yoji);
    else
        m_Host->StartTutorialPractice();
}

void TutorialShort::StartSummonWithDelay(float delay)
{
    m_Host->StartTutorial();
    if (GUITutorial* steps = m_GUIMan->GetGUITutorial())
        steps->PrepareSummonTutorial(Later(&TutorialShort::MonsterWasSummoned), delay);
}

void TutorialShort::StartPowerUp()
{
    m_Host->StartTutorial();
    if (GUITutorial* steps = m_GUIMan->GetGUITutorial())
        steps->PreparePowerUpTutorial(Later(&TutorialShort::StartNextPhase),
                                      BasicParams::Tutorial().GetPowerUpMonster(), POWER_UP_MATERIAL);
}

// The second line of a summon phase; closing it enters the activation phase. In any other phase
// the call does nothing.
void TutorialShort::MonsterWasSummoned()
{
    if (Phase() == Phase::SummonAkia)
        Say(c_tut_summon_heal_2, 1, &TutorialShort::StartNextPhase);
    else if (Phase() == Phase::SummonRurer)
        Say(c_tut_summon_tank_2, 1, &TutorialShort::StartNextPhase);
}

// The first activation gets a closing line before the fight phase, while the second goes straight
// on to GoToWave3.
void TutorialShort::MonsterWasActivated()
{
    if (Phase() == Phase::ActivateTutorial)
        Say(tn_10_sm, 2, &TutorialShort::StartNextPhase);
    else
        StartNextPhase();
}

void TutorialShort::BattleIsAboutToStart()
{
    if (Phase() == Phase::Introduction_Yoji)
        m_Host->ResetMyTeamEnergy();
}

void TutorialShort::SuperAttackIsRead(MonsterOnTheField* /*monster*/)
{
    // Swaps the ready listener for the cast listener, so a second ready event cannot start these
    // steps again.
    SubscribeSuperAttack(false, true);
    m_Host->StartTutorial();
    m_GUIMan->ShowGestureMessage(c_tut_super_ready);
    if (GUITutorial* steps = m_GUIMan->GetGUITutorial())
        steps->PrepareSuperAttackTutorial(nullptr);
}

void TutorialShort::SuperAttackWasCasted(MonsterOnTheField* /*monster*/)
{
    // A phase change does not itself drop the cast listener, so the cast may come after the first
    // fight; the event is sent only if it came during it.
    if (Phase() == Phase::Introduction_Yoji)
        m_Host->SendTutorialEvent(FIRST_SUPER_ATTACK_EVENT);
    SubscribeSuperAttack(false, false);
    // A drawn gesture casts too: the panel list must not run on over the fight and cast a second attack.
    if (GUITutorial* steps = m_GUIMan->GetGUITutorial())
        steps->Stop();
    m_Host->StartTutorialPractice();
}

} // namespace RUI
