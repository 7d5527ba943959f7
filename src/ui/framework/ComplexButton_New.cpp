/*
 * Passes pointer phases to the engine button, then to the owners' signals, and keeps a press look
 * driven by two flags: held and pointer inside. Press and enter let the look work out its state
 * from the flags, while release, exit and disabling put it back to rest at the scale read in
 * Awake.
 */
#include "ui/framework/ComplexButton_New.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

ORV_REGISTER_COMPONENT(ComplexButton_New);

void ComplexButton_New::SetInteractable(bool interact)
{
    for (auto& graphic : m_Raycasts)
        if (graphic)
            graphic->SetRaycastTarget(interact);
    Engine::Button::SetInteractable(interact);
}

void ComplexButton_New::OnPointerDown(Engine::PointerEventData& e)
{
    // A locked window keeps its buttons hit but not usable: a press there starts nothing.
    if (e.button != 0 || !IsInteractable())
        return;
    Engine::Button::OnPointerDown(e);
    // Raised before the held flag changes, so a listener that asks IsHeld() still gets false here,
    // and still gets true during the release signal.
    m_OnBtnDownClbck.Raise(this);
    m_Look.m_Down = true;
    m_Look.Refresh(m_RTrsToAnimate.Get(), m_InitialScale);
}

void ComplexButton_New::OnPointerUp(Engine::PointerEventData& e)
{
    Engine::Button::OnPointerUp(e);
    // Answers only a press that OnPointerDown accepted: after a refused press, or once OnDisable
    // has cleared the flag, the release raises nothing.
    if (e.button != 0 || !m_Look.m_Down)
        return;
    m_OnBtnUpClbck.Raise(this);
    m_Look.m_Down = false;
    m_Look.Show(false, m_RTrsToAnimate.Get(), m_InitialScale);
}

void ComplexButton_New::OnPointerEnter(Engine::PointerEventData& e)
{
    Engine::Button::OnPointerEnter(e);
    m_OnBtnEnterClbck.Raise(this);
    m_Look.m_Enter = true;
    m_Look.Refresh(m_RTrsToAnimate.Get(), m_InitialScale);
}

void ComplexButton_New::OnPointerExit(Engine::PointerEventData& e)
{
    Engine::Button::OnPointerExit(e);
    m_OnBtnExitClbck.Raise(this);
    // The held flag stays set, so coming back inside before the release can show the press again.
    m_Look.m_Enter = false;
    m_Look.Show(false, m_RTrsToAnimate.Get(), m_InitialScale);
}

void ComplexButton_New::OnPointerClick(Engine::PointerEventData& e)
{
    if (e.button != 0 || !IsActiveAndEnabled() || !IsInteractable())
        return;
    Engine::Button::OnPointerClick(e);
    m_OnBtnClickClbck.Raise(this);
}

void ComplexButton_New::Awake()
{
    Engine::Button::Awake();
    if (auto* target = m_RTrsToAnimate.Get())
        m_InitialScale = target->GetTransform().LocalScale();
}

void ComplexButton_New::OnDisable()
{
    // A hidden button cannot be held: it comes back at rest.
    Engine::Button::OnDisable();
    m_Look.m_Down = false;
    m_Look.m_Enter = false;
    m_Look.Show(false, m_RTrsToAnimate.Get(), m_InitialScale);
}

void ComplexButton_New::VisitFields(Engine::FieldVisitor& visitor)
{
    Engine::Button::VisitFields(visitor);
    visitor.Refs("m_Raycasts", m_Raycasts);
    visitor.Ref("m_RTrsToAnimate", m_RTrsToAnimate);
}
