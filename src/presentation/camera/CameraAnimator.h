#pragma once

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Component.h"

/// Hears the events of the camera clips on the mover: the slow-motion half-turns and the return of the speed.
class CameraAnimator : public Engine::Component, public Engine::IAnimationEventHandler
{
public:
    static constexpr float MatrixSlowDown = 0.3f;

    void RotateLikeMatrix(float duration) { RotateSlowly(duration, MatrixSlowDown); }
    void RotateLikeMatrix50(float duration) { RotateSlowly(duration, 0.5f); }
    void RotateCamera(float duration);
    void UnfreezeCamera();

    void OnAnimationEvent(const Engine::AnimationEvent& event) override;
    const char* TypeName() const override { return "CameraAnimator"; }

private:
    void RotateSlowly(float duration, float factor);
};
