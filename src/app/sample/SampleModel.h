#pragma once

#include "engine/core/Component.h"

namespace App
{

/// The sample scene's creature, made in code until models load from files: a faceted, lit body with eyes that
/// turns and bobs, so that light and animation can be seen.
class SampleModel final : public Engine::Component
{
public:
    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "SampleModel"; }

protected:
    void Awake() override;
    void Update() override;

private:
    float m_TurnSpeed = 40.0f; ///< degrees a second
    float m_BobHeight = 0.15f;
    glm::vec4 m_Color{0.94f, 0.35f, 0.18f, 1.0f};
    float m_Age = 0.0f;
    glm::vec3 m_Base{0.0f}; ///< where the file put it; the bob moves about it
};

/// Additive sparks rising around their node, made in code: the sample scene's particles.
class SampleSparks final : public Engine::Component
{
public:
    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "SampleSparks"; }

protected:
    void Awake() override;
    void Update() override;

private:
    int m_Count = 24;
    float m_Radius = 1.2f;
    float m_Rise = 0.8f; ///< units a second
    glm::vec4 m_Color{1.0f, 0.75f, 0.3f, 1.0f};
};

} // namespace App
