// The first long tutorial script: its phases, the waves it places and the lines it shows. The talk player of the
// same class lives in Tutorial.cpp.
#include "battle/manager/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/VeskErrors.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "presentation/effects/AnimationsManager.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIWindow.h"
#include "ui/home/GUIPlayerInfo.h"
#include "ui/home/WinMain.h"
#include "ui/tutorial/GUITutorial.h"
#include "ui/tutorial/GestureArrow.h"
#include "ui/tutorial/ILongTutorialHost.h"
#include "ui/tutorial/Tutorial.h"

#include <array>
#include <string_view>

namespace RUI
{

namespace
{

using P = Tutorial::TutorialPhase;
using GUIPrefabs = PrefabManagerUI::GUIPrefabs;
using BarInfo = PrefabManagerUI::PrefabInfoUIWithComponent<GUIPlayerInfo>;
using BossInfo = PrefabManagerUI::PrefabInfoUIWithComponent<GUIButtonWithPrice>;

// The position in this table is the numeric phase value, so entry 5 is the name of phase 5.
// Inserting or moving an entry changes the names in the log and in the events sent to the host.
constexpr std::array<std::string_view, 22> PHASE_NAMES = {
    "Greetings",     "BattleStarts1",   "BattleStarts2",   "LevelingToLevel2", "Level2",
    "FightingWave1", "FightingWave2",   "SummonTutorial",  "ActivateTutorial", "FightingWave3",
    "FightingWave4", "SummonTutorial2", "PowerUpTutorial", "LevelingToLevel3", "Level3",
    "FightingWave5", "ShowElements",    "FightingWave6",   "ElementsHint",     "FightingWave7",
    "Story",         "Story2"};
constexpr float BOSS_BUTTON_Y = -130.0f;
constexpr float LINE_POLL_SECONDS = 0.1f;
constexpr float WINDOW_DELAY = 0.5f;
constexpr float LINE_DELAY = 1.0f;
constexpr float SCROLL_LINE_DELAY = 3.0f;

// The range is tested before the table is indexed. A value outside it still gives usable text:
// TutorialEnded has its own name, and a stray value such as 22 comes back as "22".
std::string PhaseName(P phase)
{
    const int value = static_cast<int>(phase);
    if (value >= 0 && value < static_cast<int>(PHASE_NAMES.size()))
        return std::string(PHASE_NAMES[static_cast<std::size_t>(value)]);
    return phase == P::TutorialEnded ? "TutorialEnded" : std::to_string(value);
}

PrefabManager::CharacterName CharacterOf(bool scira)
{
    return scira ? PrefabManager::CharacterName::Scira : PrefabManager::CharacterName::Vize;
}

// Returns null for a widget that was never made, has another type or was already destroyed, so
// callers need just one null test before they touch the component.
template <class Info>
auto* ComponentOf(const std::shared_ptr<::PrefabInfo>& info)
{
    auto* typed = dynamic_cast<Info*>(info.get());
    return typed && !typed->WasDestroyed() ? typed->m_Component : nullptr;
}

template <class Info>
Engine::RectTransform* RectOf(const std::shared_ptr<::PrefabInfo>& info)
{
    auto* typed = dynamic_cast<Info*>(info.get());
    return typed && !typed->WasDestroyed() ? typed->m_RectTransform : nullptr;
}

} // namespace

// Builds the object first and enters the starting phase afterwards, because entering a phase
// creates callbacks through weak_from_this, which would still be empty inside the constructor.
std::shared_ptr<Tutorial> Tutorial::Create(PlayerInfo& pInfo, GUIMan& guiMan, ILongTutorialHost& host,
                                           Game::Main::EventManager& bus)
{
    std::shared_ptr<Tutorial> tutorial(new Tutorial(pInfo, guiMan, host, bus));
    // The first three player levels start over at their own phase with no experience; later ones keep theirs.
    const int level = pInfo.GetPlayerLevel();
    // Indexed by player level minus one: a level 2 player takes entry 1 and restarts at Level2.
    // From level 4 on, the saved phase and the experience are left alone.
    constexpr std::array<P, 3> START_OF_LEVEL = {P::Greetings, P::Level2, P::Level3};
    if (level >= 1 && level <= static_cast<int>(START_OF_LEVEL.size()))
    {
        pInfo.SetLastTutorialPhase(static_cast<int>(START_OF_LEVEL[static_cast<std::size_t>(level - 1)]));
        pInfo.SetResources(ResourceType::Experience, 0);
    }
    tutorial->PrepareGameForThePhase(tutorial->Phase());
    bus.AddPlayerReadyToLevelUpListener(tutorial.get(), &Tutorial::PlayerReadyToLevelUp);
    bus.AddNewMonsterWasSummonedListener(tutorial.get(), &Tutorial::NewMonsterWasSummoned);
    return tutorial;
}

Tutorial::Tutorial(PlayerInfo& pInfo, GUIMan& guiMan, ILongTutorialHost& host, Game::Main::EventManager& bus)
    : m_PlayerInfo(&pInfo), m_GUIMan(&guiMan), m_Host(&host), m_Bus(&bus)
{
}

// The bus and the boss button hold this object by raw pointer, so listeners, withheld gestures and
// borrowed prefabs must all be given back here. The bus, the host and the player data therefore
// have to outlive the tutorial.
Tutorial::~Tutorial()
{
    ClearTutorial();
    ReleaseGestures();
    ReturnGestureHint();
    ReturnWidgets();
    ReturnContainers();
}

// The current phase lives in the player data and not in a member, so a change made there takes
// effect on the next call of any method that switches on Phase().
Tutorial::TutorialPhase Tutorial::Phase() const
{
    return static_cast<TutorialPhase>(m_PlayerInfo->GetLastTutorialPhase());
}

// The callback holds the tutorial weakly: a window that keeps it does not prolong the tutorial's
// life, and a late call after destruction does nothing. During the call the locked pointer keeps
// the object alive.
std::function<void()> Tutorial::Later(void (Tutorial::*method)())
{
    return [weak = weak_from_this(), method]
    {
        if (const std::shared_ptr<Tutorial> self = weak.lock())
            ((*self).*method)();
    };
}

// A refused line is logged and not tried again. Where a line has to wait until the window manager
// accepts it, the routines below loop instead, as WinMatchOverClosed does.
void Tutorial::Say(const char* key, int animId, Speaker who, void (Tutorial::*onClose)())
{
    if (!m_GUIMan->ShowStoryMessage(key, onClose ? Later(onClose) : nullptr, animId,
                                    CharacterOf(who == Speaker::Scira)))
        Engine::Log::Error("Tutorial: the line {} was refused", key);
}

void Tutorial::PlaceWave(int n)
{
    m_Host->PlaceTutorialWave(n);
    m_Host->StartTutorialPractice();
}

// Both ends count: RandomWave(4, 6) calls Range(4, 7) to draw wave 4, 5 or 6.
void Tutorial::RandomWave(int from, int to)
{
    PlaceWave(Engine::Random::Range(from, to + 1));
}

void Tutorial::SubscribeReady()
{
    // Held at most once: a second subscription would make a second arrow or give the gestures back twice.
    if (m_ReadySubscribed)
        return;
    m_ReadySubscribed = true;
    m_Bus->AddMonsterSuperAttackIsReadyListener(this, &Tutorial::SuperAttackIsRead);
}

// Called each time a super attack becomes ready. The flag keeps one registration even if several
// become ready before one is cast.
void Tutorial::SubscribeCast()
{
    if (m_CastSubscribed)
        return;
    m_CastSubscribed = true;
    m_Bus->AddMonsterSuperAttackWasCastedListener(this, &Tutorial::SuperAttackWasCasted);
}

// Removes just what the flags say is registered, so it can run at any time and more than once.
void Tutorial::UnsubscribeSuperAttacks()
{
    if (m_ReadySubscribed)
        m_Bus->RemoveMonsterSuperAttackIsReadyListener(this, &Tutorial::SuperAttackIsRead);
    if (m_CastSubscribed)
        m_Bus->RemoveMonsterSuperAttackWasCastedListener(this, &Tutorial::SuperAttackWasCasted);
    m_ReadySubscribed = false;
    m_CastSubscribed = false;
}

// Gives back the gestures withheld by PrepareGesturesForTutorial. The list is emptied afterwards,
// so a second call, for instance from the destructor, has no effect.
void Tutorial::ReleaseGestures()
{
    if (m_RemoveGestures.empty())
        return;
    BattleManager::ReleaseAllTutorialGestures(m_RemoveGestures);
    m_RemoveGestures.clear();
}

void Tutorial::ReturnGestureHint()
{
    ReturnGestureArrow(m_GestureHint, this);
}

// Creates the experience bar and the boss button under the main window, both hidden; later steps
// of the script reveal them. Existing widgets are kept and only set up again.
void Tutorial::MakeWidgets()
{
    GUIWindow* main = m_GUIMan->GetWindowByType(WinType::Main);
    Engine::Node* parent = main ? &main->GetNode() : nullptr;
    if (!parent)
    {
        Engine::Log::Error("Tutorial: no main window for the experience bar and the boss button");
        return;
    }
    if (!m_ExperienceBar)
        m_ExperienceBar = PrefabManagerUI::GetInstantiatedPrefab(
            GUIPrefabs::TutorialExperience, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIPlayerInfo>, nullptr,
            this, parent);
    if (Engine::RectTransform* rect = RectOf<BarInfo>(m_ExperienceBar))
    {
        // Shifts the bar down by half its own height: a bar 80 units high ends up at y = -40.
        rect->SetAnchoredPosition({0.0f, -rect->SizeDelta().y * 0.5f});
        rect->GetNode().SetActive(false);
    }
    if (GUIPlayerInfo* bar = ComponentOf<BarInfo>(m_ExperienceBar))
    {
        if (bar->m_PlayerName)
            bar->m_PlayerName->SetText(Game::LocalizeHelper::LocalizeString("Level") + " " +
                                       std::to_string(m_PlayerInfo->GetPlayerLevelForUI()));
        bar->PrepareForTutorial(dynamic_cast<WinMain*>(main));
    }
    if (!m_ButtonBoss)
        m_ButtonBoss = PrefabManagerUI::GetInstantiatedPrefab(
            GUIPrefabs::BtnBoss, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIButtonWithPrice>, nullptr, this,
            parent);
    if (Engine::RectTransform* rect = RectOf<BossInfo>(m_ButtonBoss))
    {
        rect->SetAnchoredPosition({0.0f, BOSS_BUTTON_Y});
        rect->GetNode().SetActive(false);
    }
    if (GUIButtonWithPrice* boss = BossButton())
        boss->m_OnBtnClickClbck.Add(this, [this](GUIButtonBase*) { MeetZuzuClicked(); });
}

// The click callback goes first, because BossButton() finds nothing once the pointer is reset. A
// widget that was already destroyed is not returned, only forgotten.
void Tutorial::ReturnWidgets()
{
    if (GUIButtonWithPrice* boss = BossButton())
        boss->m_OnBtnClickClbck.Remove(this);
    for (std::shared_ptr<::PrefabInfo>* widget : {&m_ExperienceBar, &m_ButtonBoss})
    {
        if (*widget && !(*widget)->WasDestroyed())
            (*widget)->ReturnPrefab(this);
        widget->reset();
    }
}

GUIPlayerInfo* Tutorial::ExperienceBar() const
{
    return ComponentOf<BarInfo>(m_ExperienceBar);
}

GUIButtonWithPrice* Tutorial::BossButton() const
{
    return ComponentOf<BossInfo>(m_ButtonBoss);
}

// Stores the phase and then does its entry work. The store comes first because the callbacks
// started below look at Phase() to decide what to do. A phase without a case is simply recorded,
// and its work is done in PrepareNextWave or TryToDropATutorialItem.
void Tutorial::PrepareGameForThePhase(TutorialPhase phase)
{
    m_PlayerInfo->SetLastTutorialPhase(static_cast<int>(phase));
    const std::string name = PhaseName(phase);
    Engine::Log::Info("PrepareGameForThePhase {}", name);
    // Compares phases by number, so this depends on the enum order. By the name table it covers
    // FightingWave1, FightingWave2, SummonTutorial and ActivateTutorial.
    if (phase >= P::FightingWave1 && phase <= P::ActivateTutorial)
        m_Host->SendCustomEvent(name);
    const auto& data = BasicParams::Tutorial();
    GUITutorial* steps = m_GUIMan->GetGUITutorial();
    switch (phase)
    {
    case P::Greetings:
        m_Host->SendTutorialEvent(name);
        m_Host->PlaceTutorialWave(1);
        m_Host->StartTutorial();
        Say("tut_1", 2, Speaker::Vize, &Tutorial::StoryMessageWasClosed);
        m_GUIMan->AddStoryMessage("tut_1_1", 1, PrefabManager::CharacterName::Vize);
        MakeWidgets();
        break;
    case P::BattleStarts1:
        m_Host->SendTutorialEvent(name);
        m_Host->ResetMyTeamEnergy();
        break;
    case P::BattleStarts2:
        m_Host->ResetMyTeamEnergyButFirst();
        // Anything still withheld must be released before the next line overwrites the list, or
        // those gestures could no longer be given back.
        ReleaseGestures();
        m_RemoveGestures = BattleManager::PrepareGesturesForTutorial(GestureType::TickLeft);
        // The listener ends the restriction: when a super attack is ready, SuperAttackIsRead
        // releases the gestures and shows the gesture message.
        SubscribeReady();
        break;
    case P::SummonTutorial:
    case P::SummonTutorial2:
        m_Host->StartTutorial();
        if (steps)
            steps->PrepareSummonTutorial(Later(&Tutorial::MonsterWasSummoned), 0.0f);
        break;
    case P::ActivateTutorial:
        m_Host->StartTutorial();
        if (steps)
            steps->PrepareHeroActivationTutorial(Later(&Tutorial::MonsterWasActivated), data.m_SummonedMonster);
        break;
    case P::PowerUpTutorial:
        m_Host->StartTutorial();
        if (steps)
            steps->PreparePowerUpTutorial(Later(&Tutorial::MonsterWasPoweredUp), data.GetPowerUpMonster(),
                                          data.m_SummonedMonster2);
        break;
    case P::LevelingToLevel3:
        // This does not recurse. In LevelingToLevel3, PrepareNextWave only places a random wave
        // and returns without entering a phase.
        PrepareNextWave();
        m_GUIMan->SwitchPage(PageType::Game);
        break;
    case P::ShowElements:
        m_Host->StartTutorial();
        Say("tut_elements_1", 0, Speaker::Vize, &Tutorial::StoryMessageWasClosed);
        m_GUIMan->AddStoryMessage("tut_elements_2", 0, PrefabManager::CharacterName::Scira);
        m_GUIMan->AddStoryMessage("tut_elements_3", 2, PrefabManager::CharacterName::Scira);
        break;
    case P::Story:
        m_Host->StartTutorial();
        Say("tut_story_1", 1, Speaker::Vize, &Tutorial::StoryMessageWasClosed);
        m_GUIMan->AddStoryMessage("tut_story_2", 0, PrefabManager::CharacterName::Vize);
        break;
    default:
        break;
    }
}

// Places the next wave for the current phase and, in most cases, moves the script on. The result
// is true just for BattleStarts1; in phases without a case nothing happens and the result is
// false.
bool Tutorial::PrepareNextWave()
{
    switch (Phase())
    {
    case P::BattleStarts1:
        PrepareGameForThePhase(P::BattleStarts2);
        m_Host->PlaceTutorialWave(2);
        return true;
    case P::LevelingToLevel2:
        m_Host->SendTutorialEvent(PhaseName(P::LevelingToLevel2));
        // Needed for every wave of this phase, since SuperAttackIsRead removes its own listener
        // after one use. The phase does not advance here, so such waves repeat until the boss has
        // been beaten.
        SubscribeReady();
        RandomWave(2, 3);
        return false;
    case P::Level2:
    case P::FightingWave1:
    {
        // The phase is copied because its number is also the wave number and
        // PrepareGameForThePhase changes the saved value. By the name table, Level2 places wave 4
        // and FightingWave1 places wave 5.
        const P phase = Phase();
        PlaceWave(static_cast<int>(phase));
        PrepareGameForThePhase(static_cast<TutorialPhase>(static_cast<int>(phase) + 1));
        return false;
    }
    case P::ActivateTutorial:
    case P::FightingWave3:
    case P::Level3:
        RandomWave(4, 6);
        // Adding one relies on the enum being consecutive: ActivateTutorial leads to
        // FightingWave3, FightingWave3 to FightingWave4, and Level3 to FightingWave5.
        PrepareGameForThePhase(static_cast<TutorialPhase>(static_cast<int>(Phase()) + 1));
        return false;
    case P::LevelingToLevel3:
        RandomWave(4, 6);
        return false;
    case P::FightingWave5:
        PrepareGameForThePhase(P::ShowElements);
        return false;
    case P::ElementsHint:
        ElementsWereClosed();
        return false;
    case P::FightingWave7:
        PrepareGameForThePhase(P::Story);
        return false;
    default:
        return false;
    }
}

// Returns 1 in the two phases that lead to a summon, and 0 otherwise. Lines and phase changes that
// belong to the moment run later in routines, so the caller gets its answer at once.
int Tutorial::TryToDropATutorialItem()
{
    const std::weak_ptr<Tutorial> self = weak_from_this();
    switch (Phase())
    {
    case P::BattleStarts2:
        m_Host->StartTutorial();
        RoutineHost::Start(
            SayAfter(self, 2.0f * LINE_DELAY, "tut_2", 2, Speaker::Vize, &Tutorial::StoryMessageWasClosed));
        return 0;
    case P::FightingWave2:
    case P::FightingWave4:
        m_GUIMan->SwitchPage(PageType::Game);
        // The following phase is chosen now, while Phase() still names the wave just fought, and
        // is handed to the routine as a value.
        RoutineHost::Start(DropScroll(self, Phase() == P::FightingWave2 ? P::SummonTutorial : P::SummonTutorial2));
        return 1;
    case P::FightingWave6:
        m_Host->StartTutorial();
        // The phase changes before the line appears, so when the line closes StoryMessageWasClosed
        // takes its default branch and resumes practice.
        PrepareGameForThePhase(P::ElementsHint);
        RoutineHost::Start(
            SayAfter(self, 2.0f * LINE_DELAY, "tut_elements_4", 0, Speaker::Scira, &Tutorial::StoryMessageWasClosed));
        return 0;
    default:
        return 0;
    }
}

// Waits in two halves, so 2 seconds become 1 + 1, and only then looks up the tutorial. The key is
// kept as a bare pointer across the wait, so it must be a string literal or live as long.
Engine::Routine Tutorial::SayAfter(std::weak_ptr<Tutorial> self, float seconds, const char* key, int animId,
                                   Speaker who, void (Tutorial::*onClose)())
{
    co_await Engine::WaitSeconds(seconds * 0.5f);
    co_await Engine::WaitSeconds(seconds * 0.5f);
    if (const auto tutorial = self.lock())
        tutorial->Say(key, animId, who, onClose);
}

// Waits, clears the drop, shows one line and enters the given phase after that line is closed. The
// tutorial is locked anew after each wait, so if it has gone, the step is skipped.
Engine::Routine Tutorial::DropScroll(std::weak_ptr<Tutorial> self, TutorialPhase next)
{
    co_await Engine::WaitSeconds(SCROLL_LINE_DELAY);
    if (const auto tutorial = self.lock())
    {
        tutorial->m_Host->ClearDrop();
        // Raised before the line is shown; raised afterwards, it could overwrite a close that had
        // already been reported, and the loop below would never end.
        m_WaitingForTheMessage = true;
        tutorial->m_GUIMan->ShowStoryMessage("tut_6", &Tutorial::StoryMessageWasClosed2, 0,
                                             PrefabManager::CharacterName::Vize);
    }
    while (m_WaitingForTheMessage)
        co_await Engine::EndOfFrame();
    if (const auto tutorial = self.lock())
        tutorial->PrepareGameForThePhase(next);
}

// Shows the first line, queues the others behind it and calls then when the talk is closed. Keys
// and animation ids are paired by index, so keys must not be empty and animIds must be at least as
// long. Both vectors are taken by value, so the suspended routine owns them.
Engine::Routine Tutorial::TalkUntilClosed(std::weak_ptr<Tutorial> self, std::vector<std::string> keys,
                                          std::vector<int> animIds, void (Tutorial::*then)())
{
    if (const auto tutorial = self.lock())
    {
        m_WaitingForTheMessage = true;
        tutorial->m_GUIMan->ShowStoryMessage(keys.front(), &Tutorial::StoryMessageWasClosed2, animIds.front(),
                                             PrefabManager::CharacterName::Vize);
        for (std::size_t i = 1; i < keys.size(); ++i)
            tutorial->m_GUIMan->AddStoryMessage(keys[i], animIds[i], PrefabManager::CharacterName::Vize);
    }
    while (m_WaitingForTheMessage)
        co_await Engine::WaitSeconds(LINE_POLL_SECONDS);
    if (const auto tutorial = self.lock())
        ((*tutorial).*then)();
}

// A plain function and not a coroutine: the phase is read at the call, and the routine returned
// only plays the talk and then enters the next phase. Entries alternate between a text key and its
// animation id.
Engine::Routine Tutorial::ShowMessageAfterDefeatingZuzu()
{
    std::vector<PairEntry> talk;
    P next = P::Level2;
    if (Phase() == P::LevelingToLevel2)
        talk = {std::string("tut_4"), 1, std::string("tut_4_1"), 0, std::string("tut_4_2"), 1};
    else if (Phase() == P::LevelingToLevel3)
    {
        talk = {std::string("tut_zuzu2_3"), 1, std::string("tut_zuzu2_4"), 2};
        next = P::Level3;
    }
    // Must be worked out before talk is moved from in the next statement. In other phases the talk
    // is empty, and no phase is entered after it.
    const bool enter = !talk.empty();
    return TalkThenPhase(weak_from_this(), ShowVizeMessages(m_GUIMan, std::move(talk)), next, enter);
}

Engine::Routine Tutorial::TalkThenPhase(std::weak_ptr<Tutorial> self, Engine::Routine talk, TutorialPhase next,
                                        bool enter)
{
    co_await std::move(talk);
    if (const auto tutorial = self.lock(); tutorial && enter)
        tutorial->PrepareGameForThePhase(next);
}

// Tries each frame until the window manager accepts the first line, and only then queues the
// second, so the pair stays in order.
void Tutorial::WinMatchOverClosed()
{
    // The weak pointer is a parameter and not a capture. Parameters are copied into the coroutine
    // frame, while the lambda object itself is a temporary that is gone when the routine resumes.
    RoutineHost::Start(
        [](std::weak_ptr<Tutorial> self) -> Engine::Routine
        {
            co_await Engine::WaitSeconds(WINDOW_DELAY);
            while (true)
            {
                const auto tutorial = self.lock();
                if (!tutorial)
                    co_return;
                if (tutorial->m_GUIMan->ShowStoryMessage("tut_exp_1", tutorial->Later(&Tutorial::StoryMessageWasClosed),
                                                         0, PrefabManager::CharacterName::Scira))
                {
                    tutorial->m_GUIMan->AddStoryMessage("tut_exp_2", 2, PrefabManager::CharacterName::Scira);
                    co_return;
                }
                co_await Engine::EndOfFrame();
            }
        }(weak_from_this()));
}

void Tutorial::UpdateTutorial()
{
    GUIButtonWithPrice* boss = BossButton();
    if (boss && boss->GetNode().ActiveInHierarchy())
        boss->AnimateForAttention(static_cast<float>(Engine::Time::RealtimeSinceStartup()));
}

// Picks the monster by phase, so the two summon lessons have a fixed result. Null means that the
// script forces nothing.
Monster* Tutorial::GetMonsterForSummon() const
{
    const auto& data = BasicParams::Tutorial();
    if (Phase() == P::SummonTutorial)
        return MonstersManager::GetMonsterByName(data.m_SummonedMonster);
    if (Phase() == P::SummonTutorial2)
        return MonstersManager::GetMonsterByName(data.m_SummonedMonster2);
    return nullptr;
}

bool Tutorial::CanShowPlayerInfoBar() const
{
    return m_PlayerInfo->GetPlayerLevel() > 1;
}

void Tutorial::ReturnContainers()
{
    for (const auto& background : m_BlackBackgrounds)
        if (background && !background->WasDestroyed())
            background->ReturnPrefab(this);
    m_BlackBackgrounds.clear();
}

// Opens either the elements window or the new story window, asking again each frame until the
// request is accepted. A missing story dungeon ends the routine with an error, since waiting would
// not make it appear.
Engine::Routine Tutorial::OpenWithDelay(std::weak_ptr<Tutorial> self, bool story)
{
    co_await Engine::WaitSeconds(WINDOW_DELAY);
    while (true)
    {
        const auto tutorial = self.lock();
        if (!tutorial)
            co_return;
        GUIMan& windows = *tutorial->m_GUIMan;
        if (!story)
        {
            if (windows.OpenWindow(WinType::WinElements, PrepareType::VisAndLocked, false, true,
                                   tutorial->Later(&Tutorial::ElementsWereClosed)))
                co_return;
        }
        else
        {
            const Dungeon* dungeon = DungeonsManager::GetDungeonByName(DungeonType::Story, dungName);
            if (!dungeon)
            {
                Engine::Log::Error("NO STORY FOUND FOR TUTORIAL");
                co_return;
            }
            if (windows.ShowNewStory(*dungeon, tutorial->Later(&Tutorial::NewStoryWindowWasClosed)))
                co_return;
        }
        co_await Engine::EndOfFrame();
    }
}

// One handler for many lines: the phase at the moment of closing, not the line itself, decides
// what follows. Phases without a case just return to practice.
void Tutorial::StoryMessageWasClosed()
{
    switch (Phase())
    {
    case P::Greetings:
        PrepareGameForThePhase(P::BattleStarts1);
        m_Host->StartTutorialPractice();
        break;
    case P::BattleStarts2:
        m_Host->SetGameMode(GameMode::MyTeamWon_CleaningAfterBattle);
        PrepareGameForThePhase(P::LevelingToLevel2);
        if (Engine::RectTransform* rect = RectOf<BarInfo>(m_ExperienceBar))
        {
            rect->GetNode().SetActive(true);
            AnimationsManager::AnimateRectTransform(&rect->GetNode().GetTransform());
        }
        // A level-up reported while the phase was still BattleStarts2 was ignored by
        // PlayerReadyToLevelUp. It is asked for again here, after the phase has changed, so that
        // the boss talk is not lost.
        if (m_PlayerInfo->IsReadyForLevelUp())
            PlayerReadyToLevelUp(m_PlayerInfo);
        PrepareNextWave();
        break;
    case P::ShowElements:
        RoutineHost::Start(OpenWithDelay(weak_from_this(), false));
        break;
    case P::Story:
        RoutineHost::Start(OpenWithDelay(weak_from_this(), true));
        break;
    case P::Story2:
        CompleteTutorial();
        break;
    default:
        m_Host->StartTutorialPractice();
        break;
    }
}

// Each summon lesson ends in its own line, whose closing enters the next lesson: activation after
// the first, power-up after the second.
void Tutorial::MonsterWasSummoned()
{
    if (Phase() == P::SummonTutorial)
        Say("tut_7", 1, Speaker::Vize, &Tutorial::EnterActivateTutorial);
    else if (Phase() == P::SummonTutorial2)
        Say("tut_8", 1, Speaker::Vize, &Tutorial::EnterPowerUpTutorial);
}

// This and the next two methods exist because the talk helpers take a member function without
// arguments, so the target phase has to be fixed in the method.
void Tutorial::EnterActivateTutorial()
{
    PrepareGameForThePhase(P::ActivateTutorial);
}

void Tutorial::EnterPowerUpTutorial()
{
    PrepareGameForThePhase(P::PowerUpTutorial);
}

void Tutorial::EnterLevelingToLevel3()
{
    PrepareGameForThePhase(P::LevelingToLevel3);
}

void Tutorial::ShowBossButton()
{
    // The button may never have been made (no main window) or already be given back.
    GUIButtonWithPrice* boss = BossButton();
    if (!boss)
        return;
    boss->GetNode().SetActive(true);
    m_GUIMan->MakeHintForButton(boss);
}

void Tutorial::ShowBossHint()
{
    if (GUITutorial* steps = m_GUIMan->GetGUITutorial())
        steps->MakeHintForBossButton();
}

// Called in ActivateTutorial, this places a random wave from 4 to 6 and moves on to FightingWave3.
void Tutorial::MonsterWasActivated()
{
    PrepareNextWave();
}

void Tutorial::MonsterWasPoweredUp()
{
    RoutineHost::Start(
        TalkUntilClosed(weak_from_this(), {"tut_9", "tut_10"}, {2, 1}, &Tutorial::EnterLevelingToLevel3));
}

// Serves two phases through the same step of one: ShowElements goes on to FightingWave6, and
// ElementsHint to FightingWave7.
void Tutorial::ElementsWereClosed()
{
    RandomWave(4, 6);
    PrepareGameForThePhase(static_cast<TutorialPhase>(static_cast<int>(Phase()) + 1));
}

void Tutorial::NewStoryWindowWasClosed()
{
    if (GUITutorial* steps = m_GUIMan->GetGUITutorial())
        steps->PrepareStoryTutorial(Later(&Tutorial::BattleWithDuarStarted), dungName, storyLevel);
}

// The flag keeps the match listener registered once. Entering Story2 makes the next closed story
// message complete the tutorial.
void Tutorial::BattleWithDuarStarted()
{
    if (!m_MatchOverSubscribed)
        m_Bus->AddMatchOverListener(this, &Tutorial::MatchOver);
    m_MatchOverSubscribed = true;
    PrepareGameForThePhase(P::Story2);
}

void Tutorial::MatchOver(int, int, GameMode, DungeonLevel*, PlayerInfo*, LevelDrop*, int, int, bool, float, bool)
{
    if (m_MatchOverSubscribed)
        m_Bus->RemoveMatchOverListener(this, &Tutorial::MatchOver);
    m_MatchOverSubscribed = false;
}

// Handles one ready super attack and then stops listening. In LevelingToLevel2 it puts an arrow on
// the monster's gesture; otherwise it releases the withheld gestures and shows a message. Either
// way, it then waits for the cast, which resumes practice.
void Tutorial::SuperAttackIsRead(MonsterOnTheField* monster)
{
    if (m_ReadySubscribed)
        m_Bus->RemoveMonsterSuperAttackIsReadyListener(this, &Tutorial::SuperAttackIsRead);
    m_ReadySubscribed = false;
    if (Phase() == P::LevelingToLevel2)
    {
        // An earlier arrow is returned first, because the assignment below would drop the only
        // reference to it.
        ReturnGestureHint();
        m_GestureHint = MakeGestureArrow(m_Host->GestureObjectOf(monster), this);
    }
    else
    {
        ReleaseGestures();
        m_GUIMan->ShowGestureMessage("tut_gesture");
    }
    m_Host->StartTutorial();
    SubscribeCast();
}

void Tutorial::SuperAttackWasCasted(MonsterOnTheField* /*monster*/)
{
    if (Phase() == P::BattleStarts2)
        m_Host->SendTutorialEvent("DrawFirstGesture");
    ReturnGestureHint();
    if (m_CastSubscribed)
        m_Bus->RemoveMonsterSuperAttackWasCastedListener(this, &Tutorial::SuperAttackWasCasted);
    m_CastSubscribed = false;
    m_Host->StartTutorialPractice();
}

// If the challenge is refused, the widgets stay and the player can click again. On success the
// experience bar is returned along with the button.
void Tutorial::MeetZuzuClicked()
{
    const int code = m_Host->TryToChallengeZuzu();
    if (code != static_cast<int>(VeskErrors::NoError))
    {
        Engine::Log::Error("MeetZuzuClicked: {}", Game::Utils::ToStringCached(static_cast<VeskErrors>(code)));
        return;
    }
    ReturnWidgets();
}

// Reacts only in the two levelling phases. In the first the talk ends by revealing the boss
// button, in the second by a hint made by the tutorial steps.
void Tutorial::PlayerReadyToLevelUp(PlayerInfo* /*pInfo*/)
{
    if (Phase() == P::LevelingToLevel2)
    {
        m_Host->StartTutorial();
        RoutineHost::Start(TalkUntilClosed(weak_from_this(), {"tut_3"}, {1}, &Tutorial::ShowBossButton));
    }
    else if (Phase() == P::LevelingToLevel3)
    {
        RoutineHost::Start(
            TalkUntilClosed(weak_from_this(), {"tut_zuzu2_1", "tut_zuzu2_2"}, {1, 2}, &Tutorial::ShowBossHint));
    }
}

void Tutorial::NewMonsterWasSummoned(const std::vector<MyMonster*>& monsters)
{
    const auto& data = BasicParams::Tutorial();
    MyMonster* first = monsters.empty() ? nullptr : monsters.front();
    if (!first || !first->GetMonster() || first->GetMonster()->GetName() != data.m_SummonedMonster)
        return;
    // Leaves the monster one point short of its maximum after two more battles. Starting from
    // zero, with a maximum of 100 and 10 points per battle, it gets 100 - 20 - 1 = 79, and two
    // battles bring it to 99.
    first->AddExperience(first->GetMaxExperience() - 2 * data.m_ExperienceForBattles - 1, false);
}

void Tutorial::CompleteTutorial()
{
    // Keeps the object alive to the end of the method, even if one of the calls below makes the
    // owner let go of it.
    const std::shared_ptr<Tutorial> keep = shared_from_this();
    // The final phase is set before SaveProgress, so the saved data already counts the tutorial as
    // ended.
    m_PlayerInfo->SetLastTutorialPhase(TutorialEnded);
    ClearTutorial();
    m_PlayerInfo->CompleteTutorial();
    m_Host->SaveProgress();
    m_Host->StartTutorialPractice();
    m_Host->SendTutorialEvent("TutorialEnded");
}

// Runs both on completion and from the destructor; the flag makes the second call do nothing. The
// listeners are removed with the same object and method pairs they were added with.
void Tutorial::ClearTutorial()
{
    if (m_Cleared)
        return;
    m_Cleared = true;
    m_Bus->RemovePlayerReadyToLevelUpListener(this, &Tutorial::PlayerReadyToLevelUp);
    m_Bus->RemoveNewMonsterWasSummonedListener(this, &Tutorial::NewMonsterWasSummoned);
    UnsubscribeSuperAttacks();
    if (m_MatchOverSubscribed)
        m_Bus->RemoveMatchOverListener(this, &Tutorial::MatchOver);
    m_MatchOverSubscribed = false;
}

} // namespace RUI
