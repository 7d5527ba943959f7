/*
 * Defines the stat kinds and set types of runes, each enum with a table of its names, an EnumNames
 * overload that returns the table, and a count. Enum value and table position must stay in step.
 */
#pragma once

#include "foundation/util/EnumNames.h"

#include <span>
#include <string_view>

/// A rune stat kind. Only the three Percent kinds of HP, ATK and DEF are shares of the monster's base stat.
enum class RuneCharacteristic : int
{
    // These values also index the short names in RuneCharacteristicHelper.cpp, so a kind inserted
    // here needs its short name at the same position there.
    HPPlus = 0,
    HPPercent = 1,
    ATKPlus = 2,
    ATKPercent = 3,
    DEFPlus = 4,
    DEFPercent = 5,
    SPDPlus = 6,
    CritRatePercent = 7,
    CritDmgPercent = 8,
    EffectRESPercent = 9,
    EffectACCPercent = 10,
    Count = 11,
};
// Indexed by enum value, with Count named too: 12 entries for 11 real kinds.
inline constexpr std::string_view RUNE_CHARACTERISTIC_NAMES[] = {
    "HPPlus",  "HPPercent",       "ATKPlus",        "ATKPercent",       "DEFPlus",          "DEFPercent",
    "SPDPlus", "CritRatePercent", "CritDmgPercent", "EffectRESPercent", "EffectACCPercent", "Count"};
// The argument only selects the overload; its value is not read.
constexpr std::span<const std::string_view> EnumNames(RuneCharacteristic)
{
    return RUNE_CHARACTERISTIC_NAMES;
}
inline constexpr int RUNE_CHARACTERISTIC_COUNT = 11;

/// The set a rune belongs to.
enum class RuneType : int
{
    None = 0,
    Endurance = 1,
    CriticalHit = 2,
    Protection = 3,
    Power = 4,
    Accuracy = 5,
    Resistance = 6,
    Vampire = 7,
    Stun = 8,
    Vengeance = 9,
    Speed = 10,
    Count = 11,
};
inline constexpr std::string_view RUNE_TYPE_NAMES[] = {"None",  "Endurance", "CriticalHit", "Protection",
                                                       "Power", "Accuracy",  "Resistance",  "Vampire",
                                                       "Stun",  "Vengeance", "Speed",       "Count"};
constexpr std::span<const std::string_view> EnumNames(RuneType)
{
    return RUNE_TYPE_NAMES;
}
// Includes None, so the real sets are the ten values 1 to 10.
inline constexpr int RUNE_TYPE_COUNT = 11;
