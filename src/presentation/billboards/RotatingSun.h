#pragma once

#include "engine/core/Component.h"

/// Carries the scene's light: placed once at a random point of an ellipse around the sun's reference direction,
/// `m_Radius` high and twice that across, and turned toward its parent's origin. The angle is drawn when the
/// component is made and never advances, so the sun moves only with its reference.
class RotatingSun : public Engine::Component
{
public:
    Engine::Transform* m_Transfrom = nullptr;
    float m_RotationSpeed = 0.01f;
    float m_Radius = 0.5f;
    float m_RotationAngle = 10.0f;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "RotatingSun"; }

protected:
    void Awake() override;
    void Update() override;
};
