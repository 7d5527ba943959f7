/*
 * Runs a scripted tutorial as a chain of phases whose current number is kept in the player's
 * profile. PrepareGameForThePhase stores a phase and does its entry work; closed dialogs, finished
 * guided steps and won matches then lead to StartNextPhase, which enters the number one higher.
 * Battles are tied in through listeners on the event bus, and a super-attack lesson adds two more,
 * which go when the attack is cast or the match ends. Delayed routines and callbacks back into the
 * tutorial hold it weakly, so they do nothing once it is destroyed.
 */
#include "ui/tutorial/TutorialNew.h"

#include "battle/manager/BattleManager.h"
#include "engine/core/Log.h"
#include "foundation/assets/PrefabInfo.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/events/EventManager.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/monsters/MonstersManager.h"
#include "ui/framework/GUIMan.h"
#include "ui/tutorial/GUITutorial.h"
#include "ui/tutorial/GestureArrow.h"
#include "ui/tutorial/ILongTutorialHost.h"

#include <array>
#include <string_view>

namespace RUI
{

namespace
{

using P = TutorialNew::TutorialPhase;

// Indexed by the phase's number, so the order has to follow the enum; a phase inserted there
// without a name here would shift the later names in the analytics events.
constexpr std::array<std::string_view, 18> PHASE_NAMES = {
    "Greetings", "Introduction_Yoji",    "GoToSecondWave",      "SummonAkia",  "ActivateTutorial",  "HideUI",
    "GoToWave3", "TellAboutAutoAttacks", "GoToWave4",           "SummonRurer", "ActivateTutorial2", "GoToWave4Again",
    "GoToWave5", "PowerUpTut",           "MessageAfterPowerUp", "GoToWave6",   "GoToWave7",         "TutorialComplete"};
constexpr int MY_TEAM = 0;
constexpr int SCRIPTED_DEFEAT_LEVEL = 4;
constexpr float SEE_YOJI_SECONDS = 4.0f;
constexpr float SUMMON_DELAY = 1.0f;
constexpr float LOST_WAIT_SECONDS = 1.0f;
constexpr float WINDOW_DELAY = 0.5f;

// The table is consulted only within its bounds; a number beyond it that is not TutorialEnded
// comes out as its digits.
std::string PhaseName(P phase)
{
    const int value = static_cast<int>(phase);
    if (value >= 0 && value < static_cast<int>(PHASE_NAMES.size()))
        return std::string(PHASE_NAMES[static_cast<std::size_t>(value)]);
    return phase == P::TutorialEnded ? "TutorialEnded" : std::to_string(value);
}

} // namespace

// Creation takes two steps because the Greetings phase calls weak_from_this through Say, which
// yields a usable pointer only once a shared_ptr owns the object; the constructor could not do it.
// The script begins at Greetings whatever phase the profile held before.
std::shared_ptr<TutorialNew> TutorialNew::Create(PlayerInfo& pInfo, GUIMan& guiMan, ILongTutorialHost& host,
                                                 Game::Main::EventManager& bus)
{
    std::shared_ptr<TutorialNew> tutorial(new TutorialNew(pInfo, guiMan, host, bus));
    tutorial->PrepareGameForThePhase(P::Greetings);
    bus.AddMatchOverListener(tutorial.get(), &TutorialNew::MatchIsOver);
    bus.AddBattleIsAboutToStartListener(tutorial.get(), &TutorialNew::BattleIsAboutToStart);
    tutorial->m_Listening = true;
    return tutorial;
}

TutorialNew::TutorialNew(PlayerInfo& pInfo, GUIMan& guiMan, ILongTutorialHost& host, Game::Main::EventManager& bus)
    : m_PlayerInfo(&pInfo), m_GUIMan(&guiMan), m_Host(&host), m_Bus(&bus)
{
}

// The bus was given this as a raw pointer, so whatever is still subscribed must be removed here.
// The flags keep listeners that were already dropped from being removed again.
TutorialNew::~TutorialNew()
{
    DropSuperAttackListeners();
    ReleaseGestures();
    ReturnGestureHint();
    ReturnContainers();
    if (m_Listening)
    {
        m_Bus->RemoveMatchOverListener(this, &TutorialNew::MatchIsOver);
        m_Bus->RemoveBattleIsAboutToStartListener(this, &TutorialNew::BattleIsAboutToStart);
    }
}

TutorialNew::TutorialPhase TutorialNew::Phase() const
{
    return static_cast<TutorialPhase>(m_PlayerInfo->GetLastTutorialPhase());
}

// Wraps a method as a callback that may be called after the tutorial has gone. The locked pointer
// also keeps the object alive until the method returns, even if the method makes the last owner
// let go.
std::function<void()> TutorialNew::Later(void (TutorialNew::*method)())
{
    return [weak = weak_from_this(), method]
    {
        if (const std::shared_ptr<TutorialNew> self = weak.lock())
            ((*self).*method)();
    };
}

void TutorialNew::Say(const char* key, int animId, void (TutorialNew::*onClose)())
{
    if (!m_GUIMan->ShowStoryMessage(key, onClose ? Later(onClose) : nullptr, animId,
                                    PrefabManager::CharacterName::Vize))
        Engine::Log::Error("TutorialNew: the line {} was refused", key);
}

void TutorialNew::ShowBattleHint()
{
    if (GUITutorial* steps = m_GUIMan->GetGUITutorial())
        steps->PrepareBossHint(nullptr);
}

void TutorialNew::BattlePhase()
{
    m_Host->ShowIdlingHeroes();
    ShowBattleHint();
}

// The count is set anew even when the listener is already on; the flag keeps that listener from
// being added twice.
void TutorialNew::AwaitSuperAttacks(int count)
{
    m_SuperAttacksCount = count;
    if (!m_ReadySubscribed)
        m_Bus->AddMonsterSuperAttackIsReadyListener(this, &TutorialNew::SuperAttackIsRead);
    m_ReadySubscribed = true;
}

void TutorialNew::DropSuperAttackListeners()
{
    if (m_ReadySubscribed)
        m_Bus->RemoveMonsterSuperAttackIsReadyListener(this, &TutorialNew::SuperAttackIsRead);
    if (m_CastSubscribed)
        m_Bus->RemoveMonsterSuperAttackWasCastedListener(this, &TutorialNew::SuperAttackWasCasted);
    m_ReadySubscribed = false;
    m_CastSubscribed = false;
}

// Clearing the list makes a repeated call do nothing, so the phase entry, the ready event, the
// match end and the destructor can all call it.
void TutorialNew::ReleaseGestures()
{
    if (m_RemoveGestures.empty())
        return;
    BattleManager::ReleaseAllTutorialGestures(m_RemoveGestures);
    m_RemoveGestures.clear();
}

void TutorialNew::ReturnGestureHint()
{
    ReturnGestureArrow(m_GestureHint, this);
}

// The phase is stored before its work starts, because the callbacks set up below ask Phase() what
// to do next. Entering the current phase again repeats its entry work, which is how a lost battle
// is replayed.
void TutorialNew::PrepareGameForThePhase(TutorialPhase phase)
{
    m_PlayerInfo->SetLastTutorialPhase(static_cast<int>(phase));
    const std::string name = PhaseName(phase);
    if (phase != P::HideUI)
        m_Host->SendTutorialEvent(name);
    Engine::Log::Error(" TUT PHASE {}", name);
    const auto& data = BasicParams::Tutorial();
    GUITutorial* steps = m_GUIMan->GetGUITutorial();
    switch (phase)
    {
    case P::Greetings:
        m_Host->StartTutorial();
        // Say opens the conversation and carries the close callback; the second line is then
        // queued behind it, so the two calls cannot be swapped.
        Say("tn_1_gr", 2, &TutorialNew::StoryMessageWasClosed);
        m_GUIMan->AddStoryMessage("tn_1_gr2", 1, PrefabManager::CharacterName::Vize);
        break;
    case P::Introduction_Yoji:
        m_Host->ShowIdlingHeroes();
        // The null callback makes DelayedLine play the two-line introduction instead of a single
        // line.
        RoutineHost::Start(DelayedLine(weak_from_this(), SEE_YOJI_SECONDS, "tn_2_y", 0, nullptr));
        break;
    case P::GoToSecondWave:
        BattlePhase();
        // Gives back anything still withheld before the list is overwritten; the old entries would
        // otherwise be lost and never released.
        ReleaseGestures();
        m_RemoveGestures = BattleManager::PrepareGesturesForTutorial(GestureType::TickLeft);
        AwaitSuperAttacks(1);
        break;
    case P::SummonAkia:
        m_Host->ShowIdlingHeroes();
        StartSummonWithDelay(SUMMON_DELAY);
        break;
    case P::ActivateTutorial:
    case P::ActivateTutorial2:
        m_Host->StartTutorial();
        if (steps)
            steps->PrepareHeroActivationTutorial(Later(&TutorialNew::MonsterWasActivated),
                                                 phase == P::ActivateTutorial ? data.m_SummonedMonster
                                                                              : data.m_SummonedMonster2);
        break;
    // Does nothing but pass on to the next phase within the same call, which is why it sends no
    // event of its own.
    case P::HideUI:
        StartNextPhase();
        break;
    case P::GoToWave3:
        BattlePhase();
        AwaitSuperAttacks(2);
        break;
    case P::TellAboutAutoAttacks:
        m_Host->StartTutorial();
        // Two lines in turn: closing this one calls ShowWavesTutorial, and closing that one starts
        // the next phase.
        Say("tn_11_gs", 0, &TutorialNew::ShowWavesTutorial);
        break;
    // Plain battles without a lesson; the phase is left when MatchIsOver reports a win.
    case P::GoToWave4:
    case P::GoToWave5:
    case P::GoToWave6:
    case P::GoToWave7:
        BattlePhase();
        break;
    case P::SummonRurer:
        Say("tn_13_b4", 2, &TutorialNew::StartSummon);
        break;
    case P::GoToWave4Again:
        BattlePhase();
        AwaitSuperAttacks(1);
        break;
    case P::PowerUpTut:
    {
        m_Host->ShowIdlingHeroes();
        m_Host->StartTutorial();
        MyMonster* material = nullptr;
        // The material is given before the steps are prepared, since they refer to it by name.
        const VeskErrors given = m_PlayerInfo->SummonHero(POWER_UP_MATERIAL, 1, 1, GeneralQuality::Common, material);
        if (given != VeskErrors::NoError)
            Engine::Log::Error("TutorialNew: the power-up material could not be given");
        if (steps)
            steps->PreparePowerUpTutorial(Later(&TutorialNew::StartNextPhase), data.GetPowerUpMonster(),
                                          POWER_UP_MATERIAL);
        break;
    }
    case P::MessageAfterPowerUp:
        Say("tn_21_p", 0, &TutorialNew::StartNextPhase);
        break;
    case P::TutorialComplete:
        CompleteTutorial();
        break;
    default:
        break;
    }
}

// Relies on the phases being numbered without gaps: from 6 it enters 7.
void TutorialNew::StartNextPhase()
{
    PrepareGameForThePhase(static_cast<TutorialPhase>(static_cast<int>(Phase()) + 1));
}

void TutorialNew::StartSamePhase()
{
    PrepareGameForThePhase(Phase());
}

// The key is kept as a bare pointer across the wait, so it must be a string literal or live at
// least as long as the routine.
Engine::Routine TutorialNew::DelayedLine(std::weak_ptr<TutorialNew> self, float seconds, const char* key, int animId,
                                         void (TutorialNew::*onClose)())
{
    co_await Engine::WaitSeconds(seconds);
    const auto tutorial = self.lock();
    if (!tutorial)
        co_return;
    if (onClose)
    {
        tutorial->Say(key, animId, onClose);
        co_return;
    }
    // Yoji's introduction: two lines, then the hint to the first battle.
    tutorial->Say(key, animId, &TutorialNew::StoryMessageWasClosed);
    tutorial->m_GUIMan->AddStoryMessage("tn_3_y", 1, PrefabManager::CharacterName::Vize);
}

// Level numbers count from 1 and the list from 0, so number 4 gives m_Levels[3]. A number past the
// end, as after winning the last level, gives null. The pointer refers into the dungeon's own list
// and is not owned by the caller.
DungeonLevel* TutorialNew::GetCurrentLevel() const
{
    Dungeon* dungeon = DungeonsManager::GetTutorialDungeon();
    DungeonDifficulty* normal = dungeon ? dungeon->GetDungeonByDifficulty(Difficulty::Normal) : nullptr;
    if (!normal || m_LevelNumber < 1 || m_LevelNumber > static_cast<int>(normal->m_Levels.size()))
        return nullptr;
    return &normal->m_Levels[static_cast<std::size_t>(m_LevelNumber - 1)];
}

Monster* TutorialNew::GetMonsterForSummon() const
{
    const auto& data = BasicParams::Tutorial();
    if (Phase() == P::SummonAkia)
        return MonstersManager::GetMonsterByName(data.m_SummonedMonster);
    if (Phase() == P::SummonRurer)
        return MonstersManager::GetMonsterByName(data.m_SummonedMonster2);
    return nullptr;
}

void TutorialNew::ReturnContainers()
{
    for (const auto& background : m_BlackBackgrounds)
        if (background && !background->WasDestroyed())
            background->ReturnPrefab(this);
    m_BlackBackgrounds.clear();
}

void TutorialNew::OpenElementsWithDelay()
{
    // The weak pointer is passed as a parameter, not captured: the lambda object is gone after
    // this statement, while parameters live on in the routine. It tries once a frame until the
    // window opens or the tutorial has gone.
    RoutineHost::Start(
        [](std::weak_ptr<TutorialNew> self) -> Engine::Routine
        {
            co_await Engine::WaitSeconds(WINDOW_DELAY);
            while (const auto tutorial = self.lock())
            {
                if (tutorial->m_GUIMan->OpenWindow(WinType::WinElements, PrepareType::VisAndLocked, false, true,
                                                   tutorial->Later(&TutorialNew::StartNextPhase)))
                    co_return;
                co_await Engine::EndOfFrame();
            }
        }(weak_from_this()));
}

void TutorialNew::MatchIsOver(int victoryTeam, int, GameMode, DungeonLevel*, PlayerInfo*, LevelDrop*, int, int, bool,
                              float, bool)
{
    // Whatever the battle brought, nothing of its super-attack lesson outlives it: a lesson whose attack never
    // became ready would keep the gestures withheld and its listener on for good.
    ReleaseGestures();
    DropSuperAttackListeners();
    ReturnGestureHint();
    // The first match on level 4 is treated as a defeat whoever won, so this test has to come
    // before the one on victoryTeam. The level number stays 4, and with oneFail set the next match
    // there is judged by its result.
    if (m_LevelNumber == SCRIPTED_DEFEAT_LEVEL && !oneFail)
    {
        oneFail = true;
        RoutineHost::Start(AfterDefeat(weak_from_this(), true));
        return;
    }
    if (victoryTeam != MY_TEAM)
    {
        RoutineHost::Start(AfterDefeat(weak_from_this(), false));
        return;
    }
    // Raised before the phase is entered, so GetCurrentLevel already gives the next level during
    // the entry work. A loss leaves both level and phase as they were.
    ++m_LevelNumber;
    StartNextPhase();
}

Engine::Routine TutorialNew::AfterDefeat(std::weak_ptr<TutorialNew> self, bool scripted)
{
    // This lock ends with the statement, so the two seconds of waiting do not keep the tutorial
    // alive; it is locked afresh afterwards.
    if (const auto tutorial = self.lock())
        tutorial->m_Host->MyTeamLostInTutorial();
    co_await Engine::WaitSeconds(LOST_WAIT_SECONDS);
    co_await Engine::WaitSeconds(LOST_WAIT_SECONDS);
    const auto tutorial = self.lock();
    if (!tutorial)
        co_return;
    // The scripted defeat moves the story on, while a real one repeats the phase after a line. If
    // the dialog refuses that line, no close callback will come, so the phase restarts at once.
    if (scripted)
        tutorial->StartNextPhase();
    else if (!tutorial->m_GUIMan->ShowStoryMessage("tn_lose", tutorial->Later(&TutorialNew::StartSamePhase), 3,
                                                   PrefabManager::CharacterName::Vize))
        tutorial->StartSamePhase();
}

// Applies to the first battle only: the phase stays Introduction_Yoji until that match is won.
void TutorialNew::BattleIsAboutToStart()
{
    if (Phase() == P::Introduction_Yoji)
        m_Host->ResetMyTeamEnergy();
}

// Serves several conversations and tells them apart by the phase. Closing the greeting moves on a
// phase, while closing the introduction only shows the battle hint, since that phase ends with the
// match.
void TutorialNew::StoryMessageWasClosed()
{
    if (Phase() == P::Greetings)
        PrepareGameForThePhase(P::Introduction_Yoji);
    else if (Phase() == P::Introduction_Yoji)
        ShowBattleHint();
    else
        m_Host->StartTutorialPractice();
}

void TutorialNew::SuperAttackIsRead(MonsterOnTheField* monster)
{
    // Counts down the attacks to teach. With a count of 2, the first one lowers it to 1 and keeps
    // listening; the second finds 1 and removes the listener.
    if (m_SuperAttacksCount <= 1)
    {
        if (m_ReadySubscribed)
            m_Bus->RemoveMonsterSuperAttackIsReadyListener(this, &TutorialNew::SuperAttackIsRead);
        m_ReadySubscribed = false;
    }
    else
        --m_SuperAttacksCount;
    // Added at the ready event and removed at the cast, so a lesson of two attacks subscribes anew
    // for the second one.
    if (!m_CastSubscribed)
        m_Bus->AddMonsterSuperAttackWasCastedListener(this, &TutorialNew::SuperAttackWasCasted);
    m_CastSubscribed = true;
    // The first lesson uses a gesture message instead of an arrow, and the withheld gestures come
    // back before the player is asked to draw one.
    if (Phase() == P::GoToSecondWave)
    {
        ReleaseGestures();
        m_Host->StartTutorial();
        m_GUIMan->ShowGestureMessage("tut_gesture");
        return;
    }
    // An arrow from an earlier attack goes back to its pool before its handle is overwritten.
    ReturnGestureHint();
    m_GestureHint = MakeGestureArrow(m_Host->GestureObjectOf(monster), this);
    m_Host->StartTutorial();
}

void TutorialNew::SuperAttackWasCasted(MonsterOnTheField* /*monster*/)
{
    if (Phase() == P::GoToSecondWave)
        m_Host->SendTutorialEvent("DrawFirstGesture");
    ReturnGestureHint();
    if (m_CastSubscribed)
        m_Bus->RemoveMonsterSuperAttackWasCastedListener(this, &TutorialNew::SuperAttackWasCasted);
    m_CastSubscribed = false;
    // Ends the pause that SuperAttackIsRead began with StartTutorial.
    m_Host->StartTutorialPractice();
}

void TutorialNew::StartSummonWithDelay(float delay)
{
    m_Host->StartTutorial();
    if (GUITutorial* steps = m_GUIMan->GetGUITutorial())
        steps->PrepareSummonTutorial(Later(&TutorialNew::MonsterWasSummoned), delay);
}

void TutorialNew::MonsterWasSummoned()
{
    if (Phase() == P::SummonAkia)
        Say("tn_9_sm", 1, &TutorialNew::StartNextPhase);
    else if (Phase() == P::SummonRurer)
        Say("tn_14_sm", 1, &TutorialNew::StartNextPhase);
}

// Only the first activation is followed by a spoken line; the second goes straight on.
void TutorialNew::MonsterWasActivated()
{
    if (Phase() == P::ActivateTutorial)
        Say("tn_10_sm", 2, &TutorialNew::StartNextPhase);
    else
        StartNextPhase();
}

// Runs as the close callback of the line before, so it waits a frame rather than open the next
// line from within that closing.
void TutorialNew::ShowWavesTutorial()
{
    RoutineHost::Start(
        [](std::weak_ptr<TutorialNew> self) -> Engine::Routine
        {
            co_await Engine::EndOfFrame();
            if (const auto tutorial = self.lock())
                tutorial->Say("tn_12_wv", 0, &TutorialNew::StartNextPhase);
        }(weak_from_this()));
}

void TutorialNew::CompleteTutorial()
{
    // Keeps the object alive to the end of the method, even if one of the calls below makes its
    // owner let go.
    const std::shared_ptr<TutorialNew> keep = shared_from_this();
    m_PlayerInfo->SetLastTutorialPhase(static_cast<int>(P::TutorialEnded));
    m_PlayerInfo->CompleteTutorial();
    m_Host->SaveGameProgressWithDelay();
    m_PlayerInfo->SetPlayerPlanet(1, 1);
    // From here on, finished matches must no longer advance the phases. Clearing the flag also
    // stops the destructor from removing the same listeners again.
    if (m_Listening)
    {
        m_Bus->RemoveMatchOverListener(this, &TutorialNew::MatchIsOver);
        m_Bus->RemoveBattleIsAboutToStartListener(this, &TutorialNew::BattleIsAboutToStart);
    }
    m_Listening = false;
    const auto& stories = DungeonsManager::GetAllDungeonsByType(DungeonType::Story);
    // Copied to a local so that the callback captures the host and not this: the story window may
    // close after the tutorial is destroyed. The host therefore has to outlive that window.
    ILongTutorialHost* host = m_Host;
    // Without a first planet to show, the player still travels on rather than stay in the finished tutorial.
    if (stories.empty() || !stories.front() ||
        !m_GUIMan->ShowNewStory(*stories.front(), [host] { host->TravelToNewPlanet(); }))
    {
        Engine::Log::Error("TutorialNew: no story planet to show");
        m_Host->TravelToNewPlanet();
    }
}

} // namespace RUI
