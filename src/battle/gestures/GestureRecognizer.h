#pragma once

#include "foundation/assets/PrefabInfoInitializer.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Engine
{
class LineRenderer;
class Material;
} // namespace Engine

/// One finger's stroke: collects its screen points, draws them as a coloured trail in front of the battle camera
/// and classifies the stroke after every point as nothing, a line or a tick pointing up, down, left or right. The
/// component of the pooled trail template; the touch layer feeds it and reads the result when the finger lifts.
class GestureRecognizer : public PrefabInfoInitializer
{
public:
    enum class GestureType : int
    {
        None = 0,
        Line = 1,
        TickUp = 2,
        TickDown = 3,
        TickRight = 4,
        TickLeft = 5,
    };
    static constexpr std::string_view GESTURE_TYPE_NAMES[] = {"None",     "Line",      "TickUp",
                                                              "TickDown", "TickRight", "TickLeft"};
    friend constexpr std::span<const std::string_view> EnumNames(GestureType) { return GESTURE_TYPE_NAMES; }

    static constexpr float AnimationTime = 0.1f; ///< the shimmer's time constant, seconds
    static constexpr float DefaultScaleValue = 5.0f;
    static constexpr float MinScaleValue = 3.0f;
    static constexpr float MaxScaleValue = 5.0f;
    static constexpr float DefaultDistanceZ = 1.0f;
    /// Relative to the screen, summed over x and y.
    static constexpr float MinDistanceForNewPoint = 0.001f;
    /// How far in front of the camera the points lie.
    static constexpr float PointsDepth = 10.0f;

    static constexpr glm::vec4 RedColor{1.0f, 0.2f, 0.2f, 0.8f};
    static constexpr glm::vec4 GreenColor{0.2f, 1.0f, 0.2f, 0.8f};
    static constexpr glm::vec4 BlueColor{0.2f, 0.2f, 1.0f, 0.8f};
    static constexpr glm::vec4 PurpleColor{1.0f, 0.2f, 1.0f, 0.8f};
    static constexpr glm::vec4 YellowColor{1.0f, 1.0f, 0.2f, 0.8f};
    static constexpr glm::vec4 WhiteColor{1.0f, 1.0f, 1.0f, 1.0f};
    static glm::vec4 ColorOf(GestureType type);

    /// How long a finished trail stays before it goes back to its pool; set on the template.
    float GestureAnimationTime = 0.3f;

    /// One more screen point (pixels from the bottom left); a point too close to the last is dropped.
    void AddPoint(glm::vec2 point);
    GestureType GetLastGesture() const { return m_LastGesture; }
    const std::vector<glm::vec2>& Points() const { return m_Points; }
    /// The classification of a stroke, in screen pixels with y up.
    static GestureType CheckGesture(std::span<const glm::vec2> points);
    /// Classifies, keeps the result and colours the trail by it.
    void UpdateGesture(std::span<const glm::vec2> points);

    /// The shimmer of a trail that waits for the battle; it shows on every trail, which share one material.
    void AnimateWaiting();
    bool GetAnimateWaiting() const { return m_AnimateWaiting; }
    void SetAnimateWaiting(bool on);
    /// The trail goes back to its pool after GestureAnimationTime.
    void RemoveGesture();
    /// A screen point 10 units in front of the camera, in the trail's own space.
    glm::vec3 Get3DFrom2D(glm::vec2 point) const;

    Engine::LineRenderer* GetLine() const { return m_Line; }
    /// The material every trail draws with, made by the first trail that sets up.
    static const std::shared_ptr<Engine::Material>& SharedMaterial() { return s_Material; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GestureRecognizer"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetUp();
    static void SetScale(float scale);

    Engine::LineRenderer* m_Line = nullptr;
    std::vector<glm::vec2> m_Points;
    std::vector<glm::vec3> m_Points3D;
    float m_WaitingTime = 0.0f;
    bool m_AnimateWaiting = false;
    GestureType m_LastGesture = GestureType::None;

    static inline std::shared_ptr<Engine::Material> s_Material;
};
