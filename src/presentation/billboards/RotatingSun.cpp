/*
 * Places the sun's transform relative to a reference supplied by the camera tracker and turns it
 * to match. Awake fixes the angle, and Update recomputes the place from it, doing nothing while
 * the rig or the reference is missing.
 */
#include "presentation/billboards/RotatingSun.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "presentation/camera/CameraTracker.h"

#include <cmath>

ORV_REGISTER_COMPONENT(RotatingSun);

namespace
{
constexpr float TWO_PI = 6.2831853f;
}

void RotatingSun::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_RotationSpeed", m_RotationSpeed);
    visitor.Value("m_Radius", m_Radius);
}

void RotatingSun::Awake()
{
    m_Transfrom = &GetTransform();
    m_RotationAngle = TWO_PI * Engine::Random::Value();
}

void RotatingSun::Update()
{
    if (CameraTracker::CameraRig() == nullptr)
        return;
    const Engine::Transform* reference = CameraTracker::m_TransformForSun();
    if (reference == nullptr)
        return;
    // Only the direction of the reference's position counts, not its distance. With radius 0.5,
    // angle 0 shifts the sun 1.0 to the right, and a quarter turn shifts it 0.5 up.
    const glm::vec3 position = Engine::Normalized(reference->Position()) +
                               reference->Right() * (2.0f * m_Radius * std::cos(m_RotationAngle)) +
                               reference->Up() * (m_Radius * std::sin(m_RotationAngle));
    m_Transfrom->SetLocalPosition(position);
    m_Transfrom->SetLocalRotation(Engine::LookRotation(-Engine::Normalized(position)));
}
