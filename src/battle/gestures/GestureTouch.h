#pragma once

#include "battle/gestures/GameGestureType.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

class GestureRecognizer;
class PrefabInfoWithInitializer;

/// One finger's touch as the gesture layer keeps it: its points, its trail and, once it lifted, its kind.
struct GestureTouch
{
    static constexpr int FREE = -1;

    int touchId = FREE;
    /// Seconds of real time since start-up.
    float startTouchTime = 0.0f;
    float endTouchTime = 0.0f;
    /// Every point of the touch, the first included.
    std::vector<glm::vec2> touchPoints;
    GameGestureType type = GameGestureType::None;
    /// Ended while another finger was down; waits to be combined with it.
    bool b_WillBeUsedForMultiTouch = false;
    /// Its trail stays and shimmers.
    bool b_WaitingForAnimation = false;
    /// Cancelled.
    bool b_AlreadyRecognized = false;

    /// The trail of this touch while it is still handed out for it, else null.
    GestureRecognizer* Recognizer() const;
    void SetTrail(std::shared_ptr<PrefabInfoWithInitializer> trail);

    /// Frees the record; its trail goes back to its pool after its delay.
    void RemoveGesture();
    /// The trail shimmers and the record keeps its id until a touch with the same id begins.
    void SaveGestureForWaiting();
    /// Quick enough and close enough to its first point to be a tap.
    bool CanBeTap() const;
    glm::vec2 GetFirstPoint() const { return touchPoints.empty() ? glm::vec2(0.0f) : touchPoints.front(); }

private:
    // The pooled trail and its hand-out: another hand-out of the same object is no longer ours.
    std::shared_ptr<PrefabInfoWithInitializer> m_Trail;
    std::uint32_t m_TrailHandOut = 0;
};
