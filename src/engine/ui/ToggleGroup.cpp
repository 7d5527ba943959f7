/*
 * Keeps one toggle on at a time by switching the others off when one comes on. The list holds
 * handles that can go empty, so the queries and loops test a handle before using it. Toggle is a
 * friend and so can reach the private registration and notification methods.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace Engine
{

ORV_REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Register(Toggle& toggle)
{
    // Empty handles go first, so dead entries do not pile up; registering the same toggle twice
    // leaves one entry.
    std::erase_if(m_Toggles, [](const Handle<Toggle>& h) { return !h; });
    if (std::none_of(m_Toggles.begin(), m_Toggles.end(), [&](const Handle<Toggle>& h) { return h.Get() == &toggle; }))
        m_Toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    std::erase_if(m_Toggles, [&](const Handle<Toggle>& h) { return !h || h.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const
{
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](const Handle<Toggle>& h) { return h && h->IsOn(); });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const
{
    return std::any_of(m_Toggles.begin(), m_Toggles.end(),
                       [&](const Handle<Toggle>& h) { return h && h.Get() != &toggle && h->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const
{
    std::vector<Toggle*> on;
    for (const auto& h : m_Toggles)
        if (h && h->IsOn())
            on.push_back(h.Get());
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify)
{
    // A copy: the change listeners may add toggles to the group or take them away.
    const std::vector<Handle<Toggle>> toggles = m_Toggles;
    for (const auto& h : toggles)
        if (Toggle* other = h.Get(); other && other != &toggle && other->IsOn())
        {
            // The field is written directly instead of through SetIsOn, so the display update and
            // both change notifications have to be done here.
            other->m_IsOn = false;
            other->ShowState();
            if (notify)
            {
                other->OnValueChanged.Raise(false);
                other->m_OnValueChangedBinding.Invoke();
            }
        }
}

void ToggleGroup::SetAllTogglesOff()
{
    // Switch-off is allowed for the length of the loop, since the last toggle on would otherwise
    // refuse; the group's own setting is restored afterwards.
    const bool allow = m_AllowSwitchOff;
    m_AllowSwitchOff = true;
    const std::vector<Handle<Toggle>> toggles = m_Toggles;
    for (const auto& h : toggles)
        if (h)
            h->SetIsOn(false);
    m_AllowSwitchOff = allow;
}

void ToggleGroup::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_AllowSwitchOff", m_AllowSwitchOff);
}

} // namespace Engine
