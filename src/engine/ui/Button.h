#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine
{

/// A control that raises OnClick (and its file binding) when the primary pointer is released over it.
class Button : public Selectable, public IPointerClickHandler
{
public:
    Signal<> OnClick;

    void OnPointerClick(PointerEventData& e) override;
    /// Clicks as a pointer would, if the button is active and interactable.
    void Press();

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Button"; }

private:
    Binding m_OnClick;
};

} // namespace Engine
