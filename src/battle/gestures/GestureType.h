#pragma once

#include "foundation/util/EnumNames.h"

#include <span>
#include <string_view>

/// The kind of a finished touch, and the name of a super-attack gesture. The battle's pool hands out Swipe and
/// the four ticks; Locked marks an enemy's ready super attack. Aliased as GameGestures::GestureType.
enum class GestureType : int
{
    None = 0,
    TouchStarted = 1,
    TouchFinished = 2,
    Tap = 3,
    DoubleTap = 4,
    TapTwoFingers = 5,
    SwipeFromPerson = 6,
    Swipe = 7,
    AnySwipe = 8,
    DoubleSwipeOut = 9,
    Circle = 10,
    Triangle = 11,
    Rectangle = 12,
    Infinity = 13,
    TickUp = 14,
    TickLeft = 15,
    TickRight = 16,
    TickDown = 17,
    Star = 18,
    CameraRotation = 19,
    Locked = 20,
    Count = 21,
};
inline constexpr std::string_view GESTURE_TYPE_NAMES[] = {
    "None",   "TouchStarted", "TouchFinished",  "Tap",      "DoubleTap", "TapTwoFingers",  "SwipeFromPerson",
    "Swipe",  "AnySwipe",     "DoubleSwipeOut", "Circle",   "Triangle",  "Rectangle",      "Infinity",
    "TickUp", "TickLeft",     "TickRight",      "TickDown", "Star",      "CameraRotation", "Locked",
    "Count",
};
constexpr std::span<const std::string_view> EnumNames(GestureType)
{
    return GESTURE_TYPE_NAMES;
}
