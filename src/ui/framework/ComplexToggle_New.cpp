/*
 * Turns the engine toggle's value changes into a click sound and one owner signal, through a
 * subscription made by Awake or SetIndex, whichever runs first. Pointer events drive the press
 * look separately, from a held flag and an inside flag. Locking takes input away from the toggle
 * and gives it to a child button that stands in until Unlock or the next lock destroys it.
 */
#include "ui/framework/ComplexToggle_New.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/PrefabObjectUI.h"
#include "ui/framework/UiSound.h"

ORV_REGISTER_COMPONENT(ComplexToggle_New);

namespace
{
// A toggle's press look always returns to the unit scale, whatever the template's scale.
const glm::vec3 UNIT_SCALE{1.0f};
} // namespace

void ComplexToggle_New::SetInteractable(bool interact)
{
    Engine::Toggle::SetInteractable(interact);
    for (auto& graphic : m_Raycasts)
        if (graphic)
            graphic->SetRaycastTarget(interact);
}

void ComplexToggle_New::FakeClick()
{
    SetIsOn(!IsOn());
}

void ComplexToggle_New::SetIndex(int index)
{
    m_Index = index;
    // Subscribes here too, in case the index is given before Awake has run.
    InitToggle();
}

RUI::PrefabObjectUI* ComplexToggle_New::m_PrefabUIObject()
{
    if (!_PrefabUIObject)
        _PrefabUIObject = GetComponent<RUI::PrefabObjectUI>();
    return _PrefabUIObject.Get();
}

void ComplexToggle_New::LockWithCallback(std::function<void()> callback)
{
    SetInteractable(false);
    // A repeated lock replaces the earlier catcher, so callbacks do not pile up on the toggle.
    if (Engine::Button* old = m_LockBtn.Get())
        Engine::Node::Destroy(&old->GetNode());
    Engine::Node* catcher = Engine::Node::Create("LockCatcher");
    auto* rect = catcher->AddComponent<Engine::RectTransform>();
    auto* area = catcher->AddComponent<Engine::HitArea>();
    auto* button = catcher->AddComponent<Engine::Button>();
    button->SetTargetGraphic(area);
    // The callback is moved into the catcher's own click signal, with the catcher's button as
    // listener. An empty callback is allowed: the press is then caught and nothing is called.
    button->OnClick.Add(button,
                        [callback = std::move(callback)]
                        {
                            if (callback)
                                callback();
                        });
    catcher->SetParent(&GetNode(), true);
    // Placed after parenting, because an anchored position is measured against the parent's
    // rectangle.
    rect->SetAnchoredPosition({0.0f, 0.0f});
    if (auto* own = GetComponent<Engine::RectTransform>())
        rect->SetSizeDelta(own->SizeDelta());
    m_LockBtn = button;
}

void ComplexToggle_New::Unlock()
{
    // Runs even when no catcher exists, so this also undoes a plain SetInteractable(false).
    SetInteractable(true);
    if (Engine::Button* old = m_LockBtn.Get())
        Engine::Node::Destroy(&old->GetNode());
    // Dropped at once, so that LockButton() returns null from here on.
    m_LockBtn.Reset();
}

void ComplexToggle_New::OnPointerDown(Engine::PointerEventData& e)
{
    if (e.button != 0 || !IsInteractable())
        return;
    Engine::Toggle::OnPointerDown(e);
    m_Look.m_Down = true;
    m_Look.Refresh(m_RTrsToAnimate.Get(), UNIT_SCALE);
}

void ComplexToggle_New::OnPointerUp(Engine::PointerEventData& e)
{
    Engine::Toggle::OnPointerUp(e);
    if (e.button != 0)
        return;
    // Needs no check for an accepted press, unlike the button: no signal is raised here, and a
    // look already at rest is simply shown at rest.
    m_Look.m_Down = false;
    m_Look.Show(false, m_RTrsToAnimate.Get(), UNIT_SCALE);
}

void ComplexToggle_New::OnPointerEnter(Engine::PointerEventData& e)
{
    Engine::Toggle::OnPointerEnter(e);
    m_Look.m_Enter = true;
    m_Look.Refresh(m_RTrsToAnimate.Get(), UNIT_SCALE);
}

void ComplexToggle_New::OnPointerExit(Engine::PointerEventData& e)
{
    Engine::Toggle::OnPointerExit(e);
    m_Look.m_Enter = false;
    m_Look.Show(false, m_RTrsToAnimate.Get(), UNIT_SCALE);
}

void ComplexToggle_New::Awake()
{
    Engine::Toggle::Awake();
    InitToggle();
}

void ComplexToggle_New::OnDisable()
{
    Engine::Toggle::OnDisable();
    // Both flags are cleared, since a press or hover from before the disabling must not carry over
    // to the next activation.
    m_Look.m_Down = false;
    m_Look.m_Enter = false;
    m_Look.Show(false, m_RTrsToAnimate.Get(), UNIT_SCALE);
}

void ComplexToggle_New::InitToggle()
{
    // The flag allows a single subscription per instance; a second one would double the sound and
    // the owner signal for each change.
    if (!m_InitToggle)
        return;
    m_InitToggle = false;
    OnValueChanged.Add(this, &ComplexToggle_New::OnToggleChanged);
}

void ComplexToggle_New::OnToggleChanged(bool)
{
    RUI::UiSound::PlayButtonClick();
    m_OnValueChangeClbck.Raise(this);
}

void ComplexToggle_New::VisitFields(Engine::FieldVisitor& visitor)
{
    Engine::Toggle::VisitFields(visitor);
    visitor.Refs("m_Raycasts", m_Raycasts);
    visitor.Ref("m_RTrsToAnimate", m_RTrsToAnimate);
}
