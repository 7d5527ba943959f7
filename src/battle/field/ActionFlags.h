#pragma once

#include <span>
#include <string_view>

/// Outcome of one hit, heal or effect, combined as bit masks (the mask of a value v is 1 << v). Values below
/// Count each have a floating label over the monster; Kill has none.
enum class ActionFlags : int
{
    Absorb = 0,
    Critical = 1,
    Crushing = 2,
    Glancing = 3,
    Resist = 4,
    IncreaseAttackBar = 5,
    DecreaseAttackBar = 6,
    Immune = 7,
    Invulnerable = 8,
    Reflect = 9,
    Unkillable = 10,
    Unhealable = 11,
    Missed = 12,
    Count = 13,
    Kill = 14,
};
inline constexpr std::string_view ACTION_FLAGS_NAMES[] = {
    "Absorb",
    "Critical",
    "Crushing",
    "Glancing",
    "Resist",
    "IncreaseAttackBar",
    "DecreaseAttackBar",
    "Immune",
    "Invulnerable",
    "Reflect",
    "Unkillable",
    "Unhealable",
    "Missed",
    "Count",
    "Kill",
};
constexpr std::span<const std::string_view> EnumNames(ActionFlags)
{
    return ACTION_FLAGS_NAMES;
}

/// The mask of one flag.
constexpr int FlagMask(ActionFlags flag)
{
    return 1 << static_cast<int>(flag);
}
