#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "presentation/camera/CameraAnimation.h"

#include <glm/vec3.hpp>

namespace Engine
{
class Animator;
class Camera;
class Transform;
} // namespace Engine

/// The world camera rig: the camera hangs below three nested nodes, so that the hub's easing onto a camera slot
/// (holder), the show-off half-turns (scaler), the animated moves (mover) and the zoom and shake offsets (the
/// camera itself) compose without disturbing each other. One rig per scene, reached through m_Instance.
///
/// Three slots run independently: one move, one scaler half-turn and one offset effect. A new move needs the
/// move and scaler slots empty; offsets replace each other.
class CameraTracker : public Engine::Component
{
public:
    using CameraAnimation = ::CameraAnimation;

    static inline Engine::Handle<Engine::Node> m_RealCameraTrm;
    static inline Engine::Handle<Engine::Node> m_CameraTrm;
    static inline Engine::Handle<CameraTracker> m_Instance;
    static inline Engine::Handle<Engine::Camera> m_Camera;

    /// The real camera's transform, or null while there is none.
    static Engine::Transform* RealCamera();
    /// The rig's transform, or null while there is none.
    static Engine::Transform* CameraRig();
    /// The transform set as the sun's reference, or the real camera's when none is set (null without either).
    static Engine::Transform* m_TransformForSun();
    static void SetTransformForSun(Engine::Node* node) { s_TransformForSun = node; }

    static constexpr float ShakeAnimationCD = 3.0f;
    static constexpr float ZoomDistance = 0.1f;
    static constexpr float ZoomDuration = 0.4f;

    // Scene-supplied
    Engine::Handle<Engine::Node> m_CameraForScreens;
    Engine::Handle<Engine::Node> m_PlanetView;
    float m_InitialShakePower = 1.0f;

    // Class-level operations: they act on m_Instance and do nothing without one.
    /// The camera watches the game: no screen took it and the main window's game page shows.
    static bool IsWatchingForTheGame();
    static void SetMainWindowVisible(bool visible);
    /// The main window's game page shows (true without a rig): the game speed applies only then.
    static bool IsMainWindowVisible();
    /// A move plays: the battle takes no step meanwhile.
    static bool AreAnyAnimations();
    static bool CanAnimateCamera();
    /// The settings toggle: stores the choice when it changes.
    static void ChangeCameraAnimation(bool animate);
    static void ChangePlanetViewParent(bool toCamera);
    static void ChangePlanetViewState(bool visible);
    static void RenderToTexture();
    static void StopRenderingToTexture();
    /// referenceAspect: the window manager's reference aspect for its current mode.
    static void PrepareForHorizontalMode(float referenceAspect);
    static void PrepareForVerticalMode();
    static void PlayShakeAnimationForChangingWorlds();
    static void StopShakeAnimationForChangingWorlds();

    // Moves
    bool CanStartNewAnimation() const;
    /// Starts a move on the target; the id to stop it with, or 0 when none can start.
    int PlayAnimation(Engine::Transform* target, CameraAnimation animation);
    /// Ends the move with that id; the camera returns to the holder after delay seconds (below 0: next frame).
    void StopAnimation(int animId, float delay);
    void StopAllAnimations();
    void PlayScalerAnimation(CameraAnimation animation, float duration);
    bool IsAnyScalerAnimation() const { return m_ScaleCameraAnimation != CameraAnimation::None; }

    // Offsets
    /// Zoom towards the monster's slot, or a hit shake (at most one per ShakeAnimationCD of real time).
    void PlayAnimation(Engine::Node* monsterSlot, Engine::Node* target, CameraAnimation animation);
    void PlayShakeAnimation(float power, float scaler);
    void ShakeAnimationEnded() { m_ShakeCameraAnimation = CameraAnimation::None; }

    // Screens
    void TakeCameraForGUI(Engine::Transform* transform);
    void TakeCameraForActivation();
    void ReturnCamera();
    void TryToSetSpeed(float speed);
    void ChangeHighQuality(bool high);
    bool IsHighQuality() const { return m_IsHighQuality; }
    bool SetPostEffectsActive(bool /*active*/) { return false; }

    // Read by tests and the developer panel.
    CameraAnimation MoveSlot() const { return m_MoveCameraAnimation; }
    CameraAnimation OffsetSlot() const { return m_ShakeCameraAnimation; }
    Engine::Transform* Mover() const { return m_MoveTransform; }
    Engine::Transform* Scaler() const { return m_ScalerTransform; }
    Engine::Animator* MoverAnimator() const { return m_Animator.Get(); }
    int LastAnimationId() const { return m_AnimationId; }

    const char* TypeName() const override { return "CameraTracker"; }
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static bool IsMoveClip(CameraAnimation animation);
    void ResetMoverAndScaler();
    static Engine::Routine SetAnimationAfterFrame(Engine::Handle<CameraTracker> rig, int animation);
    static Engine::Routine ReturnAfter(Engine::Handle<CameraTracker> rig, float delay);
    static Engine::Routine ScalerTurn(Engine::Handle<CameraTracker> rig, float duration);

    static inline Engine::Handle<Engine::Node> s_TransformForSun;

    Engine::Transform* m_MoveTransform = nullptr;
    Engine::Transform* m_ScalerTransform = nullptr;
    Engine::Transform* m_ShakeTransform = nullptr;
    bool m_CameraWatchingTheGame = true;
    bool m_MainWindowVisible = true;
    Engine::Handle<Engine::Animator> m_Animator;
    bool m_IsHighQuality = false;
    bool m_AnimateCamera = true;
    CameraAnimation m_ShakeCameraAnimation = CameraAnimation::None;
    CameraAnimation m_MoveCameraAnimation = CameraAnimation::None;
    CameraAnimation m_ScaleCameraAnimation = CameraAnimation::None;
    float m_ShakePower = 20.0f;
    float m_ShakeScaler = 1.0f;
    float m_Time = 0.0f;
    double m_LastShakeTime = -1.0e9;
    glm::vec3 m_ZoomDirection{0.0f};
    int m_AnimationId = 0;
    /// Set by a slow-motion clip event and ended by the move's own stop: a move stopped early never leaves the
    /// game in slow motion.
    bool m_SlowMotionOfMove = false;

    friend class CameraAnimator;
};
