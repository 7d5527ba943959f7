#include "battle/gestures/GestureCamera.h"

#include "engine/render/Camera.h"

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
    return Engine::Camera::Main();
}
