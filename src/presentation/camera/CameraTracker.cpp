#include "presentation/camera/CameraTracker.h"

namespace
{

Engine::Transform* TransformOf(const Engine::Handle<Engine::Node>& node)
{
    return node ? &node->GetTransform() : nullptr;
}

} // namespace

Engine::Transform* CameraTracker::RealCamera()
{
    return TransformOf(m_RealCameraTrm);
}

Engine::Transform* CameraTracker::CameraRig()
{
    return TransformOf(m_CameraTrm);
}

Engine::Transform* CameraTracker::m_TransformForSun()
{
    return s_TransformForSun ? TransformOf(s_TransformForSun) : RealCamera();
}
