#pragma once

#include <span>
#include <string_view>

/// A field monster's states, bit n of its state mask. Aliased as MonsterOnTheField::States.
enum class MonsterState : int
{
    Dead = 0,
    Stun = 1,
    Sleep = 2,
    Silence = 3,
    ImmuneToDmg = 4,
    ImmuneToDebuffs = 5,
    ImmuneToBuffs = 6,
    Unkillable = 7,
    Count = 8,
};
inline constexpr std::string_view MONSTER_STATE_NAMES[] = {
    "Dead", "Stun", "Sleep", "Silence", "ImmuneToDmg", "ImmuneToDebuffs", "ImmuneToBuffs", "Unkillable", "Count",
};
constexpr std::span<const std::string_view> EnumNames(MonsterState)
{
    return MONSTER_STATE_NAMES;
}

/// The named masks of the state tests.
namespace StateMask
{
inline constexpr int State_Default = 0;
inline constexpr int State_Dead = 1;
inline constexpr int CantPerformAttack = 15; ///< dead, stunned, asleep or silenced
inline constexpr int CantRestoreEnergy = 7;  ///< dead, stunned or asleep
inline constexpr int NoSenseToAttackHim = 4; ///< asleep
inline constexpr int CantBeDamaged = 16;     ///< immune to damage (tested together with Dead)
inline constexpr int CantApplyDebuffs = 32;
inline constexpr int CantApplyBuffs = 64;
inline constexpr int CantBeKilled = 128;
} // namespace StateMask

/// Battle stats that only buffs change: two multipliers starting at 1, three fractions starting at 0. Aliased
/// as MonsterOnTheField::AdditionalStats.
enum class AdditionalStat : int
{
    Speed = 0,
    Energy = 1,
    GlancingHit = 2,
    CrushingHit = 3,
    CritResist = 4,
    Count = 5,
};
inline constexpr std::string_view ADDITIONAL_STAT_NAMES[] = {"Speed",       "Energy",     "GlancingHit",
                                                             "CrushingHit", "CritResist", "Count"};
constexpr std::span<const std::string_view> EnumNames(AdditionalStat)
{
    return ADDITIONAL_STAT_NAMES;
}
