/*
 * Advances the hub by one engine frame and holds the state machine, camera and speed that the
 * frame drives. Update passes the clock to Frame, which caps the step, runs the timers for events,
 * sync and saving, and then moves the camera and the battle. While super attacks are pending they
 * hold back UpdateModes, so the game mode stands still until they are done. The modes share one
 * countdown, m_Timer, and change through SetGameMode, which also tells the screens and listeners.
 * Camera moves are started by ChangeCamera and finished over later frames by UpdateCamera.
 */
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSettings.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "foundation/time/VeskTime.h"
#include "gamedata/loader/Loader.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gameflow/GameManager.h"
#include "gameflow/HubField.h"
#include "gameflow/IGameScreens.h"
#include "gameflow/IHubServices.h"
#include "planet/world/WorldController.h"
#include "player/PlayerInfo.h"
#include "presentation/camera/CameraTracker.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Game
{

namespace
{
// Upper bound of battle steps in one frame of fast mode, so a battle that does not end cannot hang
// the frame.
constexpr int FAST_MODE_STEPS = 10000;
// Taken off m_Timer per frame in fast mode in place of the real step: a pause of 3 becomes -97 and
// is over at once.
constexpr float FAST_MODE_TIMER_STEP = 100.0f;
} // namespace

void GameManager::Update()
{
    Frame(Engine::Time::DeltaTime(), static_cast<float>(Engine::Time::RealtimeSinceStartup()));
}

// Takes both clocks as arguments and reads neither itself. The order matters: the step is capped
// before the timers below use it, and the camera moves before the battle does.
void GameManager::Frame(float deltaTime, float realTime)
{
    const float realStep = realTime - m_LastRealTime;
    m_LastRealTime = realTime;
    m_LastDeltaTime = deltaTime;
    Services().UpdateChat(deltaTime);

    // Slow frames are judged by the real time they took: with a fixed engine step the game clock alone never
    // exceeds the limit.
    const float limit = GetCurrentSpeed() * DeltaTime;
    // A long frame slows the game down; it does not make it jump. At speed 2 the step is at most
    // twice DeltaTime, however long the frame took.
    m_LastDeltaTime = std::min(m_LastDeltaTime, limit);
    // One percent of slack keeps frames that only just miss the target from counting as slow.
    // m_GoodFpsLastTime moves on good frames only, so the difference below is the length of the
    // unbroken slow stretch, and a single good frame starts it again. Nothing in this method
    // switches high quality back on.
    if (realStep > DeltaTime * 1.01f)
    {
        CameraTracker* rig = CameraTracker::m_Instance.Get();
        if (rig && rig->IsHighQuality() && m_LastRealTime - m_GoodFpsLastTime > LowFPSMaxTime)
            rig->ChangeHighQuality(false);
    }
    else
        m_GoodFpsLastTime = m_LastRealTime;

    if (m_Loader)
        m_Loader->Update();

    if (m_GameEventsManager && m_PlayerInfo)
    {
        m_EventsTime += m_LastDeltaTime;
        if (m_EventsTime > EVENTS_RECALC)
        {
            m_EventsTime = 0.0f;
            m_PlayerInfo->CheckEvents();
        }
    }

    // The sync check counts the engine's own frame time: slow frames do not put it off.
    SyncCheck(deltaTime);

    // Zero or more means a save is pending, and a negative value means none. Writing -1 after the
    // save stops it from repeating each frame.
    if (m_SaveInTime >= 0.0f)
    {
        m_SaveInTime -= m_LastDeltaTime;
        if (m_SaveInTime <= 0.0f)
        {
            SaveProgress();
            m_SaveInTime = -1.0f;
        }
    }

    if (m_BattleManager)
    {
        UpdateCamera();
        const float timerStep = m_FastMode ? FAST_MODE_TIMER_STEP : m_LastDeltaTime * m_TimeScale;
        if (m_SuperAttackPerformance)
        {
            // Until the battle is ready the requests stay queued and UpdateModes is not reached,
            // so the mode timers wait as well.
            if (IsReady())
            {
                // The requested casts start once no monster acts; the machine waits until they are done.
                auto requests = std::move(m_SuperAttackRequests);
                // A moved-from vector has no guaranteed content, so it is emptied explicitly. The
                // loop runs over the local copy because a cast may request another through
                // SuperAttackWasRequested, which appends to the member.
                m_SuperAttackRequests.clear();
                for (MonsterOnTheField* monster : requests)
                    if (monster->IsActivated())
                        monster->CheckForSuperAttackPerformance(m_BattleManager.get());
                // The flag falls only when the casts asked for nothing new and left the battle
                // ready; otherwise the next frame comes back here.
                if (m_SuperAttackRequests.empty() && IsReady())
                    m_SuperAttackPerformance = false;
            }
        }
        else
            UpdateModes(timerStep);
    }

    if (m_PlayerInfo)
        m_PlayerInfo->UpdatePlayerInfo(m_LastDeltaTime);
    Screens().UpdateObject(m_LastDeltaTime);
    if (m_WorldController)
        m_WorldController->Update();
    VeskTime::UpdateTime(m_EventManager.get());
}

void GameManager::LateUpdate()
{
    // After every update of the frame, so that a camera move's pose of this frame is the one measured.
    if (m_AutoUpdateFog)
        UpdateFog();
}

// False without a battle manager, so a mode that waits for readiness does not advance then.
bool GameManager::IsReady() const
{
    return m_BattleManager && m_BattleManager->IsReadyForReset();
}

bool GameManager::IsWalking() const
{
    return m_WorldController && m_WorldController->IsWalking();
}

// Each call takes time off, so it must run at most once per frame. In the mode conditions it
// stands after IsReady(), and the short circuit keeps the countdown from starting before the
// battle is ready.
bool GameManager::TimerRunsOut(float step)
{
    m_Timer -= step;
    return m_Timer <= 0.0f;
}

// Moves the battle by one update, or in fast mode by as many as it takes until an update returns
// false. m_BattleManager is not tested here: Frame calls UpdateModes only when it exists.
void GameManager::BattleStep()
{
    if (!m_FastMode)
    {
        m_BattleManager->UpdateBattleManager(m_TimeScale);
        return;
    }
    for (int i = 0; i < FAST_MODE_STEPS; ++i)
        if (!m_BattleManager->UpdateBattleManager(m_TimeScale))
        {
            Engine::Log::Warning("Ended in frames: {}", i);
            break;
        }
}

// One step of the mode machine. Modes not listed do nothing per frame and are left only by a
// SetGameMode from elsewhere.
void GameManager::UpdateModes(float timerStep)
{
    switch (m_GameMode)
    {
    case GameMode::MyTeamWon_CleaningAfterBattle:
        if (IsReady() && TimerRunsOut(timerStep))
        {
            m_BattleManager->ClearTeam(EnemyTeamNumber);
            m_BattleManager->ResetMatch();
            ShowIdlingHeroes();
        }
        break;
    case GameMode::BossFight:
    case GameMode::TestMode:
        BattleStep();
        break;
    case GameMode::PreparingForBoss:
        if (TimerRunsOut(timerStep))
            SetGameMode(GameMode::BossFight);
        break;
    case GameMode::CleaningAfterBattle:
        if (IsReady() && TimerRunsOut(timerStep))
            CleanAfterBattleComplete();
        break;
    case GameMode::PrepareForTheNextWave:
    case GameMode::WalkingToDungeon:
        // IsWalking() stands last, so the countdown goes on during the walk. The wave starts when
        // both are over, whichever takes longer.
        if (IsReady() && TimerRunsOut(timerStep) && !IsWalking())
            StartTheNextWave();
        break;
    // A one-frame mode: it clears the enemies, revives the team, starts the camera and the walk,
    // and moves on, so none of this is repeated in the next frame.
    case GameMode::PrepareForDungeon:
        if (IsReady())
        {
            m_BattleManager->ClearTeam(EnemyTeamNumber);
            m_BattleManager->ReviveTeam(MyTeamNumber);
            ChangeCamera(WalkingCamera, false);
            if (m_WorldController)
                m_WorldController->StartWalking();
            SetGameMode(GameMode::WalkingToDungeon);
        }
        break;
    case GameMode::PrepareForArena:
        if (IsReady())
        {
            m_BattleManager->ClearTeam(EnemyTeamNumber);
            m_BattleManager->ReviveTeam(MyTeamNumber);
            // Listeners hear of the waiting mode before the enemy team is made, so they cannot
            // count on finding it there.
            SetGameMode(GameMode::WaitingForArenaBattle);
            MakeRandomEnemy();
            MatchIsAboutToStart();
        }
        break;
    case GameMode::WaitingForArenaBattle:
        if (TimerRunsOut(timerStep))
        {
            SetGameMode(GameMode::ArenaBattle);
            // Waiting for the arena does not count as fighting, so a speed chosen with ChangeSpeed
            // during the wait was only stored. It takes effect here.
            ApplySpeed();
        }
        break;
    case GameMode::ArenaBattle:
        // The match clock is ignored in fast mode, where the battle runs until its own updates end
        // it.
        if (!m_FastMode && m_BattleManager->GetMatchTimeLeft() <= 0)
            MatchIsOver(EnemyTeamNumber, false);
        else
            BattleStep();
        break;
    default:
        break;
    }
}

// Setting the current mode again is ignored and raises no event. The mode is stored first because
// IsFighting() below reads it. The tutorial gets gesture input too, although it does not count as
// fighting.
void GameManager::SetGameMode(GameMode mode)
{
    if (m_GameMode == mode)
        return;
    m_GameMode = mode;
    Screens().SetGestureInput(IsFighting() || mode == GameMode::Tutorial);
    if (m_EventManager)
        m_EventManager->OnGameModeChange(mode);
}

// Decides gesture input and whether a new speed applies at once. It differs from IsFightingBoss:
// the pause before the next wave belongs to the boss fight but is not fighting, while practice,
// test and arena are fighting without a boss.
bool GameManager::IsFighting() const
{
    switch (m_GameMode)
    {
    case GameMode::Practice:
    case GameMode::PreparingForBoss:
    case GameMode::TalkingAtBoss:
    case GameMode::BossFight:
    case GameMode::TestMode:
    case GameMode::ArenaBattle:
        return true;
    default:
        return false;
    }
}

bool GameManager::IsFightingBoss() const
{
    return m_GameMode == GameMode::PreparingForBoss || m_GameMode == GameMode::TalkingAtBoss ||
           m_GameMode == GameMode::BossFight || m_GameMode == GameMode::PrepareForTheNextWave;
}

bool GameManager::CanGiveUp() const
{
    return m_GameMode == GameMode::BossFight || m_GameMode == GameMode::ArenaBattle;
}

// Camera: the rig's holder hangs on one of the field's slots and eases onto it; without a field or a rig the
// slots are numbers and a transition is a short blend the frame advances.

namespace
{

Engine::Transform* CameraHolder()
{
    return CameraTracker::CameraRig();
}

// True when the holder is close enough to its slot to be snapped onto it. The limits are on
// squared lengths, so 0.1 means about 0.32 in distance and in degrees.
bool IsSettled(const Engine::Transform& holder)
{
    const glm::vec3 p = holder.LocalPosition();
    const glm::vec3 e = Engine::EulerAngles(holder.LocalRotation());
    // Angles just below a full turn are small turns the other way: 359.8 becomes 0.2, whose square
    // of 0.04 passes. The sign is lost, which does not matter as only squares are used.
    const auto wrapped = [](float a) { return a > 180.0f ? 360.0f - a : a; };
    const glm::vec3 w(wrapped(e.x), wrapped(e.y), wrapped(e.z));
    return glm::dot(p, p) < 0.1f && glm::dot(w, w) < 0.1f;
}

} // namespace

// Selects a slot and either jumps to it or starts a move that UpdateCamera finishes. Asking for
// the active slot does nothing, even in the middle of a move. A bad number is refused before any
// state changes.
void GameManager::ChangeCamera(int cameraNum, bool instantly)
{
    if (cameraNum == m_ActiveCamera)
        return;
    const HubField* field = Field();
    const int slots = field ? static_cast<int>(field->m_Cameras.size()) : CAMERA_SLOTS;
    if (cameraNum < 0 || cameraNum >= slots)
    {
        Engine::Log::Error("Bad Camera: {} > {}", cameraNum, slots);
        return;
    }
    m_ActiveCamera = cameraNum;
    m_CameraProgress = instantly ? 1.0f : 0.0f;
    m_ChangingCamera = !instantly;
    m_ChangeSpeedCamera = DefaultChangeCameraSpeed;
    // The slot number and progress are already set, so without a holder or a slot node the move
    // still runs as a plain blend in UpdateCamera.
    Engine::Transform* holder = CameraHolder();
    Engine::Node* slot = field ? field->Camera(cameraNum) : nullptr;
    if (!holder || !slot)
        return;
    // After this the slot is the origin of the holder's local pose, so arriving means local
    // position zero and no rotation.
    holder->GetNode().SetParent(slot, true);
    if (instantly)
    {
        holder->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        UpdateFog();
    }
}

// Keeps the fog at a fixed depth behind the team wherever the camera stands. With a distance of
// 12, m_FogMin 5 and m_FogMax 40, it starts at 17 and ends at 52.
void GameManager::UpdateFog()
{
    const HubField* field = Field();
    Engine::Node* camera = CameraTracker::m_RealCameraTrm.Get();
    Engine::Node* team = GetTeamTransform(MyTeamNumber);
    if (!field || !camera || !team)
        return;
    const float distance = glm::length(camera->GetTransform().Position() - team->GetTransform().Position());
    auto& settings = Engine::RenderSettings::Get();
    settings.fogStart = distance + field->m_FogMin;
    settings.fogEnd = distance + field->m_FogMax;
}

// Measures once in both cases, so switching off leaves the fog fitted to the current pose.
void GameManager::SetAutoUpdateFog(bool active)
{
    m_AutoUpdateFog = active;
    UpdateFog();
}

// Slot -1 equals no real slot, so the next ChangeCamera to any valid slot, including the one just
// left, is carried out.
void GameManager::DetachCamera()
{
    m_ActiveCamera = -1;
    m_ChangingCamera = false;
    if (Engine::Transform* holder = CameraHolder(); holder && Field())
        holder->GetNode().SetParent(nullptr, true);
}

void GameManager::UpdateCamera()
{
    if (!m_ChangingCamera)
        return;
    // The share of the remaining way covered this frame, capped at 1 so the blend cannot
    // overshoot. The speed grows with it: a step of 0.02 at speed 2 gives 0.04 and raises the
    // speed to 2.02.
    const float t = std::min(1.0f, m_LastDeltaTime * m_ChangeSpeedCamera);
    m_ChangeSpeedCamera += t * 0.5f;
    Engine::Transform* holder = CameraHolder();
    // Nothing to move in the scene, so only the progress number advances, and the move ends when
    // it reaches 1.
    if (!holder || !Field() || holder->GetNode().Parent() == nullptr)
    {
        m_CameraProgress = std::min(1.0f, m_CameraProgress + t);
        if (m_CameraProgress >= 1.0f)
        {
            m_ChangingCamera = false;
            m_ChangeSpeedCamera = DefaultChangeCameraSpeed;
        }
        return;
    }
    holder->SetLocalPositionAndRotation(glm::mix(holder->LocalPosition(), glm::vec3(0.0f), t),
                                        glm::slerp(holder->LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), t));
    // Covering a share of the rest each frame gets ever closer without quite arriving, so the last
    // bit is snapped and the move closed.
    if (IsSettled(*holder))
    {
        m_ChangingCamera = false;
        m_ChangeSpeedCamera = DefaultChangeCameraSpeed;
        m_CameraProgress = 1.0f;
        holder->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    UpdateFog();
}

void GameManager::SetDefaultCameraAndLaunchPoint()
{
    ChangeSpawnLocations(MyTeamNumber, 0);
    ChangeSpawnLocations(EnemyTeamNumber, 0);
    ChangeCamera(IdleCamera, false);
}

void GameManager::ChangeCameraForWorld(int cameraNum, bool instantly)
{
    ChangeCamera(cameraNum, instantly);
    // Has to come after ChangeCamera, which sets the default speed when it starts a move.
    m_ChangeSpeedCamera = 0.5f;
}

// Pass-throughs to the battle

const std::vector<MonsterOnTheField*>& GameManager::GetMyTeamMonsters() const
{
    // The method returns a reference, so the empty list must outlive the call; a local one would
    // dangle.
    static const std::vector<MonsterOnTheField*> none;
    return m_BattleManager ? m_BattleManager->GetMyTeamMonsters() : none;
}

const std::vector<MonsterOnTheField*>& GameManager::GetMyEnemyTeamMonsters() const
{
    static const std::vector<MonsterOnTheField*> none;
    return m_BattleManager ? m_BattleManager->GetMyEnemyTeamMonsters() : none;
}

MonsterOnTheField* GameManager::GetMonsterOnTheField(const MyMonster* monster) const
{
    return m_BattleManager ? m_BattleManager->GetMonsterOnTheField(monster) : nullptr;
}

void GameManager::HideHPBars(bool hide)
{
    if (m_BattleManager)
        m_BattleManager->HideAllHPBars(hide);
}

// Speed and automatic play

float GameManager::ChangeSpeed()
{
    // Steps through the speeds in a circle: with three values, index 2 goes back to 0. The index
    // is saved, not the speed, so reordering SpeedValues changes what a stored choice means.
    m_CurrentSpeedValue = (m_CurrentSpeedValue + 1) % static_cast<int>(SpeedValues.size());
    if (IsFighting())
        ApplySpeed();
    Utils::PlayerPrefsHelper::SetPlaySpeed(m_CurrentSpeedValue);
    return GetCurrentSpeed();
}

void GameManager::ApplySpeed()
{
    // Behind another page the game goes on at its plain pace.
    SetTimeScale(CameraTracker::IsMainWindowVisible() ? GetCurrentSpeed() : 1.0f);
}

// Sets the engine's clock only. The m_TimeScale member, which scales the mode timers and the
// battle updates, is not changed here.
void GameManager::SetTimeScale(float scale)
{
    Engine::Time::SetTimeScale(scale);
}

// Without a battle nothing is toggled, and the text and the result both say off.
bool GameManager::ChangeAutoPlay()
{
    const bool on = m_BattleManager && m_BattleManager->ChangeAutoPlay();
    Screens().ShowBattleTextOnTheScreen(LocalizeHelper::LocalizeString("AutoPlay") + ": " +
                                        LocalizeHelper::LocalizeString(on ? "On" : "Off"));
    return on;
}

bool GameManager::IsAutoPlay() const
{
    return m_BattleManager && m_BattleManager->IsAutoPlay();
}

void GameManager::ResetMatch()
{
    if (!m_BattleManager)
        return;
    m_BattleManager->PrepareForReset(false);
    m_BattleManager->ResetMatch();
}

void GameManager::SetAutoBattle(bool on)
{
    if (m_BattleManager)
        m_BattleManager->SetAutoBattle(on);
}

void GameManager::SetAutoBattle2(bool on)
{
    if (m_BattleManager)
        m_BattleManager->SetAutoBattle2(on);
}

// Queues a cast and makes Frame hold the mode machine until it is done. The plain pointer is kept
// until a later frame, so the monster must still exist then.
void GameManager::SuperAttackWasRequested(MonsterOnTheField& monster)
{
    m_SuperAttackPerformance = true;
    m_SuperAttackRequests.push_back(&monster);
}

void GameManager::ChangeMonster(int team, int slot, MyMonster* monster)
{
    ChangeMonsterChecked(team, slot, monster);
}

// The test relies on the order of the GameMode values: those after Tutorial refuse the change, so
// the place where a new mode is inserted decides whether monsters can be swapped in it.
// GAME_MODE_NAMES is indexed by the same values and must stay in step.
bool GameManager::ChangeMonsterChecked(int team, int slot, MyMonster* monster)
{
    if (static_cast<int>(m_GameMode) > static_cast<int>(GameMode::Tutorial))
    {
        Engine::Log::Error("Can't replace Monster now: {}", GAME_MODE_NAMES[static_cast<int>(m_GameMode)]);
        return false;
    }
    if (m_BattleManager)
        m_BattleManager->ChangeMonster(team, slot, monster);
    // Means that the mode allowed the change; it is also returned when there is no battle manager
    // to carry it out.
    return true;
}

} // namespace Game
