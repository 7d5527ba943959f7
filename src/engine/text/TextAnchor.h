#pragma once

#include "engine/core/FieldVisitor.h"

namespace Engine
{

/// Where content sits inside a larger rectangle: text in its box, children in a layout group.
enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

inline constexpr EnumName TEXT_ANCHOR_NAMES[] = {
    {"UpperLeft", 0},   {"UpperCenter", 1}, {"UpperRight", 2},  {"MiddleLeft", 3}, {"MiddleCenter", 4},
    {"MiddleRight", 5}, {"LowerLeft", 6},   {"LowerCenter", 7}, {"LowerRight", 8},
};

} // namespace Engine
