#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

class ToggleGroup;

/// An on/off control. Every change raises OnValueChanged at once, whether from a click or from code, also while
/// the toggle is hidden or inactive. In a group, switching one on switches the others off.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    Signal<bool> OnValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    /// Changes the state and the look without raising OnValueChanged (a group's refusal, loading).
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);
    /// The checkmark: shown while on.
    Graphic* Checkmark() const { return m_Checkmark.Get(); }
    void SetCheckmark(Graphic* graphic);

    void OnPointerClick(PointerEventData& e) override;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Toggle"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowState();

    bool m_IsOn = false;
    Handle<ToggleGroup> m_Group;
    Handle<Graphic> m_Checkmark;
    Binding m_OnValueChangedBinding;
};

} // namespace Engine
