#pragma once

#include <glm/vec3.hpp>

namespace Engine
{
class RectTransform;
}

namespace RUI
{

/// Moves a rectangle's pivot to a world position through its anchored position, which the rectangle keeps when
/// its parent changes (a position set on the transform alone would be laid out again).
void PlaceAtWorld(Engine::RectTransform& rect, const glm::vec3& world);

} // namespace RUI
