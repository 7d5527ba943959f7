#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace Engine
{

class Toggle;

/// Keeps at most one of its toggles on; without switch-off allowed, the last one on cannot be switched off.
class ToggleGroup final : public Component
{
public:
    bool AllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_AllowSwitchOff = on; }
    bool AnyTogglesOn() const;
    /// The toggles that are on (at most one, unless changed without the group).
    std::vector<Toggle*> ActiveToggles() const;
    /// Switches every toggle off, raising their changes (also when switch-off is not allowed).
    void SetAllTogglesOff();

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ToggleGroup"; }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    bool AnyOtherOn(const Toggle& toggle) const;
    void NotifyToggleOn(Toggle& toggle, bool notify);

    bool m_AllowSwitchOff = false;
    std::vector<Handle<Toggle>> m_Toggles;
};

} // namespace Engine
