#pragma once

#include "engine/core/Node.h"

#include <glm/vec4.hpp>
#include <memory>

namespace Engine
{
class Material;
}

namespace Game
{

/// The planet's halo: a ring that always faces the camera, drawn behind the planet, fading from its medium colour
/// at the medium radius to its outer colour at the outer radius. There is one halo at a time, whatever the planet;
/// before the first one exists, showing or fading it does nothing.
class Atmosphere
{
public:
    static constexpr int PointsCount = 16;
    /// How far behind the planet's centre, seen from the camera, the ring is drawn (world units).
    static constexpr float DISTANCE_BEHIND = 22.0f;
    static constexpr float RING_SCALE = 0.9f;
    /// The material property that fades the halo.
    static constexpr const char* SCALE_COLOR = "_ScaleColor";

    static inline Engine::Handle<Engine::Node> m_Atmosphere;
    static inline std::shared_ptr<Engine::Material> m_Material;

    Atmosphere() = delete;

    /// Replaces the halo with a new one under parent, at the scene's origin and in unit world scale whatever the
    /// parent's scale, with the skin's "AtmosphereMat". Without that material the ring is built but not drawn.
    static void Init(const glm::vec4& mediumColor, const glm::vec4& outerColor, float mediumRadius, float outerRadius,
                     Engine::Node* parent);
    static void SetActive(bool active);
    static void ChangeColorScale(float value);
};

} // namespace Game
