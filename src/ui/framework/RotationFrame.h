#pragma once

#include "engine/core/Component.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine
{
class EventTrigger;
struct PointerEventData;
} // namespace Engine

namespace RUI
{

/// A drag area that turns a 3D model about its own vertical axis and, when let go, eases it back to rest.
class RotationFrame : public Engine::Component
{
public:
    static constexpr float c_TimeToQuatLerp = 0.6f;
    /// Degrees per screen width dragged, over 400 (a negative speed turns with the finger).
    static constexpr float DEGREES_PER_SCREEN = 400.0f;

    Engine::Handle<Engine::EventTrigger> m_EventTrigger;
    float m_Speed = -1.0f;

    /// The model to turn; its current rotation becomes the rest rotation. None stops the ease-back.
    void SetRotatingTransform(Engine::Transform* trs);
    bool isInitialized() const { return m_Started; }
    bool isUpdateAllowed() const { return m_Started && m_Visible; }
    void UpdateObject(float time);
    bool IsEasingBack() const { return m_LerpQuat; }

    void TriggerDrag(Engine::PointerEventData& e);
    void TriggerUp(Engine::PointerEventData& e);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "RotationFrame"; }

protected:
    void Awake() override;
    void Start() override { m_Started = true; }
    void OnEnable() override { m_Visible = true; }
    void OnDisable() override { m_Visible = false; }
    void Update() override;

private:
    void StopEasing();

    bool m_Started = false;
    bool m_Visible = false;
    float m_CurrQuatLerpTime = 0.0f;
    bool m_LerpQuat = false;
    glm::quat m_LastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat m_IdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Transform* m_TrsToRotate = nullptr;
    Engine::Handle<Engine::Node> m_Target;
};

} // namespace RUI
