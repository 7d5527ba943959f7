/*
 * Turns a pointer click or a direct call into the same gated press, raising the code signal first
 * and the field-bound action after it.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& e)
{
    if (e.button == 0)
        Press();
}

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    OnClick.Raise();
    m_OnClick.Invoke();
}

void Button::VisitFields(FieldVisitor& visitor)
{
    Selectable::VisitFields(visitor);
    visitor.BindingValue("m_OnClick", m_OnClick);
}

} // namespace Engine
