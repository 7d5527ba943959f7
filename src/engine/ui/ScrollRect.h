#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"

#include <glm/vec2.hpp>

namespace Engine
{

class RectTransform;

enum class MovementType
{
    Unrestricted, ///< the content may leave the view
    Elastic,      ///< it may be pulled past the edges and springs back
    Clamped,      ///< it stops at the edges
};

/// A view that scrolls its content rectangle by dragging (with inertia) and by the wheel. The content keeps its
/// anchors and pivot as set; only its anchored position moves. The viewport (this rectangle without one) usually
/// carries a RectMask to clip the content.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
public:
    /// Raised with the normalised position whenever the content moves.
    Signal<glm::vec2> OnValueChanged;

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return m_Horizontal; }
    bool Vertical() const { return m_Vertical; }
    void SetDirections(bool horizontal, bool vertical);
    MovementType Movement() const { return m_MovementType; }
    void SetMovementType(MovementType type) { m_MovementType = type; }
    void SetElasticity(float seconds) { m_Elasticity = seconds; }
    void SetInertia(bool on, float decelerationRate);
    /// Pixels per wheel step.
    void SetScrollSensitivity(float pixels) { m_ScrollSensitivity = pixels; }

    const glm::vec2& Velocity() const { return m_Velocity; }
    void SetVelocity(const glm::vec2& velocity) { m_Velocity = velocity; }
    void StopMovement() { m_Velocity = glm::vec2(0.0f); }
    bool IsDragging() const { return m_Dragging; }

    /// 0..1 per axis: x 0 shows the left end, y 0 the bottom end (1 the top). A content no larger than the view
    /// reads 0 (or 1 when pushed past the start).
    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(const glm::vec2& position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetNormalizedPosition(int axis, float value);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ScrollRect"; }

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds
    {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 Size() const { return max - min; }
    };
    void UpdateBounds();
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    void SetContentPosition(glm::vec2 position);
    bool LocalPointer(const PointerEventData& e, glm::vec2& local) const;

    Handle<RectTransform> m_Content;
    Handle<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 40.0f;

    Bounds m_ViewBounds;
    Bounds m_ContentBounds;
    glm::vec2 m_Velocity{0.0f};
    glm::vec2 m_PrevPosition{0.0f};
    glm::vec2 m_PointerStart{0.0f};
    glm::vec2 m_ContentStart{0.0f};
    bool m_Dragging = false;
};

} // namespace Engine
