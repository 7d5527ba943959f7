#pragma once

#include "engine/core/Component.h"

namespace Engine
{

/// Lets pointers hit the graphics of its canvas (and of nested canvases without a raycaster of their own).
/// Switched off, the canvas still draws but takes no pointer.
class GraphicRaycaster final : public Component
{
public:
    /// Graphics whose colour alpha is below this are not hit (0: every raycast target is hit, also invisible ones).
    float AlphaThreshold() const { return m_AlphaThreshold; }
    void SetAlphaThreshold(float threshold) { m_AlphaThreshold = threshold; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GraphicRaycaster"; }

private:
    float m_AlphaThreshold = 0.0f;
};

} // namespace Engine
