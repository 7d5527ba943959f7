#pragma once

#include "battle/gestures/GameGestureType.h"
#include "battle/gestures/GestureTouch.h"

#include <array>
#include <glm/vec2.hpp>
#include <memory>

/// The gesture side of touch input: one record per finger for at most two fingers, each with its trail and
/// recogniser, classified when the finger lifts (tap, double tap, swipe, four ticks, and the two-finger tap and
/// swipe-out). The input controller feeds it and hands the finished touch to the battle.
class GameGestures
{
public:
    using GestureType = GameGestureType;
    using GestureTouch = ::GestureTouch;

    static constexpr int c_TouchesCount = 2;
    static constexpr float c_TapTime = 2.0f;
    static constexpr float c_DoubleTapTime = 0.3f;
    /// Of the screen's height: how far a tap may wander.
    static constexpr float TapDistanceShare = 0.07f;
    static constexpr float DefaultDistanceZ = 1.0f;
    static constexpr int m_CustomTouchId = GestureTouch::FREE;

    /// Makes the one instance with two free records, once; measures the tap distance on the current screen.
    static void Init();
    /// Null before Init.
    static GameGestures* Instance() { return s_Instance.get(); }
    static float TapDistance() { return s_TapDistance; }
    /// Forgets the instance and the last tap (a new run, or a test).
    static void Shutdown();

    void TouchBegan(int id, glm::vec2 point);
    void TouchMoved(int id, glm::vec2 point);
    /// The end point is not used: the stroke ends at its last move.
    void TouchEnded(int id, glm::vec2 point);
    /// The running or finished record of that id; null when there is none or it waits to be combined.
    GestureTouch* GetGesture(int touchId);
    /// clear: the record is freed; otherwise its trail waits, shimmering.
    void ClearTouch(int touchId, bool clear);

    /// Trails and recognisers are made (true from the start).
    bool m_DrawGestures = true;
    std::array<GestureTouch, c_TouchesCount> m_GestureTouch{};

private:
    GestureTouch* Find(int id);
    void Cancel(GestureTouch& touch);
    void CheckForMultiGesture(GestureTouch& last);

    static inline std::unique_ptr<GameGestures> s_Instance;
    static inline float s_TapDistance = 0.0f;
    static inline float s_LastTapTime = 0.0f;
};
