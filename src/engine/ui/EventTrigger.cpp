/*
 * Registers the component; its handlers are defined inline in the class.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/core/ComponentRegistry.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(EventTrigger);

} // namespace Engine
