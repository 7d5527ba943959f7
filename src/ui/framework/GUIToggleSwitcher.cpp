/*
 * Runs a row of toggles as tabs and forwards their value changes to the owner through one signal.
 * The toggles are numbered and subscribed once, by Awake or by Show, whichever runs first. Show
 * clears the selection, and its indexed form then selects a tab. Reveal and Conceal switch the
 * canvas and its input while leaving the node and the selection alone.
 */
#include "ui/framework/GUIToggleSwitcher.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/ComplexToggle_New.h"

ORV_REGISTER_COMPONENT_AS(RUI::GUIToggleSwitcher, "GUIToggleSwitcher");

namespace RUI
{

Engine::RectTransform* GUIToggleSwitcher::m_RectTransform()
{
    if (!m_Rect)
        m_Rect = GetComponent<Engine::RectTransform>();
    return m_Rect.Get();
}

void GUIToggleSwitcher::Awake()
{
    InitToggles();
}

void GUIToggleSwitcher::InitToggles()
{
    // Awake and every Show come through here; without this flag each pass would subscribe to the
    // toggles again.
    if (!m_InitToggles)
        return;
    for (std::size_t i = 0; i < m_Toggles.size(); ++i)
    {
        if (ComplexToggle_New* toggle = m_Toggles[i].Get())
        {
            // The index is the position in m_Toggles, and empty slots count too, so it matches the
            // index SwitchTo takes.
            toggle->SetIndex(static_cast<int>(i));
            toggle->m_OnValueChangeClbck.Add(this, &GUIToggleSwitcher::OnToggleValueChange);
        }
    }
    m_InitToggles = false;
}

void GUIToggleSwitcher::OnToggleValueChange(ComplexToggle_New* toggle)
{
    m_OnToggleValueChangeClbck.Raise(toggle);
}

void GUIToggleSwitcher::Show(int current)
{
    Show();
    SwitchTo(current);
}

void GUIToggleSwitcher::Show()
{
    GetNode().SetActive(true);
    // The wiring comes before Reset and SwitchTo, so that the changes they cause can reach the
    // owner.
    InitToggles();
    Reset();
}

void GUIToggleSwitcher::ForceHide()
{
    GetNode().SetActive(false);
}

void GUIToggleSwitcher::Reset()
{
    if (Engine::ToggleGroup* group = m_TglGroup.Get())
    {
        group->SetAllTogglesOff();
        return;
    }
    for (auto& toggle : m_Toggles)
        if (toggle)
            toggle->SetIsOn(false);
}

void GUIToggleSwitcher::SwitchTo(int index)
{
    // With three tabs 0 to 2 are valid; -1 or 3 is logged and leaves the selection as it is.
    if (index < 0 || index >= ToggleCount())
    {
        Engine::Log::Error("current {} is out of bounds of {}", index, ToggleCount());
        return;
    }
    ComplexToggle_New* toggle = m_Toggles[static_cast<std::size_t>(index)].Get();
    if (!toggle)
        return;
    // A toggle that is already on has no change to signal, so the report is raised by hand.
    if (toggle->IsOn())
        OnToggleValueChange(toggle);
    else
        toggle->SetIsOn(true);
}

void GUIToggleSwitcher::Reveal()
{
    // Both parts are required: with one of them unbound neither is touched, so drawing and input
    // stay in step.
    if (!m_Canvas || !m_CanvasGroup)
        return;
    m_Canvas->SetEnabled(true);
    m_CanvasGroup->SetInteractable(true);
}

void GUIToggleSwitcher::Conceal()
{
    if (!m_Canvas || !m_CanvasGroup)
        return;
    m_Canvas->SetEnabled(false);
    m_CanvasGroup->SetInteractable(false);
}

void GUIToggleSwitcher::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Ref("m_TglGroup", m_TglGroup);
    visitor.Refs("m_Toggles", m_Toggles);
    visitor.Ref("m_Canvas", m_Canvas);
    visitor.Ref("m_CanvasGroup", m_CanvasGroup);
}

} // namespace RUI
