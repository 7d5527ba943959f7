#pragma once

#include <memory>

namespace Engine
{
class AnimatorController;
}

/// The camera controller and its six move clips, made once and shared: rest at "Animation" 0, one clip for each
/// move value 1 to 6 that carries the mover relative to its target.
class CameraClips
{
public:
    static std::shared_ptr<const Engine::AnimatorController> GetCameraController();
};
