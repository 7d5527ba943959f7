/*
 * Turns a node's transform and the lens settings into matrices, pixel rectangles and point
 * conversions. Viewport space is the hub: screen points are converted to it through PixelRect, and
 * world points are reached from it through the view and projection settings, so the screen and ray
 * functions are short chains of the others. Nothing is cached, so a moved node, a resized target
 * or a changed setting shows in the next call. AllEnabled gives the drawing order and Main picks
 * from it. VisitFields passes the settings to a visitor but leaves out the target texture.
 */
#include "engine/render/Camera.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace Engine
{

ORV_REGISTER_COMPONENT(Camera);

namespace
{

constexpr EnumName CLEAR_NAMES[] = {
    {"Color", static_cast<int>(CameraClear::Color)},
    {"Depth", static_cast<int>(CameraClear::Depth)},
    {"Nothing", static_cast<int>(CameraClear::Nothing)},
};
constexpr EnumName PROJECTION_NAMES[] = {
    {"Perspective", static_cast<int>(CameraProjection::Perspective)},
    {"Orthographic", static_cast<int>(CameraProjection::Orthographic)},
};

} // namespace

void Camera::SetClipPlanes(float nearClip, float farClip)
{
    m_Near = nearClip;
    m_Far = farClip;
}

glm::ivec2 Camera::TargetSize() const
{
    if (m_Target)
        return {m_Target->Width(), m_Target->Height()};
    return {Screen::Width(), Screen::Height()};
}

// Rounds the two edges and subtracts, instead of rounding the width, so neighbouring viewports
// share an edge without gap or overlap. On a target 101 pixels wide, the left half ends at
// lround(50.5) = 51 and the right half starts there, giving widths of 51 and 50.
glm::ivec4 Camera::PixelRect() const
{
    const glm::vec2 size(TargetSize());
    const glm::vec4 v = glm::clamp(m_Viewport, glm::vec4(0.0f), glm::vec4(1.0f));
    const int x0 = static_cast<int>(std::lround(v.x * size.x));
    const int y0 = static_cast<int>(std::lround(v.y * size.y));
    const int x1 = static_cast<int>(std::lround(std::min(v.x + v.z, 1.0f) * size.x));
    const int y1 = static_cast<int>(std::lround(std::min(v.y + v.w, 1.0f) * size.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

float Camera::Aspect() const
{
    const glm::ivec4 r = PixelRect();
    // An empty rectangle gives 1, which keeps a zero or a division by zero out of the projection.
    return r.w > 0 && r.z > 0 ? static_cast<float>(r.z) / static_cast<float>(r.w) : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const
{
    // World to camera space without scale, then z flipped: the GL looks down -z, our cameras along +z.
    const Transform& t = GetTransform();
    const glm::mat4 rigid = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(rigid);
}

glm::mat4 Camera::ProjectionMatrix() const
{
    const float aspect = Aspect();
    if (m_Projection == CameraProjection::Orthographic)
    {
        const float h = m_OrthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, m_Near, m_Far);
    }
    return glm::perspective(glm::radians(m_FieldOfView), aspect, m_Near, m_Far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const
{
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    // In perspective w is the distance in front of the camera, so it nears zero for points level
    // with the camera; the tiny stand-by divisor avoids dividing by zero. Points behind still get
    // x and y, and callers tell them by a negative z.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const
{
    // The point at distance z in front of the camera, in GL view space, then back to the world.
    const float aspect = Aspect();
    float halfHeight = m_OrthographicSize;
    // In perspective the visible half height grows with distance: at 60 degrees and z = 10 it is
    // 10 * tan(30°), about 5.77. In orthographic it stays the same at any distance, and z only
    // moves the point forward.
    if (m_Projection == CameraProjection::Perspective)
        halfHeight = v.z * std::tan(glm::radians(m_FieldOfView) * 0.5f);
    const glm::vec4 view((v.x * 2.0f - 1.0f) * halfHeight * aspect, (v.y * 2.0f - 1.0f) * halfHeight, -v.z, 1.0f);
    return glm::vec3(glm::inverse(ViewMatrix()) * view);
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const
{
    const glm::vec4 r(PixelRect());
    return {r.z > 0 ? (s.x - r.x) / r.z : 0.0f, r.w > 0 ? (s.y - r.y) / r.w : 0.0f, s.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const
{
    const glm::vec4 r(PixelRect());
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// Unprojects the same viewport point at two distances one unit apart, which suits both
// projections: perspective rays spread out, orthographic ones run parallel. The two points differ
// by one unit in depth, so the direction has a length to normalise.
Ray Camera::ViewportPointToRay(const glm::vec2& v) const
{
    const glm::vec3 from = ViewportToWorldPoint({v, m_Near});
    const glm::vec3 to = ViewportToWorldPoint({v, m_Near + 1.0f});
    return {from, glm::normalize(to - from)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const
{
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0.0f})));
}

std::vector<Camera*> Camera::AllEnabled()
{
    std::vector<Camera*> enabled;
    for (Camera* camera : InstanceList<Camera>::All())
        if (camera->IsActiveAndEnabled())
            enabled.push_back(camera);
    // A stable sort, so cameras of equal depth keep the order of the instance list.
    std::stable_sort(enabled.begin(), enabled.end(), [](Camera* a, Camera* b) { return a->m_Depth < b->m_Depth; });
    return enabled;
}

Camera* Camera::Main()
{
    for (Camera* camera : AllEnabled())
        if (!camera->m_Target)
            return camera;
    return nullptr;
}

void Camera::VisitFields(FieldVisitor& v)
{
    v.Value("m_Viewport", m_Viewport);
    v.Value("m_Depth", m_Depth);
    v.Enum("m_ClearFlags", m_Clear, CLEAR_NAMES);
    v.Value("m_BackgroundColor", m_Background);
    // The mask travels as a signed int and is written back, since the visitor may have replaced
    // it. The bits survive both casts: the default of all layers is seen as -1 and comes back as
    // all ones.
    int mask = static_cast<int>(m_CullingMask);
    v.Value("m_CullingMask", mask);
    m_CullingMask = static_cast<std::uint32_t>(mask);
    v.Enum("m_Projection", m_Projection, PROJECTION_NAMES);
    v.Value("m_FieldOfView", m_FieldOfView);
    v.Value("m_OrthographicSize", m_OrthographicSize);
    v.Value("m_NearClip", m_Near);
    v.Value("m_FarClip", m_Far);
}

} // namespace Engine
