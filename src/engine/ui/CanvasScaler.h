#pragma once

#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace Engine
{

/// Scales a screen-space root canvas so that its width in canvas units is the reference width, whatever the
/// window's size; the height follows the screen's aspect.
class CanvasScaler final : public Component
{
public:
    const glm::vec2& ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(const glm::vec2& resolution);
    /// Screen pixels per canvas unit for a screen of that width (1 for a reference width of 0 or less).
    float ScaleFactorFor(float screenWidth) const;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "CanvasScaler"; }

private:
    glm::vec2 m_ReferenceResolution{800.0f, 600.0f};
};

} // namespace Engine
