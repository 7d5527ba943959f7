/*
 * Drives the world camera: animated moves on a target, half-turns, zoom and shake offsets, and the
 * hand-over of the camera to screens. Awake builds the chain of holder, scaler, mover and camera,
 * and each kind of motion works on its own node. A move hangs the scaler below the target and lets
 * the mover's animator play; its stop hangs the scaler back on the holder, and a routine resets
 * the poses later. LateUpdate plays the offsets. The routines outlive the call that starts them,
 * so they hold a handle to the rig and test it after a wait before they use it.
 */
#include "presentation/camera/CameraTracker.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "presentation/camera/CameraAnimator.h"
#include "presentation/camera/CameraClips.h"
#include "presentation/host/PresentationHost.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

ORV_REGISTER_COMPONENT(CameraTracker);

namespace
{

Engine::Transform* TransformOf(const Engine::Handle<Engine::Node>& node)
{
    return node ? &node->GetTransform() : nullptr;
}

const int KEY_ANIMATION = Engine::Animator::StringToHash("Animation");
constexpr int ANIMATION_ID_WRAP = 99999;

void Identity(Engine::Transform& transform)
{
    transform.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void IdentityWithScale(Engine::Transform& transform)
{
    Identity(transform);
    transform.SetLocalScale(glm::vec3(1.0f));
}

} // namespace

Engine::Transform* CameraTracker::RealCamera()
{
    return TransformOf(m_RealCameraTrm);
}

Engine::Transform* CameraTracker::CameraRig()
{
    return TransformOf(m_CameraTrm);
}

Engine::Transform* CameraTracker::m_TransformForSun()
{
    return s_TransformForSun ? TransformOf(s_TransformForSun) : RealCamera();
}

void CameraTracker::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Ref("m_CameraForScreens", m_CameraForScreens);
    visitor.Ref("m_PlanetView", m_PlanetView);
    visitor.Value("m_InitialShakePower", m_InitialShakePower);
}

void CameraTracker::Awake()
{
    m_Instance = this;
    m_Camera = GetComponent<Engine::Camera>();
    Engine::Transform& camera = GetTransform();

    Engine::Node* holder = Engine::Node::Create("CameraHolder", camera.GetNode().Parent());
    // The holder takes over the camera's parent and local pose before the camera moves below the
    // mover, so the camera with its identity pose still stands where the scene put it.
    holder->GetTransform().SetLocalPositionAndRotation(camera.LocalPosition(), camera.LocalRotation());
    m_CameraTrm = holder;
    Engine::Node* scaler = Engine::Node::Create("CameraScaler", holder);
    Engine::Node* mover = Engine::Node::Create("CameraMover", scaler);
    m_ScalerTransform = &scaler->GetTransform();
    m_MoveTransform = &mover->GetTransform();
    m_ShakeTransform = &camera;
    camera.GetNode().SetParent(mover, false);
    Identity(camera);

    Engine::Animator* animator = mover->AddComponent<Engine::Animator>();
    animator->SetController(CameraClips::GetCameraController());
    animator->SetEnabled(false);
    m_Animator = animator;
    mover->AddComponent<CameraAnimator>();

    m_RealCameraTrm = &camera.GetNode();
    // Camera moves come from the stored setting, which is on by default; the toggle changes and stores it.
    m_AnimateCamera = Game::Utils::PlayerPrefsHelper::GetAnimations();
    m_IsHighQuality = Game::Utils::PlayerPrefsHelper::GetHighQuality();
}

void CameraTracker::OnDestroy()
{
    // A rig that another one has replaced as m_Instance must not clear the newer one's entry or
    // touch the speed.
    if (m_Instance.Get() == this)
    {
        if (m_SlowMotionOfMove)
            PresentationHost::Get().ApplySpeed();
        m_Instance.Reset();
    }
}

bool CameraTracker::IsWatchingForTheGame()
{
    CameraTracker* rig = m_Instance.Get();
    return rig && rig->m_CameraWatchingTheGame && rig->m_MainWindowVisible;
}

void CameraTracker::SetMainWindowVisible(bool visible)
{
    CameraTracker* rig = m_Instance.Get();
    if (!rig)
        return;
    rig->m_MainWindowVisible = visible;
    // Showing the window outside a fight leaves the speed as it is; hiding it applies the speed in
    // either case.
    if (!visible || PresentationHost::Get().IsFighting())
        PresentationHost::Get().ApplySpeed();
}

bool CameraTracker::IsMainWindowVisible()
{
    CameraTracker* rig = m_Instance.Get();
    return !rig || rig->m_MainWindowVisible;
}

bool CameraTracker::AreAnyAnimations()
{
    CameraTracker* rig = m_Instance.Get();
    return rig && rig->m_MoveCameraAnimation != CameraAnimation::None;
}

bool CameraTracker::CanAnimateCamera()
{
    CameraTracker* rig = m_Instance.Get();
    return rig && rig->m_AnimateCamera;
}

void CameraTracker::ChangeCameraAnimation(bool animate)
{
    CameraTracker* rig = m_Instance.Get();
    if (!rig || rig->m_AnimateCamera == animate)
        return;
    rig->m_AnimateCamera = animate;
    Game::Utils::PlayerPrefsHelper::SetAnimations(animate);
}

void CameraTracker::ChangePlanetViewParent(bool toCamera)
{
    CameraTracker* rig = m_Instance.Get();
    if (!rig || !rig->m_PlanetView)
        return;
    Engine::Node* view = rig->m_PlanetView.Get();
    if (toCamera)
    {
        view->SetParent(&rig->GetNode(), false);
        Identity(view->GetTransform());
    }
    else
        view->SetParent(nullptr, true);
}

void CameraTracker::ChangePlanetViewState(bool visible)
{
    CameraTracker* rig = m_Instance.Get();
    if (rig && rig->m_PlanetView)
        rig->m_PlanetView->SetActive(visible);
}

void CameraTracker::RenderToTexture()
{
    CameraTracker* rig = m_Instance.Get();
    if (!rig)
        return;
    if (m_Camera)
        m_Camera->SetEnabled(false);
    if (rig->m_CameraForScreens)
        rig->m_CameraForScreens->SetActive(true);
}

void CameraTracker::StopRenderingToTexture()
{
    CameraTracker* rig = m_Instance.Get();
    if (!rig)
        return;
    if (m_Camera)
        m_Camera->SetEnabled(true);
    if (rig->m_CameraForScreens)
        rig->m_CameraForScreens->SetActive(false);
}

void CameraTracker::PrepareForHorizontalMode(float referenceAspect)
{
    if (!m_Camera || Engine::Screen::Width() <= 0)
        return;
    // Share of the width left free on each side. At 1920 x 1080 a reference aspect of 0.5625 gives
    // 0.1875 * 0.5625 = 0.105 and a viewport 0.789 wide; 16:9 gives 0.333, which the cap cuts to
    // 0.332, so at least 0.336 of the width remains.
    const float margin = std::min(0.332f, referenceAspect / 3.0f * static_cast<float>(Engine::Screen::Height()) /
                                              static_cast<float>(Engine::Screen::Width()));
    m_Camera->SetViewport({margin, 0.0f, 1.0f - 2.0f * margin, 1.0f});
}

void CameraTracker::PrepareForVerticalMode()
{
    if (m_Camera)
        m_Camera->SetViewport({0.0f, 0.0f, 1.0f, 1.0f});
}

// Relies on the move values being contiguous, 1 to 6, each with a state in the controller.
// AnimatorEnd and the later values have no clip.
bool CameraTracker::IsMoveClip(CameraAnimation animation)
{
    const int value = static_cast<int>(animation);
    return value >= static_cast<int>(CameraAnimation::MoveBehind) &&
           value <= static_cast<int>(CameraAnimation::HeroShowoff50);
}

// The scaler slot counts too, because a half-turn writes to the same node that a new move hangs on
// its target.
bool CameraTracker::CanStartNewAnimation() const
{
    return m_AnimateCamera && m_ScaleCameraAnimation == CameraAnimation::None && m_CameraWatchingTheGame &&
           m_MainWindowVisible && m_MoveCameraAnimation == CameraAnimation::None;
}

// Sets the parameter at the end of the frame in which PlayAnimation enabled the animator. The slot
// is compared again because the move may have been stopped or replaced during the wait; its number
// would otherwise reach the animator too late.
Engine::Routine CameraTracker::SetAnimationAfterFrame(Engine::Handle<CameraTracker> rig, int animation)
{
    co_await Engine::EndOfFrame();
    if (rig && rig->m_Animator && rig->m_MoveCameraAnimation == static_cast<CameraAnimation>(animation))
        rig->m_Animator->SetInteger(KEY_ANIMATION, animation);
}

// Takes the move slot even when the animation has no clip or the target is null. No node moves
// then, but the slot stays taken until StopAnimation gets the returned id or StopAllAnimations
// runs.
int CameraTracker::PlayAnimation(Engine::Transform* target, CameraAnimation animation)
{
    if (!CanStartNewAnimation())
        return 0;
    m_Time = 0.0f;
    m_MoveCameraAnimation = animation;
    if (IsMoveClip(animation) && target)
    {
        m_ScalerTransform->GetNode().SetParent(&target->GetNode(), false);
        Identity(*m_ScalerTransform);
        if (m_Animator)
            m_Animator->SetEnabled(true);
        PresentationHost::Get().SetAutoUpdateFog(true);
        RoutineHost::Start(SetAnimationAfterFrame(this, static_cast<int>(animation)));
    }
    // Stays within 1 to 99999 and so never gives 0, the sign of a refused start: 0 becomes 2,
    // 99998 becomes 1, and the -1 left by StopAllAnimations becomes 1.
    m_AnimationId = (m_AnimationId + 1) % ANIMATION_ID_WRAP + 1;
    return m_AnimationId;
}

void CameraTracker::ResetMoverAndScaler()
{
    IdentityWithScale(*m_ScalerTransform);
    IdentityWithScale(*m_MoveTransform);
}

Engine::Routine CameraTracker::ReturnAfter(Engine::Handle<CameraTracker> rig, float delay)
{
    if (delay < 0.0f)
        co_await Engine::NextFrame();
    else
        co_await Engine::WaitSeconds(delay);
    // A newer move has taken the rig meanwhile: its pose is not ours to reset.
    if (!rig || rig->m_MoveCameraAnimation != CameraAnimation::None)
        co_return;
    rig->ResetMoverAndScaler();
    // The automatic fog updates ended in StopAnimation, so the jump back to the holder needs one
    // of its own.
    PresentationHost::Get().UpdateFog();
}

void CameraTracker::StopAnimation(int animId, float delay)
{
    // The id of an earlier move does nothing, so a late caller cannot end the move that followed.
    if (animId != m_AnimationId)
        return;
    if (IsMoveClip(m_MoveCameraAnimation))
    {
        if (m_Animator)
        {
            m_Animator->SetInteger(KEY_ANIMATION, 0);
            m_Animator->SetEnabled(false);
        }
        // Passes true, unlike StopAllAnimations, so the camera holds its last view until
        // ReturnAfter resets the pose.
        m_ScalerTransform->GetNode().SetParent(m_CameraTrm.Get(), true);
        PresentationHost::Get().SetAutoUpdateFog(false);
        // The routine reads the move slot only after its wait, when the assignment below has
        // emptied it; a slot filled by then belongs to a new move.
        RoutineHost::Start(ReturnAfter(this, delay));
    }
    m_MoveCameraAnimation = CameraAnimation::None;
    // The slow motion that this move's clip began ends with the move, also when its clip never reached the
    // event that would have ended it.
    if (m_SlowMotionOfMove)
    {
        m_SlowMotionOfMove = false;
        PresentationHost::Get().ApplySpeed();
    }
}

// Drops the move without a delay: pose, slot and speed are reset here. The id -1 matches none that
// PlayAnimation returns, so a StopAnimation call still to come has no effect. The scaler slot is
// not touched and empties when ScalerTurn ends.
void CameraTracker::StopAllAnimations()
{
    if (m_Animator)
    {
        m_Animator->SetInteger(KEY_ANIMATION, 0);
        m_Animator->SetEnabled(false);
    }
    m_ScalerTransform->GetNode().SetParent(m_CameraTrm.Get(), false);
    ResetMoverAndScaler();
    m_MoveCameraAnimation = CameraAnimation::None;
    m_AnimationId = -1;
    m_SlowMotionOfMove = false;
    PresentationHost::Get().ApplySpeed();
}

// Turns the scaler by 180 degrees about y over the duration, less the 0.02 seconds waited first.
// For 1 second the span is 0.98, and at t = 0.49 the angle is 90. A duration of 0.02 or less skips
// the loop, and with it the division by span, and goes straight to the end pose.
Engine::Routine CameraTracker::ScalerTurn(Engine::Handle<CameraTracker> rig, float duration)
{
    co_await Engine::WaitSeconds(0.02f);
    const float span = duration - 0.02f;
    float t = 0.0f;
    PresentationHost::Get().SetAutoUpdateFog(true);
    while (rig && t < span)
    {
        t += PresentationHost::Get().LastDeltaTime();
        rig->m_ScalerTransform->SetLocalEulerAngles(glm::vec3(0.0f, 180.0f, 0.0f) * std::min(1.0f, t / span));
        co_await Engine::EndOfFrame();
    }
    if (!rig)
        co_return;
    const bool moving = rig->m_MoveCameraAnimation != CameraAnimation::None;
    // While a move still plays, the rest of its keys are seen from the turned side; without one
    // the scaler goes back to its rest pose.
    rig->m_ScalerTransform->SetLocalEulerAngles(moving ? glm::vec3(0.0f, 180.0f, 0.0f) : glm::vec3(0.0f));
    rig->m_ScaleCameraAnimation = CameraAnimation::None;
    PresentationHost::Get().SetAutoUpdateFog(false);
}

// The animation value only marks the slot; the turn is the same for each value. A call during a
// turn is dropped, not queued.
void CameraTracker::PlayScalerAnimation(CameraAnimation animation, float duration)
{
    if (m_ScaleCameraAnimation != CameraAnimation::None || !IsWatchingForTheGame())
        return;
    m_ScaleCameraAnimation = animation;
    RoutineHost::Start(ScalerTurn(this, duration));
}

void CameraTracker::PlayAnimation(Engine::Node* monsterSlot, Engine::Node* /*target*/, CameraAnimation animation)
{
    if (!IsWatchingForTheGame())
        return;
    if (animation == CameraAnimation::Zoom)
    {
        const glm::vec3 toSlot =
            monsterSlot ? monsterSlot->GetTransform().Position() - m_ShakeTransform->Position() : glm::vec3(0.0f);
        // With w = 0 the vector is turned into the camera's axes without its position. Its length
        // is kept, so ZoomDistance acts as a fraction: a slot 10 units away gives a peak offset of
        // 1 unit.
        m_ZoomDirection = glm::vec3(m_ShakeTransform->WorldToLocal() * glm::vec4(toSlot, 0.0f));
    }
    else if (animation == CameraAnimation::Shake)
    {
        const double now = PresentationHost::Get().LastRealTime();
        // Within the cooldown the call returns before the slot is written, so a running effect
        // goes on. PlayShakeAnimation does not check this limit but stamps the same time, which
        // holds off the next hit shake.
        if (now - m_LastShakeTime <= ShakeAnimationCD)
            return;
        m_ShakePower = m_InitialShakePower;
        m_ShakeScaler = 0.85f;
        m_LastShakeTime = now;
    }
    m_Time = 0.0f;
    m_ShakeCameraAnimation = animation;
}

void CameraTracker::PlayShakeAnimation(float power, float scaler)
{
    if (!IsWatchingForTheGame())
        return;
    m_ShakeCameraAnimation = CameraAnimation::Shake;
    m_ShakePower = m_InitialShakePower * power;
    m_LastShakeTime = PresentationHost::Get().LastRealTime();
    // The cap keeps the power shrinking; with a factor of 1 or more it would never fall to the
    // 0.01 at which LateUpdate ends the shake.
    m_ShakeScaler = std::min(0.99f, scaler);
    m_Time = 0.0f;
}

void CameraTracker::PlayShakeAnimationForChangingWorlds()
{
    CameraTracker* rig = m_Instance.Get();
    if (!rig)
        return;
    rig->PlayAnimation(nullptr, nullptr, CameraAnimation::ShakeWorlds);
    // PlayAnimation sets no strength for ShakeWorlds, so factor and power follow here. With an
    // initial power of 1 the shake starts at 0.5 and ends after about 390 frames.
    rig->m_ShakeScaler = 0.99f;
    rig->m_ShakePower = rig->m_InitialShakePower * 0.5f;
}

void CameraTracker::StopShakeAnimationForChangingWorlds()
{
    CameraTracker* rig = m_Instance.Get();
    if (!rig)
        return;
    // LateUpdate does nothing while the slot is empty, so the offset has to be cleared here.
    rig->m_ShakeTransform->SetLocalPosition(glm::vec3(0.0f));
    rig->m_ShakeCameraAnimation = CameraAnimation::None;
}

void CameraTracker::LateUpdate()
{
    if (m_ShakeCameraAnimation == CameraAnimation::None)
        return;
    m_Time += Engine::Time::DeltaTime();
    switch (m_ShakeCameraAnimation)
    {
    case CameraAnimation::Zoom:
        // Half a sine, out and back: the offset peaks at 0.2 seconds and is back at zero at 0.4.
        if (m_Time < ZoomDuration)
            m_ShakeTransform->SetLocalPosition(m_ZoomDirection *
                                               (std::sin(glm::pi<float>() * m_Time / ZoomDuration) * ZoomDistance));
        else
        {
            m_ShakeTransform->SetLocalPosition(glm::vec3(0.0f));
            m_ShakeCameraAnimation = CameraAnimation::None;
        }
        break;
    case CameraAnimation::Shake:
        // The factor applies once a frame, not per second: from power 1 at 0.85 the 29th frame
        // falls below 0.01 and ends the shake.
        m_ShakePower *= m_ShakeScaler;
        if (m_ShakePower > 0.01f)
            m_ShakeTransform->SetLocalPosition(glm::vec3(1.0f, 0.0f, 0.0f) * std::sin(m_Time * 25.0f) * m_ShakePower);
        else
        {
            m_ShakeTransform->SetLocalPosition(glm::vec3(0.0f));
            m_ShakeCameraAnimation = CameraAnimation::None;
        }
        break;
    case CameraAnimation::ShakeWorlds:
        m_ShakePower *= m_ShakeScaler;
        if (m_ShakePower > 0.01f)
        {
            const float r1 = Engine::Random::Value();
            const float r2 = Engine::Random::Value();
            const float r3 = Engine::Random::Value();
            const float r4 = Engine::Random::Value();
            // r1 = 1 and r2 = 1 give 2 * sin(0.5) = 0.96 times the power, r2 = 0.5 gives none and
            // a smaller r2 a negative offset, so the camera jitters to both sides of zero.
            m_ShakeTransform->SetLocalPosition(glm::vec3((r1 + 1.0f) * std::sin(r2 - 0.5f) * m_ShakePower,
                                                         (r3 + 1.0f) * std::sin(r4 - 0.5f) * m_ShakePower, 0.0f));
        }
        else
        {
            m_ShakeTransform->SetLocalPosition(glm::vec3(0.0f));
            m_ShakeCameraAnimation = CameraAnimation::None;
        }
        break;
    default:
        break;
    }
}

// The cleared flag keeps new moves, turns and offsets from starting while a screen holds the
// camera. With a null transform the camera stays where it hangs, but the game counts as unwatched
// until ReturnCamera.
void CameraTracker::TakeCameraForGUI(Engine::Transform* transform)
{
    m_CameraWatchingTheGame = false;
    if (transform)
    {
        m_ShakeTransform->GetNode().SetParent(&transform->GetNode(), false);
        Identity(*m_ShakeTransform);
    }
    StopAllAnimations();
}

void CameraTracker::TakeCameraForActivation()
{
    TakeCameraForGUI(CameraRig());
}

void CameraTracker::ReturnCamera()
{
    m_CameraWatchingTheGame = true;
    m_ShakeTransform->GetNode().SetParent(&m_MoveTransform->GetNode(), false);
    // Zero is the rest position that the offsets start from and return to.
    Identity(*m_ShakeTransform);
}

// While the main window is hidden the asked speed is ignored and time runs at 1.
void CameraTracker::TryToSetSpeed(float speed)
{
    Engine::Time::SetTimeScale(m_MainWindowVisible ? speed : 1.0f);
}

void CameraTracker::ChangeHighQuality(bool high)
{
    if (high == m_IsHighQuality)
        return;
    m_IsHighQuality = high;
    Game::Utils::PlayerPrefsHelper::SetHighQuality(high);
}
