#pragma once

#include "engine/core/Component.h"
#include "engine/render/InstanceList.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine
{

/// A directional light shining along its node's forward axis. Lit and toon materials use the first active one.
class Light : public Component
{
public:
    const glm::vec4& Color() const { return m_Color; }
    void SetColor(const glm::vec4& color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    /// The way the light travels, in world space.
    glm::vec3 Direction() const;

    /// The first active, enabled light, in creation order; null when there is none.
    static Light* Main();

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Light"; }

private:
    glm::vec4 m_Color{1.0f};
    float m_Intensity = 1.0f;
    InstanceList<Light> m_Instance{this};
};

} // namespace Engine
