/*
 * Supplies the ratio between screen width and reference width, and has the canvas on its node redo
 * its root rectangle when the reference changes.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::SetReferenceResolution(const glm::vec2& resolution)
{
    if (resolution == m_ReferenceResolution)
        return;
    m_ReferenceResolution = resolution;
    if (Canvas* canvas = GetComponent<Canvas>())
        canvas->DriveRootRect();
}

float CanvasScaler::ScaleFactorFor(float screenWidth) const
{
    if (m_ReferenceResolution.x <= 0.0f || screenWidth <= 0.0f)
        return 1.0f;
    // Only the width counts: a 1600 pixel screen with a reference width of 800 gives 2.
    return screenWidth / m_ReferenceResolution.x;
}

void CanvasScaler::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_ReferenceResolution", m_ReferenceResolution);
}

} // namespace Engine
