#pragma once

#include <glm/vec2.hpp>

namespace Engine
{

class Camera;
class Transform;

/// Maps screen points (pixels from the bottom left, y up) onto the plane of a UI rectangle.
namespace ScreenRay
{

/// The point where the screen point's ray meets the local z = 0 plane of transform. Without a camera the screen is
/// the world (screen-space canvases: world units are pixels, looking along +z). False when the ray runs parallel.
bool ToLocalPlane(const glm::vec2& screenPoint, const Camera* camera, const Transform& transform, glm::vec2& local);

} // namespace ScreenRay

} // namespace Engine
