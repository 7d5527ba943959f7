/*
 * Maps a value in a range to the anchors of a fill and a handle rectangle, and maps pointer
 * positions on their track back to a value. Value changes go through Set, which limits, stores,
 * redraws and optionally notifies. Pointer input arrives as a fraction of the track and passes
 * through SetNormalizedValue into the same path. Setters that alter the mapping rather than the
 * value redraw on their own.
 */
#include "engine/ui/Slider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

ORV_REGISTER_COMPONENT(Slider);

namespace
{

constexpr EnumName DIRECTION_NAMES[] = {
    {"LeftToRight", static_cast<int>(SliderDirection::LeftToRight)},
    {"RightToLeft", static_cast<int>(SliderDirection::RightToLeft)},
    {"BottomToTop", static_cast<int>(SliderDirection::BottomToTop)},
    {"TopToBottom", static_cast<int>(SliderDirection::TopToBottom)},
};

} // namespace

void Slider::SetValue(float value)
{
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

void Slider::Set(float value, bool notify)
{
    // Sorted because std::clamp requires its low bound not to exceed the high one, and the range
    // may run downwards.
    const float lo = std::min(m_MinValue, m_MaxValue), hi = std::max(m_MinValue, m_MaxValue);
    value = std::clamp(value, lo, hi);
    if (m_WholeNumbers)
        value = std::round(value);
    // An unchanged value neither redraws nor notifies.
    if (value == m_Value)
        return;
    m_Value = value;
    UpdateVisuals();
    if (notify)
        OnValueChanged.Raise(m_Value);
}

// An empty range reads 0 instead of dividing by zero. A downward range works too: 8 in 10..0 gives
// -2 / -10 = 0.2.
float Slider::NormalizedValue() const
{
    if (m_MaxValue == m_MinValue)
        return 0.0f;
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetRange(float minValue, float maxValue)
{
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    // Narrowing 0..10 to 0..5 turns a value of 8 into 5 and notifies. A value of 4 stays, so Set
    // returns early, yet its fraction goes from 0.4 to 0.8; hence the separate redraw.
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on)
{
    m_WholeNumbers = on;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection direction)
{
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    m_FillRect = Handle<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    m_HandleRect = Handle<RectTransform>(rect);
    UpdateVisuals();
}

int Slider::Axis() const
{
    return m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const
{
    return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals()
{
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = m_FillRect.Get())
    {
        glm::vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        // Only the anchors along the slider's axis change. At 0.25 the fill spans 0..0.25, or
        // 0.75..1 when reversed.
        lo[axis] = Reversed() ? 1.0f - n : 0.0f;
        hi[axis] = Reversed() ? 1.0f : n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = m_HandleRect.Get())
    {
        glm::vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        // Both anchors meet in one point, so the handle keeps its own size along the axis.
        lo[axis] = hi[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(const PointerEventData& e)
{
    // The fill's (or handle's) parent is the track the value runs along.
    RectTransform* part = m_FillRect ? m_FillRect.Get() : m_HandleRect.Get();
    RectTransform* track = part ? part->ParentRect() : nullptr;
    if (!track)
        return;
    glm::vec2 local;
    if (!track->ScreenPointToLocal(e.position, Canvas::EventCameraFor(GetNode()), local))
        return;
    const RectTransform::Rect r = track->ComputeRect();
    const int axis = Axis();
    const float size = axis == 0 ? r.width : r.height;
    if (size <= 0.0f)
        return;
    // Both terms are relative to the track's pivot, so their difference is the distance from its
    // left or lower edge. On a track 200 wide with a centred pivot, r.x is -100 and a local x of
    // 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    float t = ((axis == 0 ? local.x - r.x : local.y - r.y)) / size;
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

// The base records the press first; the value then jumps to the pointer without waiting for a
// drag.
void Slider::OnPointerDown(PointerEventData& e)
{
    Selectable::OnPointerDown(e);
    if (e.button == 0 && IsInteractable())
        SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e)
{
    if (e.button == 0 && IsActiveAndEnabled() && IsInteractable())
        SetFromPointer(e);
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Brings the anchors in line with the fields, which VisitFields exposes directly, bypassing
    // Set and its redraw.
    UpdateVisuals();
}

void Slider::VisitFields(FieldVisitor& visitor)
{
    Selectable::VisitFields(visitor);
    visitor.Ref("m_FillRect", m_FillRect);
    visitor.Ref("m_HandleRect", m_HandleRect);
    visitor.Enum("m_Direction", m_Direction, DIRECTION_NAMES);
    visitor.Value("m_MinValue", m_MinValue);
    visitor.Value("m_MaxValue", m_MaxValue);
    visitor.Value("m_WholeNumbers", m_WholeNumbers);
    visitor.Value("m_Value", m_Value);
}

} // namespace Engine
