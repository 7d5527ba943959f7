/*
 * Registers the mask component, whose class adds only its type name.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/ComponentRegistry.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(RectMask);

} // namespace Engine
