#pragma once

#include <span>
#include <string_view>

/// The kind of a finished touch, and the name of a super-attack gesture. The values marked unused are named but
/// no input makes them.
enum class GameGestureType : int
{
    None = 0,         ///< a cancelled touch
    TouchStarted = 1, ///< until the touch is classified; stays when no rule matches
    TouchFinished = 2,
    Tap = 3,
    DoubleTap = 4,
    TapTwoFingers = 5,
    SwipeFromPerson = 6, ///< unused
    Swipe = 7,           ///< a straight stroke
    AnySwipe = 8,        ///< unused
    DoubleSwipeOut = 9,
    Circle = 10,    ///< unused
    Triangle = 11,  ///< unused
    Rectangle = 12, ///< unused
    Infinity = 13,  ///< unused
    TickUp = 14,
    TickLeft = 15,
    TickRight = 16,
    TickDown = 17,
    Star = 18,           ///< unused
    CameraRotation = 19, ///< unused
    Locked = 20,         ///< marks an enemy's ready super attack
    Count = 21,
};

inline constexpr std::string_view GAME_GESTURE_TYPE_NAMES[] = {
    "None",   "TouchStarted", "TouchFinished",  "Tap",      "DoubleTap", "TapTwoFingers",  "SwipeFromPerson",
    "Swipe",  "AnySwipe",     "DoubleSwipeOut", "Circle",   "Triangle",  "Rectangle",      "Infinity",
    "TickUp", "TickLeft",     "TickRight",      "TickDown", "Star",      "CameraRotation", "Locked",
    "Count"};
constexpr std::span<const std::string_view> EnumNames(GameGestureType)
{
    return GAME_GESTURE_TYPE_NAMES;
}
