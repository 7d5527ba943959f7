#include "Rig.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ModelGen
{

glm::mat4 Rig::World(int index) const
{
    glm::mat4 result(1.0f);
    for (int i = index; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent)
    {
        const RigNode& node = nodes[static_cast<std::size_t>(i)];
        const glm::mat4 local =
            glm::scale(glm::translate(glm::mat4(1.0f), node.translation) * glm::mat4_cast(node.rotation), node.scale);
        result = local * result;
    }
    return result;
}

} // namespace ModelGen
