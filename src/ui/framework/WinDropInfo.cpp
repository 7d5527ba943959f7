/*
 * Registers a component that adds only its type name.
 */
#include "ui/framework/WinDropInfo.h"

#include "engine/core/ComponentRegistry.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinDropInfo);

} // namespace RUI
