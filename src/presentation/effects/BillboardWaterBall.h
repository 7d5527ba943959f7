/*
 * Holds the settings and the running state of a bubble that pulses, then fades; the times are in
 * seconds and the alpha swings around m_MidAlpha.
 */
#pragma once

#include "presentation/billboards/Billboard.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

namespace Engine
{
class Material;
}

/// A pulsing water bubble that pops in, wobbles, and after DestroyTime grows a little while it fades out.
class BillboardWaterBall : public Billboard
{
public:
    // With the defaults the alpha runs between 0.3 and 0.5.
    float m_MidAlpha = 0.4f;
    float m_Amplitude = 0.1f;
    float m_AmplitudeSize = 0.1f;
    // One full wobble of the size; it is a divisor and must not be zero.
    float AnimationTime = 0.7f;
    float AppearTime = 0.1f;
    float DestroyTime = 1.0f;
    // Growth during the fade as a share of the size: 0.3 ends at 1.3 times.
    float DestroyScale = 0.3f;
    float DestroyingTime = 0.15f;

    float Alpha() const { return m_Color.a; }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "BillboardWaterBall"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void WriteAlpha(float alpha);

    glm::vec3 m_InitialScale{1.0f};
    glm::vec3 m_DestroyScale{1.0f};
    bool m_Destroying = false;
    // Time since the enable, or time left once m_Destroying is set.
    float m_Time = 0.0f;
    float m_InitialAlpha = 0.0f;
    std::shared_ptr<Engine::Material> m_Material;
    glm::vec4 m_Color{1.0f};
};
