/*
 * Turns a model by horizontal drags and blends it back to its rest rotation after release.
 * SetRotatingTransform records the rest rotation, TriggerDrag turns the model and cancels a
 * running blend, TriggerUp starts the blend and Update advances it. The m_Target handle is tested
 * before the raw m_TrsToRotate pointer is used, so both must be set together.
 */
#include "ui/framework/RotationFrame.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

ORV_REGISTER_COMPONENT_AS(RUI::RotationFrame, "RotationFrame");

namespace RUI
{

void RotationFrame::Awake()
{
    if (Engine::EventTrigger* trigger = m_EventTrigger.Get())
    {
        trigger->Drag.Add(this, &RotationFrame::TriggerDrag);
        trigger->PointerUp.Add(this, &RotationFrame::TriggerUp);
    }
}

void RotationFrame::SetRotatingTransform(Engine::Transform* trs)
{
    m_TrsToRotate = trs;
    m_Target = trs ? &trs->GetNode() : nullptr;
    if (!trs)
    {
        StopEasing();
        return;
    }
    m_IdentityRotation = trs->LocalRotation();
}

void RotationFrame::StopEasing()
{
    m_LerpQuat = false;
    m_CurrQuatLerpTime = 0.0f;
}

void RotationFrame::TriggerDrag(Engine::PointerEventData& e)
{
    if (!m_Target)
        return;
    StopEasing();
    m_LastRotation = m_TrsToRotate->LocalRotation();
    const float width = static_cast<float>(std::max(1, Engine::Screen::Width()));
    // At the default speed of -1, a drag of +0.25 screen widths gives 1 * 400 * 0.25 = 100
    // degrees, whatever the resolution.
    const float degrees = -m_Speed * DEGREES_PER_SCREEN * e.delta.x / width;
    m_TrsToRotate->SetLocalRotation(m_TrsToRotate->LocalRotation() *
                                    glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void RotationFrame::TriggerUp(Engine::PointerEventData&)
{
    if (!m_Target)
        return;
    m_LerpQuat = true;
    m_CurrQuatLerpTime = c_TimeToQuatLerp;
    m_LastRotation = m_TrsToRotate->LocalRotation();
}

void RotationFrame::Update()
{
    UpdateObject(Engine::Time::DeltaTime());
}

void RotationFrame::UpdateObject(float time)
{
    if (!isUpdateAllowed() || !m_LerpQuat)
        return;
    if (!m_Target)
    {
        StopEasing();
        return;
    }
    if (m_CurrQuatLerpTime <= 0.0f)
    {
        StopEasing();
        return;
    }
    m_CurrQuatLerpTime -= time;
    // The timer holds the time left, so t falls from 1 to 0: with 0.3 s of the 0.6 s left it is
    // 0.5, halfway back. The clamp makes the last step land exactly on the rest rotation even when
    // the frame overshoots.
    const float t = std::clamp(m_CurrQuatLerpTime / c_TimeToQuatLerp, 0.0f, 1.0f);
    m_TrsToRotate->SetLocalRotation(glm::slerp(m_IdentityRotation, m_LastRotation, t));
}

void RotationFrame::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Ref("m_EventTrigger", m_EventTrigger);
    visitor.Value("m_Speed", m_Speed);
}

} // namespace RUI
