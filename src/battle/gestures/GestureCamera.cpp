/*
 * Looks the camera up afresh on each Get, so a rig camera or main camera that appears later is
 * used without another call to Set.
 */
#include "battle/gestures/GestureCamera.h"

#include "engine/render/Camera.h"
#include "presentation/camera/CameraTracker.h"

namespace
{
Engine::Handle<Engine::Camera> s_Camera;
}

void GestureCamera::Set(Engine::Camera* camera)
{
    s_Camera = camera;
}

Engine::Camera* GestureCamera::Get()
{
    if (Engine::Camera* camera = s_Camera.Get())
        return camera;
    if (Engine::Node* real = CameraTracker::m_RealCameraTrm.Get())
        if (auto* camera = real->GetComponent<Engine::Camera>())
            return camera;
    return Engine::Camera::Main();
}
