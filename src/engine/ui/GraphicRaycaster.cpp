/*
 * Registers the raycaster component, whose class carries no behaviour of its own.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/ComponentRegistry.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(GraphicRaycaster);

} // namespace Engine
