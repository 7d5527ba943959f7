/*
 * Forwards to InstanceList<Renderer>, which every Renderer holds as a member.
 */
#include "engine/render/Renderer.h"

namespace Engine
{

const std::vector<Renderer*>& Renderer::All()
{
    return InstanceList<Renderer>::All();
}

} // namespace Engine
