#pragma once

#include "battle/arena/IArenaHost.h"
#include "battle/manager/IBattleHost.h"
#include "engine/core/Component.h"
#include "foundation/assets/IAssetManagerHost.h"
#include "foundation/events/BusTypes.h"
#include "foundation/types/GameMode.h"
#include "gamedata/loader/Loader.h"
#include "gamedata/localization/ILocalizeHost.h"
#include "planet/world/WalkHost.h"
#include "player/profile/IPlayerHost.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VeskNet
{
class VeskNetEventsManager;
}
namespace Game::Events
{
class GameEventsManager;
}
namespace Game::Utils::Saves
{
class DeltaSaver;
}
namespace Game::Network
{
class ServicesManager;
}
namespace Game::Network::Orvandel::Api
{
struct OrvandelInfo;
}
namespace Game::Scripts::Main
{
class SocialManager;
}
class AnimationsManager;
class ArenaManager;
class BattleManager;
class BattleStage;
class IModelLoader;
class IPresentationHost;
class DungeonLevel;
class DungeonWave;
class MyMonster;
class PlayerInfo;
class TeamRespawnLocation;

namespace Game
{
class IGameScreens;
class IHubServices;
namespace Analytics
{
class AnalyticsEvents;
}
class ISaveStore;
class HubField;
class WorldController;

/// The one hub of the game: it lives on a node of the first scene for the whole run, owns the long-lived managers
/// (bus, list loader, arena, battle, profile), drives the per-frame loop and its game modes, and launches and ends
/// matches. The windows, the planet and the outside services are reached through narrow interfaces that the app
/// installs before the hub starts; without them the hub runs headless.
class GameManager : public Engine::Component,
                    public IPlayerHost,
                    public IBattleHost,
                    public IArenaHost,
                    public IAssetManagerHost,
                    public IBattleLabelText,
                    public Game::ILocalizeHost,
                    public Game::WalkHost
{
public:
    using GameMode = ::GameMode;

    static constexpr int TeamsCount = 2;
    static constexpr int MyTeamNumber = 0;
    static constexpr int EnemyTeamNumber = 1;
    static constexpr int DefaultCamera = 0;
    static constexpr int LaunchCamera = 2;
    static constexpr int WalkingCamera = 3;
    static constexpr int PvPCamera = 5;
    static constexpr int FarViewCamera = 6;
    static constexpr int AppearCamera = 7;
    static constexpr int Appear2Camera = 8;
    static constexpr int DisappearCamera = 9;
    static constexpr int IdleCamera = 10;
    static constexpr int ShowPlanetsCamera = 11;
    static constexpr float DefaultChangeCameraSpeed = 1.0f;
    static constexpr int FrameRate = 30;
    static constexpr float DeltaTime = 1.0f / 30.0f;
    static constexpr float LowFPSMaxTime = 5.0f;
    static constexpr int SYNC_PERIOD = 600;
    static constexpr float SYNC_CHECK_PERIOD = 240.0f;
    static constexpr float EVENTS_RECALC = 60.0f;
    static constexpr int GradeMinimum = 3;
    static constexpr int CAMERA_SLOTS = 12;
    static constexpr int SLOTS_PER_TEAM = 5;
    static constexpr std::array<float, 3> SpeedValues = {1.5f, 2.0f, 3.0f};

    /// Result codes of the launch operations.
    static constexpr int NoError = 0;
    static constexpr int NoSuchLevel = 17;
    static constexpr int CantLaunchLevelInThisMode = 18;
    static constexpr int NotEnoughExperience = 19;
    static constexpr int ConnectionError = 36;
    static constexpr int NotEnoughArenaEnergy = 55;

    GameManager();
    ~GameManager() override;
    const char* TypeName() const override { return "GameManager"; }

    /// Set before the hub starts. The loader's configuration (data folder, built-in lists); the save store; the
    /// windows and outside services, both optional.
    void Configure(Network::LoaderConfig loader, std::shared_ptr<ISaveStore> saves);
    void SetScreens(IGameScreens* screens) { m_Screens = screens; }
    /// The analytics hub sends to the services' back-ends, so it goes when they are replaced.
    void SetServices(IHubServices* services);
    /// The planet, made by the app with this hub as its walk host; optional.
    void SetWorld(WorldController* world) { m_WorldController = world; }
    /// The address the game was opened with (--link); raised as the link event before the profile loads.
    void SetLaunchLink(std::string url) { m_LaunchLink = std::move(url); }

    static GameManager* GetGameManager() { return m_Instance; }
    Game::Main::EventManager* GetEventManager() override;
    Network::Loader* GetLoader() const { return m_Loader.get(); }
    PlayerInfo* GetPlayerInfo() override { return m_PlayerInfo.get(); }
    /// The profile was loaded from the save or made new.
    bool IsProfileLoaded() const { return m_ProfileLoaded; }
    BattleManager* GetBattleManager() const { return m_BattleManager.get(); }
    ArenaManager* GetArenaManager() const { return m_ArenaManager.get(); }
    const Game::Events::GameEventsManager* GetGameEventsManager() const override { return m_GameEventsManager.get(); }
    /// The change journal; null before the hub starts.
    Game::Utils::Saves::DeltaSaver* GetDeltaSaver() const { return m_DeltaSaver.get(); }
    IGameScreens* GetScreens() const { return m_Screens; }
    /// The back-end clients and the online switch; null before the hub starts.
    Network::ServicesManager* GetServicesManager() const { return m_ServicesManager.get(); }
    /// The analytics hub; none before the first lists or without back-ends.
    Analytics::AnalyticsEvents* GetAnalytics() const { return m_Analytics.get(); }
    void SendAnalyticsEvent(const std::string& name) override;
    /// Hands the logs to the platform's log sender.
    void SendLogs();
    void ReportImplausibleAmount(const std::string& kind, long long amount) override;
    /// Referral progress and claims; null before the hub starts.
    Game::Scripts::Main::SocialManager* GetSocialManager() const { return m_SocialManager.get(); }

    // Accounts (GameManagerAccounts.cpp)
    /// Gets the chat its credentials: with a stored chat password it starts the chat, else it asks the social
    /// service for the password when a social account and token are stored.
    void InitChat();
    /// An invitation link: its sender becomes the inviter while no login and no inviter are stored.
    void OnDynamicLinkReceived(const std::string& url);
    /// The social SDK authorised the player with these properties.
    void VeskNetPlayerAuthorized(const std::map<std::string, std::string>& properties);
    void IdentityPlayer();
    // Pass-throughs to the battle
    const std::vector<MonsterOnTheField*>& GetMyTeamMonsters() const;
    const std::vector<MonsterOnTheField*>& GetMyEnemyTeamMonsters() const;
    MonsterOnTheField* GetMonsterOnTheField(const MyMonster* monster) const;
    void HideHPBars(bool hide);
    /// Only the player's team runs, while the planet walks it to the battle place.
    bool IsRunning(int team) const { return team == MyTeamNumber && IsWalking(); }

    // Start-up and quitting
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void PrepareTheGame();
    /// The social web client: made at start-up with the authorised handler, logged in as a numbered guest.
    void PrepareVeskNet();
    void OnListsLoaded();
    /// The game's windows come with the scene: the world and the player wait until they are made, so that what the
    /// loading announces (a calendar day or a log-in gift claimed) finds its window listening.
    void WaitForWindows() { m_WaitForWindows = true; }
    /// The windows are made: goes on with the world and the player once the lists are in.
    void WindowsAreReady();
    virtual void InitGame();
    void PrepareWorld();
    void WorldIsReady_PrepareThePlayer();
    void LoadProgress();
    void StartTheGame();
    void ShowSplash(bool main);
    void HideSplash();
    /// Once no asset request is pending, the world controller dresses the planet in the current skin and puts the
    /// team on a new start cell.
    void UpdateWorldSkin();
    /// Deletes the save and closes the application; nothing is saved again in this run.
    void ResetProfile();
    /// Stops every later save of this run (a reset, or another account being loaded).
    void ForbidSaves() { m_NoMoreSaves = true; }
    bool AreSavesForbidden() const { return m_NoMoreSaves; }
    static void Exit();
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // Per frame and modes
    void Frame(float deltaTime, float realTime);
    GameMode GetGameMode() const { return m_GameMode; }
    void SetGameMode(GameMode mode);
    bool IsIdleMode() const override
    {
        return m_GameMode == GameMode::Preparations || m_GameMode == GameMode::Practice;
    }
    bool IsIdleMode() override { return static_cast<const GameManager*>(this)->IsIdleMode(); }
    bool IsFighting() const;
    bool IsFightingBoss() const;
    bool CanGiveUp() const;
    static bool CanStartNewDungeon(GameMode mode) { return static_cast<int>(mode) < 9; }
    static bool CanActivateMonster(GameMode mode) { return static_cast<int>(mode) < 9; }
    bool CanActivateMonster() const override { return CanActivateMonster(m_GameMode); }
    bool CanShowEventMessages() const { return static_cast<int>(m_GameMode) < 9; }
    bool IsTutorial() const { return m_GameMode == GameMode::Tutorial; }
    bool IsArenaBattle() const { return m_GameMode == GameMode::ArenaBattle; }
    void SaveGameProgressWithDelay() override { m_SaveInTime = 1.0f; }
    void SaveProgress();
    void ChangeCamera(int cameraNum, bool instantly);
    void SetDefaultCameraAndLaunchPoint();
    void SetLaunchCamera(bool animated) { ChangeCamera(LaunchCamera, !animated); }
    void SetWalkingCamera() { ChangeCamera(WalkingCamera, false); }
    /// A camera move of the planets window, which starts slower.
    void ChangeCameraForWorld(int cameraNum, bool instantly);
    void DetachCamera() override;
    bool IsCameraChanging() const { return m_ChangingCamera; }
    /// The fog starts and ends at the field's distances beyond the player's team, seen from the camera.
    void UpdateFog();
    /// While on, the fog follows the camera after every frame (camera moves and half-turns).
    void SetAutoUpdateFog(bool active);
    int GetActiveCamera() const { return m_ActiveCamera; }
    float GetCurrentSpeed() const { return SpeedValues[static_cast<std::size_t>(m_CurrentSpeedValue)]; }
    float ChangeSpeed();
    void ApplySpeed();
    static void SetTimeScale(float scale);
    bool ChangeAutoPlay();
    bool IsAutoPlay() const;
    void ResetMatch();
    /// The battle's step mode and real-time mode (the test scene's panel).
    void SetAutoBattle(bool on);
    void SetAutoBattle2(bool on);
    /// The test scene's "next step": nothing of its own; the panel changes the speed with it.
    void MakeNextStep() {}
    void SuperAttackWasRequested(MonsterOnTheField& monster) override;
    void ChangeMonster(int team, int slot, MyMonster* monster) override;
    bool ChangeMonsterChecked(int team, int slot, MyMonster* monster);
    void ChangeSpawnLocations(int team, int locationNum);
    float GetTimer() const { return m_Timer; }
    /// The balance harness runs whole battles inside one frame.
    void SetFastMode(bool on) { m_FastMode = on; }
    float GetSaveInTime() const { return m_SaveInTime; }

    // Matches
    int TryToLaunchDungeon(DungeonLevel* level);
    int TryToLaunchStoryBattle();
    int TryToChallengeZuzu();
    int ReplayBoss() { return TryToLaunchDungeon(m_LaunchingLevel); }
    int NextBoss();
    int GoBack();
    int TryToStartArena();
    void CancelArena();
    void StartArenaBattle() override;
    void GiveUp();
    void MatchIsOver(int teamWon, bool gaveUp) override;
    virtual void MatchIsOverPrivate(int teamWon, bool countWaves, bool gaveUp);
    void LoadDungeon(DungeonLevel* level);
    void StartTheNextWave();
    void ChangeMoveToStartTheNextWave();
    void PrepareTheNextWave();
    void StartBattle(GameMode mode, bool resetCounter);
    void MatchIsAboutToStart();
    void MakeRandomEnemy();
    void ShowIdlingHeroes();
    void ShowDroppedExperience();
    /// The travel picture, then the profile's planet in its skin after a short wait, then the idle planet.
    void TravelToNewPlanet();
    void PlanetWasChanged();
    void StartTutorial() { SetGameMode(GameMode::Tutorial); }
    void StartTutorialPractice();
    /// After a lost tutorial fight: once no monster acts, the enemy team goes and the match is reset.
    void MyTeamLostInTutorial();
    /// The first tutorial fight starts with empty energy bars, so that the super attack comes when it is taught.
    void ResetMyTeamEnergy();
    DungeonLevel* GetLaunchingLevel() const { return m_LaunchingLevel; }
    void SetLaunchingLevel(DungeonLevel* level) { m_LaunchingLevel = level; }
    int GetDungeonWave() const { return m_DungeonWave; }
    int GetLoosesStreak() const { return m_LoosesStreak; }

    // IBattleHost
    int GetTeamSlotsCount(int team) override;
    Engine::Node* GetTeamSlotTransform(int team, int slot) override;
    int GetLineNumberForSlot(int team, int slot) override;
    glm::vec3 GetTeamCastPoint(int team) override;
    Engine::Node* GetTeamTransform(int team) override;
    float GetFrameDeltaTime() override { return m_LastDeltaTime; }
    float GetLastDeltaTime() override { return m_LastDeltaTime; }
    float GetTimeScale() override { return m_TimeScale; }
    bool IsFastMode() override { return m_FastMode; }
    bool AreAnyCameraAnimations() override;
    void ShowNumber(int amount, bool heal, const glm::vec3& worldPoint, int team) override;
    void PlayCameraZoom(MonsterOnTheField& caster) override;
    void PlayCameraShake(MonsterOnTheField& monster, MonsterOnTheField& target) override;
    IBattleStage* GetStage() override;
    IUnitBar* MakeUnitBar() override;
    bool HasScreens() override;
    IUnitBar* GetBossHPBar() override;
    void ResetBossIndex() override;
    void PlayHeroAppearEffect(Engine::Node* parent) override;
    void PlayDeathEffect(Engine::Node* parent) override;
    void PlayResurrectionEffect(Engine::Node* parent) override;
    void PlayAchieveEffect(Engine::Node* parent) override;
    void PlayAchieveSound() override;

    // IPlayerHost
    float LastRealTime() const override { return m_LastRealTime; }
    bool DoINeedTutorial(int phase) const override;
    DungeonLevel* GetTutorialLevel() const override;
    std::string GetMonsterForSummon() const override;
    void ReportAchievement(int id, int value) override;
    void RegisterEmail(const std::string& email, RegistrationDone done) override;
    bool IsMonsterMine(const MonsterOnTheField* monster) const override;
    const MyMonster* GetFieldMonsterData(const MonsterOnTheField* monster) const override;

    // IArenaHost
    void SetWaitingArena(bool waiting) override;
    void ShowBattleTextOnTheScreen(const std::string& text) override;

    // IAssetManagerHost
    void ShowAssetProblemMessage(const std::string& assetName, std::function<void()> retry) override;
    std::string GetSkinForLevel(int level) override;
    std::string GetText(std::string_view key) override;
    std::string GetTimeWithLetters(int seconds, bool shortForm) override;

    // IBattleLabelText and ILocalizeHost: the labels and banners write their own texts once the windows exist.
    void ApplyText(int /*flag*/) override {}
    void LocalizeBanners(std::string_view /*languageCode*/) override {}
    void LocalizeEverything() override;
    void LocalizeBattleLabels() override {}

    // WalkHost
    glm::vec3 TeamLocalPosition() const override { return m_TeamPosition; }
    glm::quat TeamLocalRotation() const override { return m_TeamRotation; }
    void SetTeamLocalPose(const glm::vec3& position, const glm::quat& rotation) override;
    float LastDeltaTime() const override { return m_LastDeltaTime; }
    void ResetMyMonstersPosition() override;
    void StartAllHeroesWalking(float speed) override;
    void StopAllHeroesFromWalking() override;
    bool AreAllHeroesAtPoint() const override;
    void UpdateRespawns(const glm::vec3& planetCenter, float radius) override;
    Game::Main::EventManager* GetEventManager() const override;

protected:
    virtual void CleanAfterBattleComplete() { SetGameMode(GameMode::TestMode); }
    /// The battle of a hub that runs no profile (the balance harness, the test scene); kept when one exists.
    BattleManager& MakeBattleManager();
    /// The count-down of the mode machine's timed modes.
    void SetModeTimer(float seconds) { m_Timer = seconds; }
    /// The factor of the battle clock over the game clock.
    void SetBattleTimeScale(float scale) { m_TimeScale = scale; }

private:
    IGameScreens& Screens() const;
    static Engine::Routine RemoveEnemyTeamAfterChecks(Engine::Handle<GameManager> hub);
    IHubServices& Services() const;
    void SubscribeForEvents();
    /// The battle's sounds: hits that land and super attacks that start, while the camera watches the game.
    void SubscribeForBattleSounds();
    void SubscribeForAccounts();
    /// The start-up registration or account check; repeated once when the services first turn online.
    void StartUpAccountCall();
    /// Every SYNC_CHECK_PERIOD of game clock: the change journal, once the tutorial is done, a login is stored and
    /// the last sync is older than SYNC_PERIOD (an unconfirmed earlier journal first).
    void SyncCheck(float deltaTime);
    void OnRegistered(const std::shared_ptr<Network::RegistrationServiceResponse>& response);
    void OnSyncDelta(const std::shared_ptr<Network::Orvandel::SyncAccDeltaServiceResponse>& response);
    void OnCodeRedeemed(const std::shared_ptr<Network::Orvandel::RedeemCodeServiceResponse>& response);
    void OnBound(const std::shared_ptr<Network::Orvandel::BindNetworkServiceResponse>& response);
    void OnUnbound(const std::shared_ptr<Network::Orvandel::UnbindNetworkServiceResponse>& response);
    void OnResolve(const std::shared_ptr<Network::Orvandel::ResolveServiceResponse>& response);
    void OnLoadAcc(const std::shared_ptr<Network::Orvandel::LoadAccServiceResponse>& response);
    void OnReloadAcc(const std::shared_ptr<Network::Orvandel::ReloadAccServiceResponse>& response);
    void OnVesknetRegistered(const std::shared_ptr<Network::Vesknet::VesknetRegistrationServiceResponse>& response);
    void OnVesknetAuth(const std::shared_ptr<Network::Vesknet::VesknetAuthServiceResponse>& response);
    /// Writes an account received from the back-end as the save and stores its login and key, then closes the
    /// game. A reply without a usable account, or a save that cannot be written, changes nothing.
    void ContinueWithAccount(const Network::Orvandel::Api::OrvandelInfo& info);
    /// The save data of the profile as a JSON document.
    JsonValue SaveDocument();
    void SubscribeForLeaderboards();
    /// Submits the sum of the grades of every owned monster of grade GradeMinimum or more.
    void UpdateMyMonstersLeaderboard();
    void InstallLists();
    /// The presentation's host, the scene's animation host and the battle's stage and model loader.
    void ConnectPresentation();
    void DisconnectPresentation();
    void UpdateCamera();
    /// The current location of a team, or null without a field.
    TeamRespawnLocation* CurrentRespawn(int team) const;
    /// The field among the hub's children, found once it is there.
    HubField* Field() const;
    void UpdateModes(float timerStep);
    void BattleStep();
    bool TimerRunsOut(float step);
    bool IsReady() const;
    bool IsWalking() const;
    /// The factor of the running multiplier events for a resource kind; 1 without any.
    float MultiplierFor(int resourceType) const;
    void StoryProgress(DungeonLevel& level, bool won, int& newPlanet, int& newDifficulty);

    static GameManager* m_Instance;

    std::unique_ptr<VeskNet::VeskNetEventsManager> m_EventManager;
    // Made on the first lists, gone before the bus it listens to.
    std::unique_ptr<Analytics::AnalyticsEvents> m_Analytics;
    // Made right after the bus, so that its listeners run before the hub's on every shared event.
    std::unique_ptr<Game::Utils::Saves::DeltaSaver> m_DeltaSaver;
    std::unique_ptr<Network::ServicesManager> m_ServicesManager;
    std::unique_ptr<Game::Scripts::Main::SocialManager> m_SocialManager;
    std::unique_ptr<Game::Events::GameEventsManager> m_GameEventsManager;
    std::unique_ptr<Network::Loader> m_Loader;
    std::unique_ptr<ArenaManager> m_ArenaManager;
    // The profile outlives the battle, whose field monsters show its owned monsters.
    std::unique_ptr<PlayerInfo> m_PlayerInfo;
    std::unique_ptr<BattleManager> m_BattleManager;
    std::shared_ptr<ISaveStore> m_Saves;
    Network::LoaderConfig m_LoaderConfig;
    IGameScreens* m_Screens = nullptr;
    IHubServices* m_Services = nullptr;
    WorldController* m_WorldController = nullptr;
    /// The camera slots and battle positions among the hub's children; none in a headless run.
    mutable Engine::Handle<HubField> m_Field;
    std::unique_ptr<IPresentationHost> m_PresentationHost;
    std::unique_ptr<BattleStage> m_Stage;
    std::unique_ptr<IModelLoader> m_ModelLoader;
    Engine::Handle<AnimationsManager> m_Animations;

    GameMode m_GameMode = GameMode::WaitingForActionsFromPlayer;
    float m_Timer = 0.0f;
    bool m_SuperAttackPerformance = false;
    std::vector<MonsterOnTheField*> m_SuperAttackRequests;
    std::array<int, TeamsCount> m_TeamRespawnNum{};
    std::array<int, TeamsCount> m_TeamRespawnCount{1, 1};
    bool m_ChangingCamera = false;
    bool m_AutoUpdateFog = false;
    int m_ActiveCamera = -1;
    float m_ChangeSpeedCamera = 1.0f;
    float m_CameraProgress = 0.0f;
    DungeonLevel* m_LaunchingLevel = nullptr;
    int m_DungeonWave = 0;
    std::int64_t m_PauseTime = 0;
    float m_PauseRealTime = 0.0f;
    bool m_Paused = false;
    bool m_WaitForWindows = false;
    bool m_InitPending = false;
    float m_LastDeltaTime = 0.0f;
    float m_LastRealTime = 0.0f;
    std::array<int, 5> m_ExperienceAfterIdleBattle{};
    int m_LoosesStreak = 0;
    std::array<MyMonster*, 5> m_PracticeArmy{};
    float m_GoodFpsLastTime = 0.0f;
    float m_NextSyncCheck = 10.0f;
    bool m_StartUpCallRefused = false;
    std::string m_LaunchLink;
    bool m_WrongAccReported = false;
    int m_CurrentSpeedValue = 0;
    float m_TimeScale = 1.0f;
    bool m_FastMode = false;
    float m_EventsTime = 0.0f;
    float m_SaveInTime = -1.0f;
    bool m_NoMoreSaves = false;
    bool m_ProfileLoaded = false;
    glm::vec3 m_TeamPosition{0.0f};
    glm::quat m_TeamRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Game
