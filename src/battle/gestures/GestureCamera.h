#pragma once

namespace Engine
{
class Camera;
}

/// The camera that gesture trails hang under and project their points through: the one set here, else the camera
/// rig's real camera, else the main camera.
class GestureCamera
{
public:
    static void Set(Engine::Camera* camera);
    /// Null when there is neither.
    static Engine::Camera* Get();
};
