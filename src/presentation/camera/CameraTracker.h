#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace Engine
{
class Transform;
}

/// The transforms that the camera rig publishes for the scenery that follows the view: the camera that draws the
/// world and the rig that carries it. Both are weak: a destroyed camera reads as none.
class CameraTracker
{
public:
    static inline Engine::Handle<Engine::Node> m_RealCameraTrm;
    static inline Engine::Handle<Engine::Node> m_CameraTrm;

    /// The real camera's transform, or null while there is none.
    static Engine::Transform* RealCamera();
    /// The rig's transform, or null while there is none.
    static Engine::Transform* CameraRig();
    /// The transform set as the sun's reference, or the real camera's when none is set (null without either).
    static Engine::Transform* m_TransformForSun();
    static void SetTransformForSun(Engine::Node* node) { s_TransformForSun = node; }

private:
    static inline Engine::Handle<Engine::Node> s_TransformForSun;
};
