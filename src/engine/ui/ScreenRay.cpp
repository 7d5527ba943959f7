/*
 * Turns a screen point into a world ray, carries it into the transform's local space and
 * intersects it there with the plane z = 0.
 */
#include "engine/ui/ScreenRay.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/mat4x4.hpp>

namespace Engine
{

namespace
{

void WorldRay(const glm::vec2& screenPoint, const Camera* camera, glm::vec3& origin, glm::vec3& direction)
{
    if (camera)
    {
        const Ray ray = camera->ScreenPointToRay(screenPoint);
        origin = ray.origin;
        direction = ray.direction;
        return;
    }
    origin = {screenPoint.x, screenPoint.y, 0.0f};
    direction = {0.0f, 0.0f, 1.0f};
}

} // namespace

bool ScreenRay::ToLocalPlane(const glm::vec2& screenPoint, const Camera* camera, const Transform& transform,
                             glm::vec2& local)
{
    glm::vec3 origin, direction;
    WorldRay(screenPoint, camera, origin, direction);
    const glm::mat4 toLocal = transform.WorldToLocal();
    const glm::vec3 o = glm::vec3(toLocal * glm::vec4(origin, 1.0f));
    // With w = 0 the direction ignores the transform's translation, while w = 1 above applies it
    // to the origin.
    const glm::vec3 d = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
    if (std::abs(d.z) < 1e-6f)
        return false;
    // Solves o.z + t * d.z = 0. A negative t is accepted, so a plane behind the ray's origin still
    // yields a point.
    const float t = -o.z / d.z;
    local = {o.x + t * d.x, o.y + t * d.y};
    return true;
}

} // namespace Engine
