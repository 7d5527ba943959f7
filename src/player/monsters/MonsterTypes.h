#pragma once

// The vocabulary of monsters that every layer above shares: elements, qualities, roles and the nine stats.

#include "foundation/util/EnumNames.h"

#include <span>
#include <string_view>

enum class ElementType : int
{
    Fire = 0,
    Water = 1,
    Air = 2,
    Earth = 3,
    Light = 4,
    Dark = 5,
    Count = 6,
    None = 7,
};
inline constexpr std::string_view ELEMENT_TYPE_NAMES[] = {"Fire",  "Water", "Air",   "Earth",
                                                          "Light", "Dark",  "Count", "None"};
constexpr std::span<const std::string_view> EnumNames(ElementType)
{
    return ELEMENT_TYPE_NAMES;
}
inline constexpr int ELEMENT_COUNT = 6;

/// Quality of monsters (Common until awakened, then Epic) and rarity of runes.
enum class GeneralQuality : int
{
    Common = 0,
    Magic = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Count = 5,
};
inline constexpr std::string_view GENERAL_QUALITY_NAMES[] = {"Common", "Magic", "Rare", "Epic", "Legendary", "Count"};
constexpr std::span<const std::string_view> EnumNames(GeneralQuality)
{
    return GENERAL_QUALITY_NAMES;
}

/// A kind's role; an unknown name in a list reads as None.
enum class MobType : int
{
    None = 0,
    Attack = 1,
    Defense = 2,
    HP = 3,
    Support = 4,
    Material = 5,
    Boss = 6,
    Count = 7,
};
inline constexpr std::string_view MOB_TYPE_NAMES[] = {"None",    "Attack",   "Defense", "HP",
                                                      "Support", "Material", "Boss",    "Count"};
constexpr std::span<const std::string_view> EnumNames(MobType)
{
    return MOB_TYPE_NAMES;
}
inline constexpr int MOB_TYPE_COUNT = 7;

/// Index of a monster's nine stats.
enum class Characteristic : int
{
    Hitpoints = 0,
    Attack = 1,
    Defense = 2,
    Speed = 3,
    CriticalRating = 4,
    CriticalDamage = 5,
    EffectResistance = 6,
    EffectAccuracy = 7,
    Energy = 8,
    Count = 9,
};
inline constexpr std::string_view CHARACTERISTIC_NAMES[] = {
    "Hitpoints",      "Attack",           "Defense",        "Speed",  "CriticalRating",
    "CriticalDamage", "EffectResistance", "EffectAccuracy", "Energy", "Count"};
constexpr std::span<const std::string_view> EnumNames(Characteristic)
{
    return CHARACTERISTIC_NAMES;
}
inline constexpr int CHARACTERISTIC_COUNT = 9;

/// Which experience scale a reward uses.
enum class KillMode : int
{
    Default = 0,
    Idle = 1,
    Offline = 2,
    Boss = 3,
    Count = 4,
};
inline constexpr std::string_view KILL_MODE_NAMES[] = {"Default", "Idle", "Offline", "Boss", "Count"};
constexpr std::span<const std::string_view> EnumNames(KillMode)
{
    return KILL_MODE_NAMES;
}
inline constexpr int KILL_MODE_COUNT = 4;
