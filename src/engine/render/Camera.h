#pragma once

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/InstanceList.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace Engine
{

class RenderTexture;

enum class CameraClear
{
    Color,   ///< colour and depth
    Depth,   ///< depth only: draws over the cameras before it
    Nothing, ///< neither
};

enum class CameraProjection
{
    Perspective,
    Orthographic,
};

/// Sees the world from its node, looking along forward (+z) with y up, into a rectangle of the window or of a
/// render texture. Enabled cameras draw in ascending depth, each only the layers of its mask.
///
/// Screen points are pixels of the target from its bottom left; viewport points are 0..1 across the camera's
/// rectangle. In both, z is the distance in front of the camera along its forward axis.
class Camera : public Component
{
public:
    /// x, y, width, height as fractions of the target.
    const glm::vec4& Viewport() const { return m_Viewport; }
    void SetViewport(const glm::vec4& rect) { m_Viewport = rect; }
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    CameraClear ClearFlags() const { return m_Clear; }
    void SetClearFlags(CameraClear clear) { m_Clear = clear; }
    const glm::vec4& BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(const glm::vec4& color) { m_Background = color; }
    /// Bit n set: draws layer n.
    std::uint32_t CullingMask() const { return m_CullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_CullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (m_CullingMask >> layer & 1u) != 0; }

    CameraProjection Projection() const { return m_Projection; }
    void SetProjection(CameraProjection projection) { m_Projection = projection; }
    /// Vertical, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    /// Half the view's height in world units (orthographic).
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float NearClip() const { return m_Near; }
    float FarClip() const { return m_Far; }
    void SetClipPlanes(float nearClip, float farClip);

    /// Null: the window.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_Target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_Target = std::move(target); }
    /// The target's size in pixels (the screen's without a texture).
    glm::ivec2 TargetSize() const;
    /// The camera's rectangle in target pixels: x, y from the bottom left, width, height.
    glm::ivec4 PixelRect() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    /// From the near plane through a screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;

    /// Active, enabled cameras in drawing order (ascending depth, then creation order).
    static std::vector<Camera*> AllEnabled();
    /// The first enabled camera drawing to the window, or null.
    static Camera* Main();

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Camera"; }

private:
    glm::vec4 m_Viewport{0.0f, 0.0f, 1.0f, 1.0f};
    float m_Depth = 0.0f;
    CameraClear m_Clear = CameraClear::Color;
    glm::vec4 m_Background{0.1f, 0.1f, 0.2f, 1.0f};
    std::uint32_t m_CullingMask = ~0u;
    CameraProjection m_Projection = CameraProjection::Perspective;
    float m_FieldOfView = 60.0f;
    float m_OrthographicSize = 5.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    std::shared_ptr<RenderTexture> m_Target;
    InstanceList<Camera> m_Instance{this};
};

} // namespace Engine
