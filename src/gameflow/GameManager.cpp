#include "gameflow/GameManager.h"

#include "battle/BattleListReaders.h"
#include "battle/arena/ArenaManager.h"
#include "battle/field/ActiveMonster.h"
#include "battle/field/IMonsterModel.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/TeamRespawnLocation.h"
#include "battle/skills/AttackLogicsList.h"
#include "battle/skills/SkillCatalogue.h"
#include "battle/stage/BattleStage.h"
#include "battle/stage/HeroModelLoader.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "foundation/time/VeskTime.h"
#include "gamedata/localization/LocalTable.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gameflow/HubField.h"
#include "gameflow/HubPresentationHost.h"
#include "gameflow/IGameScreens.h"
#include "gameflow/IHubServices.h"
#include "gameflow/ISaveStore.h"
#include "planet/world/WorldController.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "player/PlayerInfo.h"
#include "player/PlayerListReaders.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/events/GameEventInfo.h"
#include "player/monsters/GradesMeta.h"
#include "player/monsters/MonsterMeta.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/SaveData.h"
#include "player/quests/QuestsManager.h"
#include "player/shop/ShopParameters.h"
#include "presentation/camera/CameraAnimation.h"
#include "presentation/camera/CameraTracker.h"
#include "presentation/effects/AnimationsManager.h"
#include "presentation/numbers/GeneratedNumber.h"
#include "services/ServicesManager.h"
#include "services/referrals/SocialManager.h"
#include "services/saves/DeltaSaver.h"

#include <algorithm>
#include <climits>
#include <glm/geometric.hpp>
#include <utility>

namespace Game
{

using Network::ListType;

// Stays null until the first all-lists announcement, so code running earlier cannot reach the hub
// through it.
GameManager* GameManager::m_Instance = nullptr;

namespace
{
// Screens and services stand-ins for a headless run.
IGameScreens& NoScreens()
{
    static IGameScreens screens;
    return screens;
}
IHubServices& NoServices()
{
    static IHubServices services;
    return services;
}
} // namespace

// The bus, the loader and the managers that need them are made later, in PrepareTheGame.
GameManager::GameManager() = default;

// Global pointers are taken back here. The instance and the prefab host are cleared only when they
// still point to this hub, so another hub that has installed itself meanwhile keeps its place.
GameManager::~GameManager()
{
    DisconnectPresentation();
    // The quest catalogue outlives this hub and its bus.
    if (m_EventManager)
        QuestsManager::ReleaseEventManager(*m_EventManager);
    if (m_Instance == this)
        m_Instance = nullptr;
    if (PrefabManager::Host() == this)
        PrefabManager::SetHost(nullptr);
    LocalizeHelper::SetHost(nullptr);
}

// Has to come before Start, because PrepareTheGame hands the loader configuration to the loader. A
// null store is allowed: the run then begins with a new profile and writes no full save.
void GameManager::Configure(Network::LoaderConfig loader, std::shared_ptr<ISaveStore> saves)
{
    m_LoaderConfig = std::move(loader);
    m_Saves = std::move(saves);
}

// Null until PrepareTheGame has run. The hub keeps ownership, so callers must not outlive it with
// this pointer.
Game::Main::EventManager* GameManager::GetEventManager()
{
    return m_EventManager.get();
}

Game::Main::EventManager* GameManager::GetEventManager() const
{
    return m_EventManager.get();
}

void GameManager::Awake()
{
    ShowSplash(true);
}

// The presentation is connected before the game is prepared, because preparing ends with loading
// the lists, and their announcement leads on to placing monsters that need a model loader.
void GameManager::Start()
{
    Engine::World::Get().OnPause.Add(this, [this] { OnApplicationPause(true); });
    Engine::World::Get().OnResume.Add(this, [this] { OnApplicationPause(false); });
    Engine::World::Get().OnQuit.Add(this, [this] { OnApplicationQuit(); });
    ConnectPresentation();
    PrepareTheGame();
    PrepareVeskNet();
}

// The world's events hold callbacks that capture this hub, so they are removed by owner here. The
// destructor disconnects the presentation again, and that second call finds nothing of this hub
// installed.
void GameManager::OnDestroy()
{
    DisconnectPresentation();
    Engine::World::Get().OnPause.Remove(this);
    Engine::World::Get().OnResume.Remove(this);
    Engine::World::Get().OnQuit.Remove(this);
}

// Builds the objects in order of dependence: the bus first, since the others are given it, then
// the listeners, and the loader last.
void GameManager::PrepareTheGame()
{
    PrefabManager::SetHost(this);
    LocalizeHelper::SetHost(this);
    m_EventManager = std::make_unique<VeskNet::VeskNetEventsManager>();
    VeskTime::InitTime(m_EventManager.get());
    // The preferences are open by now (the app opens them before the first scene), so the journal finds its
    // stored parts.
    m_DeltaSaver = std::make_unique<Utils::Saves::DeltaSaver>(*m_EventManager);
    m_ServicesManager = std::make_unique<Network::ServicesManager>(*this, *m_EventManager);
    m_SocialManager = std::make_unique<Game::Scripts::Main::SocialManager>(*m_EventManager, *m_ServicesManager);
    m_GameEventsManager = std::make_unique<Game::Events::GameEventsManager>();
    m_EventManager->AddListsLoadedListener(this, [this] { OnListsLoaded(); });
    m_EventManager->AddListLoadedListener(this,
                                          [this](ListType type, const std::any&)
                                          {
                                              if (type == ListType::Events && m_PlayerInfo)
                                                  m_PlayerInfo->CheckEvents();
                                          });
    m_EventManager->AddPlayerGameEventsChangedListener(this, [this](auto&&...) { SaveGameProgressWithDelay(); });
    SubscribeForEvents();
    SubscribeForBattleSounds();
    SubscribeForLeaderboards();
    SubscribeForAccounts();
    // An address the game was opened with counts before the profile loads.
    if (!m_LaunchLink.empty())
        m_EventManager->OnDynamicLinkReceived(std::exchange(m_LaunchLink, std::string()));
    Network::ListReaders readers;
    Game::Player::AddPlayerListReaders(readers);
    Game::Battle::AddBattleListReaders(readers);
    m_Loader = std::make_unique<Network::Loader>(m_EventManager.get(), m_LoaderConfig, std::move(readers));
    m_ArenaManager = std::make_unique<ArenaManager>(*this);
    // Last on purpose: a listener added after this call could miss a list announcement.
    m_Loader->LoadAll();
}

void GameManager::SubscribeForEvents()
{
    auto& bus = *m_EventManager;
    // The generic parameter pack lets one callback fit events with different arguments, all of
    // which it ignores.
    const auto save = [this](auto&&...) { SaveGameProgressWithDelay(); };
    bus.AddMatchOverListener(this, save);
    bus.AddNewMonsterWasSummonedListener(this, save);
    bus.AddMyMonsterActivatedListener(this, save);
    bus.AddMyMonsterDeactivatedListener(this, save);
    bus.AddMonsterPowerUpListener(this, save);
    bus.AddMonsterEvolvedListener(this, save);
    bus.AddMyMonsterQualityChangedListener(this, save);
    bus.AddRedeemReferralsRewardListener(this, save);
    bus.AddRuneWasUpgradedListener(this, save);
    bus.AddRunePutOnListener(this, save);
    bus.AddRuneTakenOffListener(this, save);
    bus.AddRuneWasAddedListener(this, save);
    bus.AddRuneWasSoldListener(this, save);
    bus.AddQuestClaimedListener(this, save);
    bus.AddBundleWasBoughtListener(this, save);
    bus.AddBoughtSlotsExpansionListener(this, save);
    bus.AddScoreEventRewardWasClaimedListener(this, save);
    bus.AddArenaOverListener(this, save);
    // A new or loaded profile that still needs the tutorial starts it before the game shows the idle planet.
    bus.AddPlayerWasLoadedListener(this,
                                   [this](PlayerInfo* player)
                                   {
                                       // The event may carry no player, and the screens take a
                                       // reference, so null stops here.
                                       if (player)
                                           Screens().PlayerWasLoaded(*player);
                                   });
}

void GameManager::SubscribeForLeaderboards()
{
    // A second listener beside the saving one for the same event; the two work independently.
    m_EventManager->AddNewMonsterWasSummonedListener(
        this,
        [this](const Game::Main::MonsterList& monsters)
        {
            // One monster of sufficient grade is enough, so a batch of ten summons leads to one
            // recount at most. Null entries are passed over.
            if (std::any_of(monsters.begin(), monsters.end(),
                            [](const MyMonster* m) { return m && m->GetGrade() >= GradeMinimum; }))
                UpdateMyMonstersLeaderboard();
        });
    m_EventManager->AddMonsterEvolvedListener(this,
                                              [this](MyMonster* monster)
                                              {
                                                  if (monster && monster->GetGrade() >= GradeMinimum)
                                                      UpdateMyMonstersLeaderboard();
                                              });
}

// Counts the whole collection anew instead of adding to an earlier total, so monsters that have
// left it drop out of the score. The score is a sum of grades: if the minimum were 5, grades 4, 5
// and 6 would report 11.
void GameManager::UpdateMyMonstersLeaderboard()
{
    if (!m_PlayerInfo)
        return;
    long long sum = 0;
    for (const auto& [id, monster] : m_PlayerInfo->GetAllMonsters())
        if (monster && monster->GetGrade() >= GradeMinimum)
            sum += monster->GetGrade();
    Services().ReportLeaderboard("Heroes", static_cast<double>(sum));
}

// Runs on every all-lists announcement, not just the first, so it must bear repetition. Lists
// behind an if leave the earlier data in place when they are missing; the others are passed on
// even when empty, which for the language table means that no table is installed.
void GameManager::InstallLists()
{
    // Shortens the lookups below; the typed pointer from As keeps a list alive while it is being
    // installed.
    const auto list = [this](ListType type) { return m_Loader->GetList(type); };
    m_GameEventsManager->LoadEvents(list(ListType::Events).As<Game::Events::GameEventsManager::Events>());
    if (auto basic = list(ListType::Basic).As<BasicParamsMeta>())
        BasicParams::InitParams(basic);
    SkillCatalogue::PrepareAttackLogics(list(ListType::AttackLogics).As<AttackLogicsList>());
    if (auto grades = list(ListType::Grades).As<Game::Models::GradesMeta>())
        MonstersManager::PrepareGrades(*grades);
    if (auto monsters = list(ListType::Monsters).As<Game::Models::MonsterMetaList>())
        MonstersManager::PrepareMonsters(*monsters);
    LocalizeHelper::Prepare(m_EventManager.get(), list(ListType::Local).As<LocalTable>());
    if (auto dungeons = list(ListType::Dungeons).As<DungeonsMeta>())
        DungeonsManager::PrepareDungeons(*dungeons);
    QuestsManager::PrepareQuests(*m_EventManager, list(ListType::Quests).As<QuestsManager::QuestsList>().get());
    ShopParameters::InitShop(*m_EventManager, list(ListType::Shop).As<Game::Models::ShopMeta>());
}

// Tells the first announcement from later ones by whether this hub is already the instance. Later
// ones refresh the lists and stop there, because starting the game again would replace the player
// and the battle manager.
void GameManager::OnListsLoaded()
{
    const bool first = m_Instance != this;
    // Tried again on each announcement while there is no analytics object, as when the services
    // had no backends before or SetServices dropped it. It comes before the lists are installed,
    // so it is already on the bus by then.
    if (!m_Analytics && m_EventManager)
        if (const auto backends = Services().GetAnalyticsBackends())
        {
            m_Analytics = std::make_unique<Analytics::AnalyticsEvents>(*m_EventManager, *backends,
                                                                       Services().GetAnalyticsSettings());
            IdentityPlayer();
        }
    InstallLists();
    if (!first)
        return;
    m_Instance = this;
    // The lists are in but the windows are not; the pending mark lets WindowsAreReady continue
    // from here.
    if (m_WaitForWindows)
    {
        m_InitPending = true;
        return;
    }
    InitGame();
}

// Lists and windows may become ready in either order. If the windows come first, only the waiting
// flag is cleared and OnListsLoaded starts the game itself; if the lists came first, the pending
// mark is used up here and the game starts once.
void GameManager::WindowsAreReady()
{
    m_WaitForWindows = false;
    if (std::exchange(m_InitPending, false))
        InitGame();
}

void GameManager::InitGame()
{
    // The windows come with the first scene; the planet is ready once it is given.
    PrepareWorld();
}

// Gives a battle manager to callers that need one before the player is prepared. Do not keep the
// reference across WorldIsReady_PrepareThePlayer, which replaces the manager with a new one.
BattleManager& GameManager::MakeBattleManager()
{
    if (!m_BattleManager)
    {
        BattleManager::Reset();
        m_BattleManager = std::make_unique<BattleManager>(*this);
    }
    return *m_BattleManager;
}

// Exactly one path goes on to the player: the planet's ready callback when the build succeeds, or
// the direct call below when there is no planet or its build fails.
void GameManager::PrepareWorld()
{
    // The planet reports ready within its build, and its owner's callback goes on with the player.
    if (m_WorldController && m_WorldController->BuildPlanet())
        return;
    // Dropping the pointer makes later users, such as UpdateWorldSkin, treat the run as one
    // without a planet.
    m_WorldController = nullptr;
    WorldIsReady_PrepareThePlayer();
}

// The order matters: the player needs the bus, loading needs the player, and the army is placed
// from the team that the loaded profile brings.
void GameManager::WorldIsReady_PrepareThePlayer()
{
    // Only speeds 0 to 2 exist here, so a stored 5 is read as 2 and a stored -1 as 0.
    m_CurrentSpeedValue = std::clamp(Utils::PlayerPrefsHelper::GetPlaySpeed(), 0, 2);
    BattleManager::Reset();
    m_BattleManager = std::make_unique<BattleManager>(*this);
    m_PlayerInfo = std::make_unique<PlayerInfo>(*m_EventManager, *this);
    // The bus gets a plain pointer before loading begins, so listeners called during the load can
    // already find the player. Ownership stays with the hub.
    m_EventManager->m_PlayerInfo = m_PlayerInfo.get();
    LoadProgress();
    // Read again because loading the profile may have changed the preference.
    m_CurrentSpeedValue = std::clamp(Utils::PlayerPrefsHelper::GetPlaySpeed(), 0, 2);
    m_BattleManager->SetAutoBattle(true);
    ChangeCamera(LaunchCamera, true);
    const auto& team = m_PlayerInfo->GetTeam();
    // The team is copied into a list of plain pointers; the monsters themselves are not copied.
    m_BattleManager->PlaceArmy(MyTeamNumber, std::vector<MyMonster*>(team.begin(), team.end()));
    StartTheGame();
    InitChat();
}

// No data means no store, or a store that returned nothing. Both lead to a new profile, and the
// account call at the end is made only for a profile that was really loaded.
void GameManager::LoadProgress()
{
    std::unique_ptr<Utils::Saves::SaveData> data = m_Saves ? m_Saves->LoadProgress() : nullptr;
    if (!data)
    {
        // A path here means the store put a save aside, so the player is told before a new profile
        // takes its place.
        if (m_Saves && !m_Saves->KeptAsidePath().empty())
            Screens().ShowDamagedSave(m_Saves->KeptAsidePath());
        // The journals are in memory already: the previous account's changes must not reach the new one.
        m_DeltaSaver->Clear();
        m_PlayerInfo->MakeNewProfile();
        // Opens the gate in SaveProgress. Until then a pause or a quit during start-up cannot
        // write a half-built profile over the stored one.
        m_ProfileLoaded = true;
        return;
    }
    m_PlayerInfo->SetData(*data);
    m_ProfileLoaded = true;
    StartUpAccountCall();
}

// The tutorial keeps the idle planet from showing and sets its own camera speed. The splash goes
// away only after that choice, so the player does not see the scene change underneath.
void GameManager::StartTheGame()
{
    if (m_GameMode == GameMode::Tutorial)
        m_ChangeSpeedCamera = 0.5f;
    else
        ShowIdlingHeroes();
    HideSplash();
    Services().StartGameServices();
    Engine::Log::Info("The game is ready, {:.2f} s after the start", Engine::Time::RealtimeSinceStartup());
}

void GameManager::ShowSplash(bool main)
{
    Screens().ShowSplash(main);
}

void GameManager::HideSplash()
{
    Screens().HideSplash();
}

void GameManager::UpdateWorldSkin()
{
    // The buffer may finish after the hub is gone, so the callback holds a handle and checks it
    // instead of capturing this.
    PrefabManager::WaitForBufferToLoad(
        [hub = Engine::Handle<GameManager>(this)]
        {
            if (hub && hub->m_WorldController)
                hub->m_WorldController->UpdateWorldSkinAndPos();
        });
}

// Does nothing without a loaded profile or once a reset has begun. CanSaveProgress holds back only
// the full save; the journal of changes is written either way.
void GameManager::SaveProgress()
{
    if (!m_PlayerInfo || !m_ProfileLoaded || m_NoMoreSaves)
        return;
    if (m_Saves && m_PlayerInfo->CanSaveProgress())
        m_Saves->SaveProgress(*m_PlayerInfo->GetSaveData());
    if (m_DeltaSaver)
        m_DeltaSaver->SaveDeltas();
}

void GameManager::ResetProfile()
{
    // Must be set before Exit: quitting leads to OnApplicationQuit, whose save would otherwise
    // write the profile back just after it was cleared.
    m_NoMoreSaves = true;
    // A negative time means that no delayed save is waiting.
    m_SaveInTime = -1.0f;
    if (m_Saves)
        m_Saves->ClearSave();
    Exit();
}

// Uses the pointer directly, so without screens nothing happens.
void GameManager::LocalizeEverything()
{
    if (m_Screens)
        m_Screens->LocalizeEverything();
}

void GameManager::Exit()
{
    Engine::World::Get().Quit();
}

// Pausing stores everything that could be lost if the system ends the app in the background;
// resuming undoes the notifications, reopens the chat and corrects the timers.
void GameManager::OnApplicationPause(bool paused)
{
    if (m_Analytics)
        m_Analytics->OnApplicationPaused(paused);
    if (paused)
    {
        m_Paused = true;
        m_PauseTime = Engine::Time::UtcSeconds();
        // Takes the last recorded reading of the engine's clock, not a fresh one, as the point
        // from which the counted time is measured.
        m_PauseRealTime = m_LastRealTime;
        Services().PrepareNotifications(m_PlayerInfo.get(), m_GameEventsManager.get());
        Services().CloseChat(true);
        // A change that asked for no save, or one still waiting for its delay, is kept now.
        SaveProgress();
        m_SaveInTime = -1.0f;
        // Comes after the save so that whatever the save put into the preferences is written out
        // with them.
        Utils::PlayerPrefsHelper::Flush();
        return;
    }
    Services().CancelAllLocalNotifications();
    InitChat();
    // A resume with no pause before it has no start time to measure from, so the timers are left
    // alone.
    if (!m_Paused)
        return;
    m_Paused = false;
    // The timers need only the time the engine's clock did not count. If 600 s passed by the wall
    // clock and the engine counted 20 s of them, the timers are moved by 580 s.
    const float wall = static_cast<float>(Engine::Time::UtcSeconds() - m_PauseTime);
    const float counted = static_cast<float>(Engine::Time::RealtimeSinceStartup()) - m_PauseRealTime;
    if (m_PlayerInfo)
        m_PlayerInfo->ChangeTimersBecauseOfPause(wall - counted);
}

void GameManager::SetServices(IHubServices* services)
{
    if (services != m_Services)
        m_Analytics.reset();
    m_Services = services;
}

void GameManager::SendLogs()
{
    Services().SendLogs();
}

void GameManager::SendAnalyticsEvent(const std::string& name)
{
    if (m_Analytics)
        m_Analytics->SendCustomEvent(name);
}

// Kinds other than "Gems" and "Magic" are ignored, as is any report before both analytics and
// player exist.
void GameManager::ReportImplausibleAmount(const std::string& kind, long long amount)
{
    if (!m_Analytics || !m_PlayerInfo)
        return;
    // The amount is limited before it is narrowed, so 3000000000 is reported as 2147483647 instead
    // of wrapping to a negative number.
    const int count = static_cast<int>(std::clamp<long long>(amount, INT_MIN, INT_MAX));
    if (kind == "Gems")
        m_Analytics->CheaterGems(*m_PlayerInfo, count);
    else if (kind == "Magic")
        m_Analytics->CheaterMagic(*m_PlayerInfo, count);
}

// The same save and flush as on pausing, in the same order, for a quit that no pause came before.
void GameManager::OnApplicationQuit()
{
    Services().CloseChat(true);
    SaveProgress();
    m_SaveInTime = -1.0f;
    Utils::PlayerPrefsHelper::Flush();
}

// Looks at the pointer on each call, so screens that are set or removed later take effect at once.
IGameScreens& GameManager::Screens() const
{
    return m_Screens ? *m_Screens : NoScreens();
}

void GameManager::ConnectPresentation()
{
    m_PresentationHost = std::make_unique<HubPresentationHost>(*this);
    PresentationHost::Set(m_PresentationHost.get());
    // Skill timelines, projectiles and pooled timers run on the scene's animation host; a scene without one gets
    // it below the hub.
    if (!AnimationsManager::m_Instance)
    {
        Engine::Node* node = Engine::Node::Create("AnimationsManager", &GetNode());
        m_Animations = node->AddComponent<AnimationsManager>();
    }
    // Read after the block above, so that an animations manager just created there is the one that
    // runs the routines.
    RoutineHost::Set(AnimationsManager::m_Instance.Get());
    m_Stage = std::make_unique<BattleStage>();
    // Monster models show only in a game with a field to stand on; a headless hub fights without them.
    if (Field())
    {
        m_ModelLoader = std::make_unique<HeroModelLoader>();
        // The monsters get a plain pointer to a loader this hub owns, which is why
        // DisconnectPresentation has to take it back.
        ActiveMonster::SetModelLoader(m_ModelLoader.get());
    }
    else
        ActiveMonster::SetModelLoader(nullptr);
}

// Removes only what this hub installed: both globals are compared with its own objects first, so
// another hub's loader or host stays. This also lets the method run twice.
void GameManager::DisconnectPresentation()
{
    if (m_ModelLoader && ActiveMonster::GetModelLoader() == m_ModelLoader.get())
        ActiveMonster::SetModelLoader(nullptr);
    if (m_PresentationHost && &PresentationHost::Get() == m_PresentationHost.get())
        PresentationHost::Set(nullptr);
    // Destroyed only after the global pointer to it has been cleared.
    m_PresentationHost.reset();
}

bool GameManager::AreAnyCameraAnimations()
{
    return CameraTracker::AreAnyAnimations();
}

void GameManager::ShowNumber(int amount, bool heal, const glm::vec3& worldPoint, int team)
{
    GeneratedNumber::Show(amount, heal, worldPoint, team);
}

void GameManager::PlayCameraZoom(MonsterOnTheField& caster)
{
    // Without a camera rig, as in a headless run, there is no animation and the battle goes on.
    if (CameraTracker* rig = CameraTracker::m_Instance.Get())
        rig->PlayAnimation(caster.GetParent(), nullptr, CameraAnimation::Zoom);
}

void GameManager::PlayCameraShake(MonsterOnTheField& monster, MonsterOnTheField& target)
{
    if (CameraTracker* rig = CameraTracker::m_Instance.Get())
        rig->PlayAnimation(monster.GetParent(), target.GetParent(), CameraAnimation::Shake);
}

// Null until ConnectPresentation has made the stage.
IBattleStage* GameManager::GetStage()
{
    return m_Stage.get();
}

IUnitBar* GameManager::MakeUnitBar()
{
    return Screens().MakeUnitBar();
}

bool GameManager::HasScreens()
{
    return Screens().HasScreens();
}

IUnitBar* GameManager::GetBossHPBar()
{
    return Screens().GetBossHPBar();
}

void GameManager::ResetBossIndex()
{
    Screens().ResetBossIndex();
}

// Null counts as not mine.
bool GameManager::IsMonsterMine(const MonsterOnTheField* monster) const
{
    return monster && monster->GetTeamNumber() == MyTeamNumber;
}

const MyMonster* GameManager::GetFieldMonsterData(const MonsterOnTheField* monster) const
{
    return monster ? monster->GetMyMonster() : nullptr;
}

IHubServices& GameManager::Services() const
{
    return m_Services ? *m_Services : NoServices();
}

// Hosts of the lower layers

void GameManager::SetWaitingArena(bool waiting)
{
    Screens().SetWaitingArena(waiting);
}

void GameManager::ShowBattleTextOnTheScreen(const std::string& text)
{
    Screens().ShowBattleTextOnTheScreen(text);
}

void GameManager::ShowAssetProblemMessage(const std::string& assetName, std::function<void()> retry)
{
    Engine::Log::Error("Asset problem: {}", assetName);
    (void)retry;
}

std::string GameManager::GetSkinForLevel(int level)
{
    return BasicParams::GetSkinForLevel(level);
}

std::string GameManager::GetText(std::string_view key)
{
    return LocalizeHelper::LocalizeString(key);
}

std::string GameManager::GetTimeWithLetters(int seconds, bool shortForm)
{
    return LocalizeHelper::GetTimeWithLetters(seconds, shortForm);
}

// The pose is remembered even without a field; the hub's node itself moves only when there is one.
void GameManager::SetTeamLocalPose(const glm::vec3& position, const glm::quat& rotation)
{
    m_TeamPosition = position;
    m_TeamRotation = rotation;
    // The hub carries the camera slots and the battle positions: the team walks by moving it.
    if (Field())
        GetTransform().SetLocalPositionAndRotation(position, rotation);
}

// The team's walk: only monsters whose models have arrived take part.

void GameManager::ResetMyMonstersPosition()
{
    for (MonsterOnTheField* monster : GetMyTeamMonsters())
        if (IMonsterModel* model = monster ? monster->GetModel() : nullptr)
            model->PlaceUnderParent(glm::vec3(0.0f));
}

// The speed is set before following starts, so a model does not set off at its previous speed.
void GameManager::StartAllHeroesWalking(float speed)
{
    for (MonsterOnTheField* monster : GetMyTeamMonsters())
        if (IMonsterModel* model = monster ? monster->GetModel() : nullptr)
        {
            model->SetRunningSpeed(speed);
            model->StartFollowing();
        }
}

void GameManager::StopAllHeroesFromWalking()
{
    for (MonsterOnTheField* monster : GetMyTeamMonsters())
        if (IMonsterModel* model = monster ? monster->GetModel() : nullptr)
        {
            model->SetRunningSpeed(0.0f);
            model->StopFollowing();
        }
}

// Monsters without a model count as arrived, and so does an empty team; otherwise a model still
// loading would hold up the walk.
bool GameManager::AreAllHeroesAtPoint() const
{
    for (MonsterOnTheField* monster : GetMyTeamMonsters())
        if (const IMonsterModel* model = monster ? monster->GetModel() : nullptr; model && !model->AmIAtThePoint())
            return false;
    return true;
}

// Looks for the field once and then keeps a handle to it. While none has been found, each call
// searches the children again, so a field added later is still picked up.
HubField* GameManager::Field() const
{
    if (!m_Field)
        m_Field = GetNode().GetComponentInChildren<HubField>(true);
    return m_Field.Get();
}

// Team locations: without a field every team has one location of five slots, three in the front line.

TeamRespawnLocation* GameManager::CurrentRespawn(int team) const
{
    const HubField* field = Field();
    if (!field)
        return nullptr;
    const auto& locations = field->Respawns(team);
    const int index = m_TeamRespawnNum[team == MyTeamNumber ? 0 : 1];
    if (index < 0 || index >= static_cast<int>(locations.size()))
        return nullptr;
    return locations[static_cast<std::size_t>(index)].Get();
}

int GameManager::GetTeamSlotsCount(int team)
{
    const TeamRespawnLocation* location = CurrentRespawn(team);
    return location ? location->GetSlotsCount() : SLOTS_PER_TEAM;
}

Engine::Node* GameManager::GetTeamSlotTransform(int team, int slot)
{
    const TeamRespawnLocation* location = CurrentRespawn(team);
    return location ? location->GetSlot(slot) : nullptr;
}

int GameManager::GetLineNumberForSlot(int team, int slot)
{
    if (const TeamRespawnLocation* location = CurrentRespawn(team))
        return location->GetLineBySlot(slot);
    return slot < 3 ? 1 : 2;
}

// Without a location the two sides cast from fixed points ten units apart on the z axis, the
// player's side at -5.
glm::vec3 GameManager::GetTeamCastPoint(int team)
{
    if (const TeamRespawnLocation* location = CurrentRespawn(team))
        return location->GetTransform().Position();
    return {0.0f, 0.0f, team == MyTeamNumber ? -5.0f : 5.0f};
}

Engine::Node* GameManager::GetTeamTransform(int team)
{
    TeamRespawnLocation* location = CurrentRespawn(team);
    return location ? &location->GetNode() : nullptr;
}

// A bad number is logged and the team keeps its current location. With three locations, 0 to 2 are
// accepted and 3 is refused.
void GameManager::ChangeSpawnLocations(int team, int locationNum)
{
    const std::size_t index = team == MyTeamNumber ? 0 : 1;
    if (m_TeamRespawnNum[index] == locationNum)
        return;
    // A headless run has no list to measure, so the stored count of this team is the limit.
    const int count = Field() ? static_cast<int>(Field()->Respawns(team).size()) : m_TeamRespawnCount[index];
    if (locationNum >= 0 && locationNum < count)
        m_TeamRespawnNum[index] = locationNum;
    else
        Engine::Log::Error("Bad spawn Location: {} > {} team = {}", locationNum, count, team);
}

// Needs at least one location on each side. The first location of a side stands for the whole side
// when the other is turned towards it, so both must exist before anything is moved.
void GameManager::UpdateRespawns(const glm::vec3& planetCenter, float radius)
{
    const HubField* field = Field();
    if (!field || field->m_MyTeamRespawns.empty() || field->m_EnemyTeamRespawns.empty())
        return;
    TeamRespawnLocation* myFirst = field->m_MyTeamRespawns.front().Get();
    TeamRespawnLocation* enemyFirst = field->m_EnemyTeamRespawns.front().Get();
    if (!myFirst || !enemyFirst)
        return;
    // Enemies first turn towards the player's place, upright; then each side stands on the planet facing the other.
    const glm::vec3 p = myFirst->GetTransform().Position();
    for (const auto& handle : field->m_EnemyTeamRespawns)
        if (TeamRespawnLocation* enemy = handle.Get())
        {
            Engine::Transform& t = enemy->GetTransform();
            const glm::vec3 up = t.Up();
            const glm::vec3 d = p - t.Position();
            // Taking away the part of the direction that lies along up leaves a level one: with up
            // (0, 1, 0) and d (3, 4, 0) the enemy faces (3, 0, 0), so it turns without tilting.
            t.SetRotation(Engine::LookRotation(d - glm::dot(d, up) * up, up));
        }
    const glm::vec3 enemyPosition = enemyFirst->GetTransform().Position();
    for (const auto& handle : field->m_MyTeamRespawns)
        if (TeamRespawnLocation* mine = handle.Get())
            mine->UpdateLocations(planetCenter, radius, enemyPosition);
    // Read only now, after the player's locations were updated, so that the enemies face where
    // those stand now and not the earlier point p.
    const glm::vec3 myPosition = myFirst->GetTransform().Position();
    for (const auto& handle : field->m_EnemyTeamRespawns)
        if (TeamRespawnLocation* enemy = handle.Get())
            enemy->UpdateLocations(planetCenter, radius, myPosition);
}

} // namespace Game
