/*
 * Holds an on/off state that clicks and both setters change through Set. Set asks the group
 * whether the change is allowed, stores and shows it, then informs the group and finally the
 * listeners. The group is consulted only while enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool on)
{
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    Set(on, false);
}

void Toggle::Set(bool on, bool notify)
{
    ToggleGroup* group = m_Group.Get();
    if (group && group->Enabled())
    {
        // Set, SetGroup and Awake may all register the same toggle, so Register has to accept
        // repeats.
        group->Register(*this);
        // The last one on in a group that must keep one stays on.
        if (!on && m_IsOn && !group->AllowSwitchOff() && !group->AnyOtherOn(*this))
            return;
    }
    if (on == m_IsOn)
        return;
    // Stored and shown before anyone is told, so the group and listeners already see the new
    // state.
    m_IsOn = on;
    ShowState();
    if (on && group && group->Enabled())
        group->NotifyToggleOn(*this, notify);
    if (!notify)
        return;
    OnValueChanged.Raise(m_IsOn);
    m_OnValueChangedBinding.Invoke();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = m_Group.Get())
        old->Unregister(*this);
    m_Group = Handle<ToggleGroup>(group);
    if (group)
    {
        group->Register(*this);
        // Joining while on counts as being switched on, so the group can settle which toggle stays
        // on.
        if (m_IsOn && group->Enabled())
            group->NotifyToggleOn(*this, true);
    }
}

void Toggle::SetCheckmark(Graphic* graphic)
{
    m_Checkmark = Handle<Graphic>(graphic);
    ShowState();
}

void Toggle::ShowState()
{
    if (Graphic* checkmark = m_Checkmark.Get())
        checkmark->SetEnabled(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& e)
{
    if (e.button != 0 || !IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!m_IsOn);
}

void Toggle::Awake()
{
    Selectable::Awake();
    // A group that came from loaded fields never passed through SetGroup, so the toggle registers
    // here.
    if (ToggleGroup* group = m_Group.Get())
        group->Register(*this);
    ShowState();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* group = m_Group.Get())
        group->Unregister(*this);
}

void Toggle::VisitFields(FieldVisitor& visitor)
{
    Selectable::VisitFields(visitor);
    visitor.Value("m_IsOn", m_IsOn);
    visitor.Ref("m_Group", m_Group);
    visitor.Ref("m_Checkmark", m_Checkmark);
    visitor.BindingValue("m_OnValueChanged", m_OnValueChangedBinding);
}

} // namespace Engine
