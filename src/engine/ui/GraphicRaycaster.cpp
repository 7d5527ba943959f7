#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(GraphicRaycaster);

void GraphicRaycaster::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_AlphaThreshold", m_AlphaThreshold);
}

} // namespace Engine
