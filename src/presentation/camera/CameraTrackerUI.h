#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

#include <array>

namespace Engine
{
class Animator;
class Camera;
class Transform;
} // namespace Engine

/// The camera of the screens' 3D views: page cameras and the summon stage. Floating numbers hang on it.
class CameraTrackerUI : public Engine::Component
{
public:
    static inline Engine::Handle<CameraTrackerUI> m_Instance;
    static inline Engine::Handle<Engine::Camera> m_Camera;

    /// The UI camera's transform when one is set, else the world camera's own (the rig's holder before the rig wakes);
    /// null without either.
    static Engine::Transform* CameraTrm();

    static constexpr int PAGE_COUNT = 5;
    Engine::Handle<Engine::Camera> MainCamera;
    std::array<Engine::Handle<Engine::Node>, PAGE_COUNT> m_PageCameras;
    Engine::Handle<Engine::Node> m_ActiveMonster;
    // Anchors the screens place their models and views on.
    Engine::Handle<Engine::Node> m_CameraMoverForModel;
    Engine::Handle<Engine::Node> m_MonsterSummon;
    Engine::Handle<Engine::Node> m_MonsterSummon2;
    Engine::Handle<Engine::Node> m_StoryPlaceHolder;
    Engine::Handle<Engine::Node> m_MainTransformForRotation;

    void SetPageCamera(int type, bool active);
    void StartSummonAnimation();
    void StartSummon2Animation();
    void StopSummonAnimation();
    void HideUICamera(bool hide);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "CameraTrackerUI"; }

protected:
    void Awake() override;

private:
    static inline Engine::Handle<Engine::Node> s_CameraTrm;
    Engine::Handle<Engine::Animator> m_CameraAnimator;
};
