/*
 * Numbers the camera's moves and effects and pairs each number with its text name.
 */
#pragma once

#include <span>
#include <string_view>

/// The camera rig's moves and effects, named by skills' animator actions. Aliased as CameraTracker::CameraAnimation.
enum class CameraAnimation : int
{
    None = 0,
    MoveBehind = 1,
    FollowBall = 2,
    FollowEffect = 3,
    MoveBehindMatrix = 4,
    HeroShowoff = 5,
    HeroShowoff50 = 6,
    AnimatorEnd = 7,
    RotateScaler = 8,
    Zoom = 9,
    Shake = 10,
    ShakeWorlds = 11,
};
// Entry i names the enumerator of value i, so a new value needs its name at the same place: entry
// 8 is RotateScaler.
inline constexpr std::string_view CAMERA_ANIMATION_NAMES[] = {
    "None",        "MoveBehind",   "FollowBall", "FollowEffect", "MoveBehindMatrix", "HeroShowoff", "HeroShowoff50",
    "AnimatorEnd", "RotateScaler", "Zoom",       "Shake",        "ShakeWorlds",
};
constexpr std::span<const std::string_view> EnumNames(CameraAnimation)
{
    return CAMERA_ANIMATION_NAMES;
}
