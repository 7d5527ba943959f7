#include "ui/framework/RectPlacement.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace RUI
{

void PlaceAtWorld(Engine::RectTransform& rect, const glm::vec3& world)
{
    // A node moved to another parent keeps its world position but not its anchored one: the local position is
    // first brought back in line with the anchors, or the move below would be measured from the wrong place.
    rect.Apply();
    const glm::vec3 before = rect.GetTransform().LocalPosition();
    rect.GetTransform().SetPosition(world);
    const glm::vec3 moved = rect.GetTransform().LocalPosition() - before;
    rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(moved.x, moved.y));
}

} // namespace RUI
