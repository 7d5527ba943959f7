/*
 * Stands between the hub and the window manager and carries calls both ways: windows reach the
 * game through the host interfaces it implements, and the hub shows screens through it. It holds
 * both sides by reference, so they have to outlive its use, and it uses handles where a callback
 * or routine may run later. Many methods only forward; those that depend on an optional part, such
 * as the battle, the services or a camera, do nothing or return zero or null without it.
 * GUIWasLoaded links the two sides once the windows exist.
 */
#include "app/game/HubScreens.h"

#include "battle/gestures/InputController.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/system/Links.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/types/MatchResult.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gameflow/GameManager.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "player/dungeons/Dungeon.h"
#include "presentation/camera/CameraTracker.h"
#include "presentation/camera/CameraTrackerUI.h"
#include "presentation/sound/SoundManager.h"
#include "services/ServicesManager.h"
#include "services/sync/ProfileSync.h"
#include "social/web/VeskNet.h"
#include "ui/adventure/HPBar.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUISmallMessage.h"
#include "ui/framework/GUISplash.h"
#include "ui/framework/UiSound.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/tutorial/GUITutorial.h"
#include "ui/tutorial/Tutorial.h"

namespace App
{

// The two callbacks installed here are static and shared by the whole process. Only one HubScreens
// should exist at a time: a second would replace them, and the first one destroyed would clear
// them for both.
HubScreens::HubScreens(Game::GameManager& hub, RUI::GUIMan& windows, RUI::GUISplash* splash, Links links)
    : m_Hub(hub), m_Windows(windows), m_Splash(splash), m_Links(std::move(links)), m_Tutorial(hub, windows)
{
    // The buttons and toggles click through the scene's sound manager; silent while it has none.
    RUI::UiSound::SetClickPlayer(&SoundManager::PlayButtonClick);
    // Where the web view cannot run (no web engine or no display), opening it says so instead.
    VeskNet::VeskNetBase::m_OnWebViewUnavailable = [windows = Engine::Handle<RUI::GUIMan>(&windows)]
    {
        if (RUI::GUIMan* manager = windows.Get())
            if (RUI::GUISmallMessage* toast = manager->SmallMessage())
                toast->ShowLocalizedErrorMessage("NoConnection");
    };
}

HubScreens::~HubScreens()
{
    RUI::UiSound::SetClickPlayer(nullptr);
    VeskNet::VeskNetBase::m_OnWebViewUnavailable = nullptr;
}

void HubScreens::OpenSocial()
{
    VeskNet::VeskNetBase::OpenVeskNet();
}

void HubScreens::ShowSplash(bool main)
{
    // The splash is optional: with a null pointer, showing and hiding do nothing.
    if (m_Splash)
        m_Splash->Show(main);
}

void HubScreens::HideSplash()
{
    if (m_Splash)
        m_Splash->Hide();
}

void HubScreens::UpdateObject(float deltaTime)
{
    // The manager initialises itself in its own first frame; until then it has no windows to step.
    if (m_Windows.IsInitialised())
        m_Windows.UpdateObject(deltaTime);
    // Runs even while the windows are not yet initialised. Once they are, it follows their step,
    // so the tutorial sees their state of the same frame.
    m_Tutorial.Update();
}

void HubScreens::ShowMatchOver(MatchResult result, LevelDrop* drop, DungeonLevel* level)
{
    m_Windows.ShowMatchOver(result, drop, level);
}

void HubScreens::SetStoryMatchOverMessage(int storyResult)
{
    // The result crosses the interface as an int and the cast does not check it, so the caller has
    // to pass a value of StoryCompleteResult.
    m_Windows.SetStoryMatchOverMessage(static_cast<StoryCompleteResult>(storyResult));
}

void HubScreens::ShowArenaOver(MatchResult result, LevelDrop* drop)
{
    m_Windows.ShowArenaOver(result, drop);
}

void HubScreens::ShowStageName(DungeonLevel* level, int wave)
{
    // The window manager takes the level by reference, so a null level is dropped here and no name
    // is shown.
    if (level)
        m_Windows.ShowStageName(*level, wave);
}

void HubScreens::ShowBattleTextOnTheScreen(const std::string& text)
{
    m_Windows.ShowBattleTextOnTheScreen(text);
}

void HubScreens::ShowQuestion(const std::string& key, std::function<void()> yes, std::function<void()> no)
{
    m_Windows.ShowQuestion(key, std::move(yes), std::move(no));
}

void HubScreens::SetGestureInput(bool on)
{
    InputController::SwitchGestureInput(on);
}

void HubScreens::PrepareForHorizontalMode()
{
    // The wide layout shows the world in the middle band only.
    CameraTracker::PrepareForHorizontalMode(RUI::GUIMan::GetRefAspectForCurrMode());
}

void HubScreens::PrepareForVerticalMode()
{
    CameraTracker::PrepareForVerticalMode();
}

// Returns null when the prefab could not be had or is not of the HPBar kind: the dynamic cast
// turns a different type into null, so one check covers both. Without a world camera the bar is
// still returned, with its canvas left as it was.
IUnitBar* HubScreens::MakeUnitBar()
{
    using Bar = PrefabManagerUI::PrefabInfoUIWithComponent<RUI::HPBar>;
    auto info = std::dynamic_pointer_cast<Bar>(PrefabManagerUI::GetInstantiatedPrefab(
        PrefabManagerUI::GUIPrefabs::HPBarPrefab, &PrefabManagerUI::GetPrefabInfoUIWithComponent<RUI::HPBar>, nullptr,
        AssetOwner(&m_Windows), nullptr));
    RUI::HPBar* bar = info ? info->m_Component : nullptr;
    if (!bar)
        return nullptr;
    // The bars stand in the world, drawn by the world's camera.
    if (auto* canvas = bar->GetComponent<Engine::Canvas>(); canvas && CameraTracker::m_Camera)
        canvas->SetWorldCamera(CameraTracker::m_Camera.Get());
    return bar;
}

IUnitBar* HubScreens::GetBossHPBar()
{
    const RUI::BossBar bar = m_Windows.GetBossHPBar();
    // Null when the window manager has no boss bar to give or its rectangle carries no HPBar, so
    // callers have to check.
    return bar.m_Rect ? bar.m_Rect->GetComponent<RUI::HPBar>() : nullptr;
}

void HubScreens::ResetBossIndex()
{
    m_Windows.ResetBossIndex();
}

void HubScreens::SetWaitingArena(bool waiting)
{
    // The locker is looked up on each call, and the request is dropped while there is none.
    if (RUI::GUIInvisibleLocker* locker = RUI::GUIInvisibleLocker::m_Instance())
        locker->SetWaitingArena(waiting);
}

void HubScreens::ShowPlanetsTutorial()
{
    if (RUI::GUITutorial* steps = m_Windows.GetGUITutorial())
        steps->PrepareStoryHint(nullptr);
}

void HubScreens::ShowDamagedSave(const std::string& path)
{
    // The key is translated here because the path is joined to it: the result is the translation,
    // a line break and the path, which is no longer a key that could be looked up.
    m_Windows.ShowLocalizedMessage(Game::LocalizeHelper::LocalizeString("SaveKeptAside") + "\n" + path);
}

void HubScreens::LocalizeEverything()
{
    m_Windows.LocalizeEverything();
}

void HubScreens::ShowError(VeskErrors error)
{
    m_Windows.ShowError(error);
}

namespace
{

// The length of one pause; PlayTalks waits for two in a row.
constexpr float TALK_PAUSE_SECONDS = 1.0f;

// A coroutine outlives the call that starts it, so it takes its arguments by value; a reference
// could dangle after the first wait. The manager comes as a handle for the same reason and is
// tested only after the pauses.
Engine::Routine PlayTalks(Engine::Handle<RUI::GUIMan> windows, std::vector<Talk> talks, std::function<void()> done)
{
    // Two waits of 1 second each put the first message about 2 seconds after the start.
    co_await Engine::WaitSeconds(TALK_PAUSE_SECONDS);
    co_await Engine::WaitSeconds(TALK_PAUSE_SECONDS);
    if (windows)
        co_await RUI::Tutorial::ShowVizeMessages(windows.Get(), std::move(talks));
    // Runs whether or not the talks could be shown, so a caller that goes on from done is not held
    // up by a vanished window manager.
    if (done)
        done();
}

} // namespace

// Returns at once: the list is copied into the routine, so the caller may change or free its own.
// An empty list still takes the pauses before done is called.
void HubScreens::ShowTalks(const std::vector<Talk>& talks, std::function<void()> done)
{
    RoutineHost::Start(PlayTalks(Engine::Handle<RUI::GUIMan>(&m_Windows), talks, std::move(done)));
}

// Ends the wait that GameStart began with WaitForWindows. The manager is initialised first, so
// that the hub goes on only when the windows already know their host.
void HubScreens::GUIWasLoaded(RUI::GUIMan& manager)
{
    manager.Init(*this);
    m_Hub.WindowsAreReady();
}

Game::Main::EventManager* HubScreens::GetEventManager()
{
    return m_Hub.GetEventManager();
}

PlayerInfo* HubScreens::GetPlayerInfo()
{
    return m_Hub.GetPlayerInfo();
}

bool HubScreens::CanShowEventMessages() const
{
    return m_Hub.CanShowEventMessages();
}

double HubScreens::LastRealTime() const
{
    return m_Hub.LastRealTime();
}

float HubScreens::LastDeltaTime() const
{
    return m_Hub.LastDeltaTime();
}

void HubScreens::CancelArena()
{
    m_Hub.CancelArena();
}

void HubScreens::StartTutorialPractice()
{
    m_Hub.StartTutorialPractice();
}

void HubScreens::HideHPBars(bool hide)
{
    m_Hub.HideHPBars(hide);
}

void HubScreens::SetPageCamera(RUI::PageType page, bool active)
{
    // Without a camera tracker for the interface the request is lost, not kept for later.
    if (CameraTrackerUI* cameras = CameraTrackerUI::m_Instance.Get())
        cameras->SetPageCamera(static_cast<int>(page), active);
}

void HubScreens::PlayMessageSound()
{
    SoundManager::PlayMessageSound();
}

void HubScreens::PlayRuneUpgradeFailed()
{
    SoundManager::PlayRuneUpgradeFailed();
}

void HubScreens::PlayRuneUpgradeSuccess()
{
    SoundManager::PlayRuneUpgradeSuccess();
}

// The hub's result is cast, not translated, so its numbers have to match VeskErrors. The other
// launch calls and the boss calls further down rely on the same agreement.
VeskErrors HubScreens::TryToLaunchStoryBattle()
{
    return static_cast<VeskErrors>(m_Hub.TryToLaunchStoryBattle());
}

VeskErrors HubScreens::TryToLaunchDungeon(DungeonLevel& level)
{
    return static_cast<VeskErrors>(m_Hub.TryToLaunchDungeon(&level));
}

VeskErrors HubScreens::TryToStartArena()
{
    return static_cast<VeskErrors>(m_Hub.TryToStartArena());
}

void HubScreens::SetGameVisible(bool visible)
{
    // The world camera stops drawing; the planet, the teams and their routines go on untouched.
    if (Engine::Camera* camera = CameraTracker::m_Camera.Get())
        camera->SetEnabled(visible);
}

void HubScreens::ShowIdlingHeroes()
{
    m_Hub.ShowIdlingHeroes();
}

void HubScreens::SetLaunchCamera(bool animated)
{
    m_Hub.SetLaunchCamera(animated);
}

void HubScreens::WaitForPlayer()
{
    m_Hub.SetGameMode(GameMode::WaitingForActionsFromPlayer);
}

void HubScreens::SetMainWindowVisible(bool visible)
{
    CameraTracker::SetMainWindowVisible(visible);
}

void HubScreens::TravelToNewPlanet()
{
    m_Hub.TravelToNewPlanet();
}

void HubScreens::SaveAndQuit()
{
    // Quitting saves at once, pending or not.
    Game::GameManager::Exit();
}

float HubScreens::GetCurrentSpeed() const
{
    return m_Hub.GetCurrentSpeed();
}

float HubScreens::ChangeSpeed()
{
    return m_Hub.ChangeSpeed();
}

bool HubScreens::IsAutoPlay() const
{
    return m_Hub.IsAutoPlay();
}

void HubScreens::ChangeAutoPlay()
{
    m_Hub.ChangeAutoPlay();
}

bool HubScreens::IsFighting() const
{
    return m_Hub.IsFighting();
}

bool HubScreens::IsArenaBattle() const
{
    return m_Hub.IsArenaBattle();
}

int HubScreens::GetMatchTimeLeft() const
{
    const BattleManager* battle = m_Hub.GetBattleManager();
    return battle ? battle->GetMatchTimeLeft() : 0;
}

float HubScreens::GetMatchTimeDuration() const
{
    const BattleManager* battle = m_Hub.GetBattleManager();
    // Zero when there is no battle, so code that divides the time left by the duration has to test
    // for it: 30 left of 120 gives 0.25, but without a battle both are 0.
    return battle ? battle->GetMatchTimeDuration() : 0.0f;
}

bool HubScreens::IsTutorial() const
{
    return m_Hub.IsTutorial();
}

BattleManager* HubScreens::GetBattleManager() const
{
    return m_Hub.GetBattleManager();
}

bool HubScreens::CanGiveUp() const
{
    return m_Hub.CanGiveUp();
}

void HubScreens::GiveUp()
{
    m_Hub.GiveUp();
}

void HubScreens::ResetProfile()
{
    m_Hub.ResetProfile();
}

// Leaves through the same Exit call as SaveAndQuit, so this path saves too.
void HubScreens::Quit()
{
    Game::GameManager::Exit();
}

void HubScreens::SendAnalyticsEvent(const std::string& name)
{
    m_Hub.SendAnalyticsEvent(name);
}

void HubScreens::BindGameServices(std::function<void(VeskErrors, const RUI::BindConflict&)> done)
{
    // Without a services manager nothing is started and done is not called. Unbinding below
    // behaves the same way.
    if (Game::Network::ServicesManager* services = m_Hub.GetServicesManager())
        m_GameServices.Bind(services->GetOV(), std::move(done));
}

void HubScreens::UnbindGameServices(const std::string& userId, std::function<void(bool)> done)
{
    if (Game::Network::ServicesManager* services = m_Hub.GetServicesManager())
        Game::Main::ProfileSync::UnbindGP(services->GetOV(), userId, std::move(done));
}

void HubScreens::SendLogs()
{
    m_Hub.SendLogs();
}

void HubScreens::PlanetWasSelected(int planet, int difficulty, int close)
{
    // With no analytics present the selection simply goes unrecorded.
    if (Game::Analytics::AnalyticsEvents* analytics = m_Hub.GetAnalytics())
        analytics->PlanetWasSelected(planet, difficulty, close);
}

void HubScreens::OpenAddress(const std::string& address)
{
    // A failure ends as a warning in the log; the calling window gets no result and cannot react
    // to it.
    std::string error;
    if (!Engine::Links::Open(address, &error))
        Engine::Log::Warning("The address {} was not opened: {}", address, error);
}

VeskErrors HubScreens::ReplayBoss()
{
    return static_cast<VeskErrors>(m_Hub.ReplayBoss());
}

VeskErrors HubScreens::NextBoss()
{
    return static_cast<VeskErrors>(m_Hub.NextBoss());
}

VeskErrors HubScreens::GoBack()
{
    return static_cast<VeskErrors>(m_Hub.GoBack());
}

} // namespace App
