/*
 * Moves a content rectangle inside a viewport by changing its anchored position, from pointer
 * drags, wheel steps, code and leftover speed. UpdateBounds measures both rectangles in the
 * viewport's local space, CalculateOffset tells how far a planned move would leave a gap at an
 * edge, and SetContentPosition is the common exit that applies the move and raises the signal. The
 * bounds are a cache, so callers refresh them before asking for an offset. Dragging sets positions
 * straight from the pointer, while LateUpdate measures the drag's speed and, after release, spends
 * it as inertia or springs the content back.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{

ORV_REGISTER_COMPONENT(ScrollRect);

namespace
{

// Pairs each movement type with the name VisitFields hands to the visitor; a new enumerator needs
// a row here to have a name.
constexpr EnumName MOVEMENT_NAMES[] = {
    {"Unrestricted", static_cast<int>(MovementType::Unrestricted)},
    {"Elastic", static_cast<int>(MovementType::Elastic)},
    {"Clamped", static_cast<int>(MovementType::Clamped)},
};

/// How far content dragged past an edge by overStretching shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize)
{
    // Guards the division below: a view without extent shows no overshoot.
    if (viewSize <= 0.0f)
        return 0.0f;
    // The result keeps the sign of the pull and approaches viewSize without reaching it. A pull of
    // 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

} // namespace

void ScrollRect::SetContent(RectTransform* content)
{
    m_Content = Handle<RectTransform>(content);
}

// Falls back to the rectangle on this node when no viewport is set or its handle no longer
// resolves. The result can still be null, which callers check.
RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* viewport = m_Viewport.Get())
        return viewport;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* viewport)
{
    m_Viewport = Handle<RectTransform>(viewport);
}

void ScrollRect::SetDirections(bool horizontal, bool vertical)
{
    m_Horizontal = horizontal;
    m_Vertical = vertical;
}

void ScrollRect::SetInertia(bool on, float decelerationRate)
{
    m_Inertia = on;
    m_DecelerationRate = decelerationRate;
}

// Leaves the previous bounds untouched when either rectangle is absent.
void ScrollRect::UpdateBounds()
{
    RectTransform* viewport = Viewport();
    RectTransform* content = m_Content.Get();
    if (!viewport || !content)
        return;
    const RectTransform::Rect view = viewport->GetRect();
    m_ViewBounds = {{view.x, view.y}, {view.x + view.width, view.y + view.height}};
    glm::vec3 corners[4];
    content->GetWorldCorners(corners);
    const Transform& viewTransform = viewport->GetNode().GetTransform();
    // Starts inverted, so the first corner replaces both ends. Taking the minimum and maximum over
    // all four corners gives an axis-aligned box even when the content is rotated or scaled
    // against the viewport.
    Bounds bounds{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : corners)
    {
        const glm::vec2 local(viewTransform.InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    // Content smaller than the view behaves as if it filled it, placed by its pivot.
    glm::vec2 size = bounds.Size(), centre = (bounds.min + bounds.max) * 0.5f;
    const glm::vec2 excess = m_ViewBounds.Size() - size;
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0.0f)
        {
            // Shifts the centre so that the padding goes to the side away from the pivot. In a
            // view of 0..100, content at 40..100 with pivot 1 has an excess of 40: the centre goes
            // from 70 to 50 and the bounds become 0..100, leaving the top edge in place.
            centre[axis] -= excess[axis] * (content->Pivot()[axis] - 0.5f);
            size[axis] = m_ViewBounds.Size()[axis];
        }
    m_ContentBounds = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction to add to a move of delta so that no gap opens between content and view;
// zero means the move is fine. It relies on UpdateBounds having widened small content to the
// view's size. Axes that are switched off get no correction.
glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const
{
    glm::vec2 offset(0.0f);
    if (m_MovementType == MovementType::Unrestricted)
        return offset;
    const bool axes[2] = {m_Horizontal, m_Vertical};
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!axes[axis])
            continue;
        const float lo = m_ContentBounds.min[axis] + delta[axis];
        const float hi = m_ContentBounds.max[axis] + delta[axis];
        const float minOffset = m_ViewBounds.min[axis] - lo;
        const float maxOffset = m_ViewBounds.max[axis] - hi;
        // A negative value means the content's low edge has moved inside the view. With a view of
        // 0..100, content of 0..300 and a delta of 20, the low edge lands at 20 and the offset is
        // -20. The small tolerance keeps rounding noise from counting as a gap.
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

// Pins switched-off axes to their current coordinate, and returns without raising the signal if
// nothing is left to move. Listeners run after the content has been placed.
void ScrollRect::SetContentPosition(glm::vec2 position)
{
    RectTransform* content = m_Content.Get();
    if (!content)
        return;
    const glm::vec2 current = content->AnchoredPosition();
    if (!m_Horizontal)
        position.x = current.x;
    if (!m_Vertical)
        position.y = current.y;
    if (position == current)
        return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
    OnValueChanged.Raise(NormalizedPosition());
}

glm::vec2 ScrollRect::NormalizedPosition()
{
    UpdateBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis)
    {
        // The length of content that does not fit in the view. With a view of 0..100 and content
        // of -50..250 it is 200, and the position is 50 / 200 = 0.25. The result is not clamped,
        // so content pulled past an edge reads below 0 or above 1.
        const float hidden = m_ContentBounds.Size()[axis] - m_ViewBounds.Size()[axis];
        if (hidden <= 0.001f)
            result[axis] = m_ViewBounds.min[axis] > m_ContentBounds.min[axis] ? 1.0f : 0.0f;
        else
            result[axis] = (m_ViewBounds.min[axis] - m_ContentBounds.min[axis]) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& position)
{
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

// Inverts NormalizedPosition: the value decides where the content's low edge should lie, and the
// anchored position shifts by the difference. For 0.25 with 200 hidden, that edge goes 50 below
// the view's. The value is not clamped here.
void ScrollRect::SetNormalizedPosition(int axis, float value)
{
    RectTransform* content = m_Content.Get();
    if (!content)
        return;
    UpdateBounds();
    const float hidden = m_ContentBounds.Size()[axis] - m_ViewBounds.Size()[axis];
    const float wantedMin = m_ViewBounds.min[axis] - value * hidden;
    glm::vec2 position = content->AnchoredPosition();
    const float moved = position[axis] + wantedMin - m_ContentBounds.min[axis];
    // Already there within a hundredth of a unit: keep the speed and raise nothing.
    if (std::abs(position[axis] - moved) <= 0.01f)
        return;
    position[axis] = moved;
    m_Velocity[axis] = 0.0f;
    // SetContentPosition would pin a switched-off axis, so both are switched on for the call and
    // restored afterwards.
    const bool horizontal = m_Horizontal, vertical = m_Vertical;
    // Code may place the content along an axis the pointer cannot scroll.
    m_Horizontal = m_Vertical = true;
    SetContentPosition(position);
    m_Horizontal = horizontal;
    m_Vertical = vertical;
}

// Measures in the viewport's space rather than the content's, because the content moves under the
// pointer during a drag and would shift its own reference.
bool ScrollRect::LocalPointer(const PointerEventData& e, glm::vec2& local) const
{
    RectTransform* viewport = Viewport();
    if (!viewport)
        return false;
    return viewport->ScreenPointToLocal(e.position, Canvas::EventCameraFor(GetNode()), local);
}

// Primary button only: drops leftover speed before a drag has begun, so gliding content stops.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& e)
{
    if (e.button == 0)
        m_Velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e)
{
    if (e.button != 0 || !IsActiveAndEnabled() || !m_Content)
        return;
    UpdateBounds();
    if (!LocalPointer(e, m_PointerStart))
        return;
    // OnDrag works from this pair of start positions. The drag flag is set last, so a pointer that
    // cannot be mapped to the viewport starts no drag.
    m_ContentStart = m_Content->AnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e)
{
    if (!m_Dragging || e.button != 0 || !IsActiveAndEnabled() || !m_Content)
        return;
    glm::vec2 local;
    if (!LocalPointer(e, local))
        return;
    UpdateBounds();
    // Computed from the start of the drag rather than the last event, so rounding and edge
    // corrections do not add up.
    glm::vec2 position = m_ContentStart + (local - m_PointerStart);
    const glm::vec2 offset = CalculateOffset(position - m_Content->AnchoredPosition());
    // Puts the content exactly at the edge, which is all Clamped needs. Elastic then gives back a
    // damped part of the overshoot: an offset of -100 in a view of 200 leaves the content about 43
    // past the edge.
    position += offset;
    if (m_MovementType == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f)
                position[axis] -= RubberDelta(offset[axis], m_ViewBounds.Size()[axis]);
    SetContentPosition(position);
}

// The speed is kept, so LateUpdate can carry the content on.
void ScrollRect::OnEndDrag(PointerEventData& e)
{
    if (e.button == 0)
        m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e)
{
    if (!IsActiveAndEnabled() || !m_Content)
        return;
    UpdateBounds();
    // The wheel's y is positive away from the user, which should bring up what lies above: the content moves down.
    glm::vec2 delta(e.scrollDelta.x, -e.scrollDelta.y);
    // With one axis enabled, the stronger wheel component drives it, so an ordinary vertical wheel
    // also scrolls a horizontal list.
    if (m_Vertical && !m_Horizontal)
    {
        if (std::abs(delta.x) > std::abs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_Horizontal && !m_Vertical)
    {
        if (std::abs(delta.y) > std::abs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    glm::vec2 position = m_Content->AnchoredPosition() + delta * m_ScrollSensitivity;
    // Only Clamped is corrected here; Elastic may overshoot and is pulled back by LateUpdate.
    if (m_MovementType == MovementType::Clamped)
        position += CalculateOffset(position - m_Content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnDisable()
{
    m_Dragging = false;
    m_Velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = m_Content.Get();
    if (!content)
        return;
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!m_Dragging && (offset != glm::vec2(0.0f) || m_Velocity != glm::vec2(0.0f)))
    {
        const glm::vec2 current = content->AnchoredPosition();
        glm::vec2 position = current;
        for (int axis = 0; axis < 2; ++axis)
        {
            if (m_MovementType == MovementType::Elastic && offset[axis] != 0.0f)
            {
                float speed = m_Velocity[axis];
                // Heads for the edge with the elasticity as smoothing time, continuing from the
                // current speed, so a fling past the edge turns around smoothly.
                position[axis] = SmoothDamp(current[axis], current[axis] + offset[axis], speed, m_Elasticity, dt);
                m_Velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            }
            else if (m_Inertia)
            {
                // The rate is the fraction of speed left after one second, whatever the frame
                // rate: at 0.135, a speed of 1000 falls to 135.
                m_Velocity[axis] *= std::pow(m_DecelerationRate, dt);
                if (std::abs(m_Velocity[axis]) < 1.0f)
                    m_Velocity[axis] = 0.0f;
                position[axis] += m_Velocity[axis] * dt;
            }
            else
                m_Velocity[axis] = 0.0f;
        }
        if (m_MovementType == MovementType::Clamped)
            position += CalculateOffset(position - current);
        SetContentPosition(position);
    }
    if (m_Dragging && m_Inertia && dt > 0.0f)
    {
        const glm::vec2 fresh = (content->AnchoredPosition() - m_PrevPosition) / dt;
        // Blends towards the latest frame's speed to even out jitter; a 0.02 s frame contributes
        // 20 percent. The cap at 1 prevents overshoot on long frames.
        m_Velocity += (fresh - m_Velocity) * std::min(1.0f, dt * 10.0f);
    }
    // Stored after this frame's movement, as the reference for the next frame's drag speed.
    m_PrevPosition = content->AnchoredPosition();
}

// Covers the settings only; bounds, speed and drag state are run-time values.
void ScrollRect::VisitFields(FieldVisitor& visitor)
{
    visitor.Ref("m_Content", m_Content);
    visitor.Ref("m_Viewport", m_Viewport);
    visitor.Value("m_Horizontal", m_Horizontal);
    visitor.Value("m_Vertical", m_Vertical);
    visitor.Enum("m_MovementType", m_MovementType, MOVEMENT_NAMES);
    visitor.Value("m_Elasticity", m_Elasticity);
    visitor.Value("m_Inertia", m_Inertia);
    visitor.Value("m_DecelerationRate", m_DecelerationRate);
    visitor.Value("m_ScrollSensitivity", m_ScrollSensitivity);
}

} // namespace Engine
