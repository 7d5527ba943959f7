/*
 * Derives a control's state from its interactable flag, the canvas groups and the pointer flags,
 * and shows it as a tint on the target graphic. Events and setters change a field and call
 * Refresh, which records the state in m_Shown and hands it to DoStateTransition. That either sets
 * the tint at once or prepares a fade, which Update then advances frame by frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine
{

namespace
{

constexpr EnumName TRANSITION_NAMES[] = {
    {"None", static_cast<int>(SelectableTransition::None)},
    {"ColorTint", static_cast<int>(SelectableTransition::ColorTint)},
};

} // namespace

void Selectable::SetInteractable(bool on)
{
    if (on == m_Interactable)
        return;
    m_Interactable = on;
    Refresh(false);
}

bool Selectable::IsInteractable() const
{
    return m_Interactable && CanvasGroup::AllowsInteraction(GetNode());
}

// Applied instantly, so the new graphic takes on the current state's tint without a fade.
void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_TargetGraphic = Handle<Graphic>(graphic);
    Refresh(true);
}

void Selectable::SetTransition(SelectableTransition transition)
{
    m_Transition = transition;
    Refresh(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    m_Colors = colors;
    Refresh(true);
}

// The order is the priority: disabled hides any pointer state. A press shows only while the
// pointer is inside, so dragging off a held control returns it to normal and coming back shows it
// pressed again.
SelectionState Selectable::State() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_PointerDown && m_PointerInside)
        return SelectionState::Pressed;
    if (m_PointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_PointerInside = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_PointerInside = false;
    Refresh(false);
}

void Selectable::OnPointerDown(PointerEventData& e)
{
    if (e.button != 0)
        return;
    m_PointerDown = true;
    Refresh(false);
}

void Selectable::OnPointerUp(PointerEventData& e)
{
    if (e.button != 0)
        return;
    m_PointerDown = false;
    Refresh(false);
}

void Selectable::Awake()
{
    // A graphic that is already assigned wins over the one on this node.
    if (!m_TargetGraphic)
        m_TargetGraphic = Handle<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable()
{
    Refresh(true);
}

void Selectable::OnDisable()
{
    // Forgets the pointer, so the control does not come back hovered or pressed when enabled
    // again. White is the neutral tint, leaving the graphic its own colour.
    m_PointerInside = false;
    m_PointerDown = false;
    if (Graphic* graphic = m_TargetGraphic.Get(); graphic && m_Transition == SelectableTransition::ColorTint)
        graphic->SetTint(glm::vec4(1.0f));
    m_FadeLeft = 0.0f;
}

void Selectable::Update()
{
    // Canvas groups change without telling their controls: notice it here.
    if (State() != m_Shown)
        Refresh(false);
    if (m_FadeLeft <= 0.0f)
        return;
    m_FadeLeft = std::max(0.0f, m_FadeLeft - Time::UnscaledDeltaTime());
    // Runs from 0 to 1 as the time left runs out: with a duration of 0.1 and 0.025 left, it is
    // 0.75.
    const float t = m_Colors.fadeDuration > 0.0f ? 1.0f - m_FadeLeft / m_Colors.fadeDuration : 1.0f;
    if (Graphic* graphic = m_TargetGraphic.Get())
        graphic->SetTint(m_TintFrom + (m_TintTo - m_TintFrom) * t);
}

void Selectable::Refresh(bool instant)
{
    // Recorded before the transition, so Update does not see the same change again and restart the
    // fade.
    m_Shown = State();
    DoStateTransition(m_Shown, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    Graphic* graphic = m_TargetGraphic.Get();
    if (m_Transition != SelectableTransition::ColorTint || !graphic)
        return;
    // Indexed by SelectionState, so the order must match the enumerators. The multiplier below
    // scales alpha as well as the colour.
    const glm::vec4* colors[] = {&m_Colors.normal, &m_Colors.highlighted, &m_Colors.pressed, &m_Colors.disabled};
    const glm::vec4 tint = *colors[static_cast<int>(state)] * m_Colors.colorMultiplier;
    if (instant || m_Colors.fadeDuration <= 0.0f)
    {
        m_FadeLeft = 0.0f;
        graphic->SetTint(tint);
        return;
    }
    // Starts from the tint now showing, so a change in the middle of a fade continues without a
    // jump.
    m_TintFrom = graphic->Tint();
    m_TintTo = tint;
    m_FadeLeft = m_Colors.fadeDuration;
}

void Selectable::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_Interactable", m_Interactable);
    visitor.Ref("m_TargetGraphic", m_TargetGraphic);
    visitor.Enum("m_Transition", m_Transition, TRANSITION_NAMES);
    visitor.Value("m_NormalColor", m_Colors.normal);
    visitor.Value("m_HighlightedColor", m_Colors.highlighted);
    visitor.Value("m_PressedColor", m_Colors.pressed);
    visitor.Value("m_DisabledColor", m_Colors.disabled);
    visitor.Value("m_ColorMultiplier", m_Colors.colorMultiplier);
    visitor.Value("m_FadeDuration", m_Colors.fadeDuration);
}

} // namespace Engine
