#include "ui/framework/RectPlacement.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace RUI
{

void PlaceAtWorld(Engine::RectTransform& rect, const glm::vec3& world)
{
    const glm::vec3 before = rect.GetTransform().LocalPosition();
    rect.GetTransform().SetPosition(world);
    const glm::vec3 moved = rect.GetTransform().LocalPosition() - before;
    rect.SetAnchoredPosition(rect.AnchoredPosition() + glm::vec2(moved.x, moved.y));
}

} // namespace RUI
