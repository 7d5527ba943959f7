/*
 * Turns objects toward the viewer using the active camera's axes, read anew in LateUpdate so that
 * movement made in Update is already included.
 */
#include "presentation/billboards/Billboard.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "presentation/camera/CameraTracker.h"

ORV_REGISTER_COMPONENT(Billboard);
ORV_REGISTER_COMPONENT(BillboardAtmosphere);
ORV_REGISTER_COMPONENT(BillboardParentUp);
ORV_REGISTER_COMPONENT(BillboardCanvas);

void Billboard::LateUpdate()
{
    const Engine::Transform* camera = CameraTracker::RealCamera();
    if (camera == nullptr)
        return;
    // The target is one step from the object against the camera's view direction. The camera's
    // position plays no part, so all plain billboards stay parallel.
    m_Transform->LookAt(m_Transform->Position() - camera->Forward(), camera->Up());
}

void BillboardCanvas::LateUpdate()
{
    const Engine::Transform* camera = CameraTracker::RealCamera();
    if (camera == nullptr)
        return;
    m_Transform->LookAt(m_Transform->Position() + camera->Forward(), camera->Up());
}

void BillboardAtmosphere::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_Distance", m_Distance);
}

void BillboardAtmosphere::LateUpdate()
{
    const Engine::Transform* camera = CameraTracker::RealCamera();
    if (camera == nullptr)
        return;
    const glm::vec3 forward = camera->Forward();
    // With distance 1 and an unturned parent at the world origin, the object sits at forward and
    // looks at the point -forward, back along the view.
    m_Transform->SetLocalPosition(forward * m_Distance);
    m_Transform->LookAt(-forward, camera->Up());
}
