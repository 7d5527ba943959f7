/*
 * Turns named clip events into half-turns of the rig's scaler and changes of the game speed. A
 * slow turn lowers the time scale and marks the rig; UnfreezeCamera or the stop of the move clears
 * the mark and applies the normal speed again. Event names that match nothing are ignored.
 */
#include "presentation/camera/CameraAnimator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "presentation/camera/CameraTracker.h"
#include "presentation/host/PresentationHost.h"

#include <string_view>

ORV_REGISTER_COMPONENT(CameraAnimator);

void CameraAnimator::RotateSlowly(float duration, float factor)
{
    CameraTracker* rig = CameraTracker::m_Instance.Get();
    if (!rig)
        return;
    const float scale = Engine::Time::TimeScale();
    PresentationHost::Get().SetTimeScale(scale * factor);
    rig->m_SlowMotionOfMove = true;
    // The time scale from before the slow-down divides the duration: at scale 2 an event of 1.2
    // gives a turn of 0.6. A scale of 0 keeps the duration and avoids the division.
    rig->PlayScalerAnimation(CameraAnimation::RotateScaler, scale > 0.0f ? duration / scale : duration);
}

void CameraAnimator::RotateCamera(float duration)
{
    if (CameraTracker* rig = CameraTracker::m_Instance.Get())
        rig->PlayScalerAnimation(CameraAnimation::RotateScaler, duration);
}

void CameraAnimator::UnfreezeCamera()
{
    if (CameraTracker* rig = CameraTracker::m_Instance.Get())
        rig->m_SlowMotionOfMove = false;
    PresentationHost::Get().ApplySpeed();
}

void CameraAnimator::OnAnimationEvent(const Engine::AnimationEvent& event)
{
    const std::string_view name = event.name;
    if (name == "RotateLikeMatrix")
        RotateLikeMatrix(event.argument);
    else if (name == "RotateLikeMatrix50")
        RotateLikeMatrix50(event.argument);
    else if (name == "RotateCamera")
        RotateCamera(event.argument);
    else if (name == "UnfreezeCamera")
        UnfreezeCamera();
}
