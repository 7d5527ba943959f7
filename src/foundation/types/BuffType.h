#pragma once

#include <span>
#include <string_view>

/// The kind of a buff; the buff factory makes one class per kind. The name is also the kind's text key after
/// "Buff_" and the stem of most of its icon names.
enum class BuffType : int
{
    None = 0,
    AbsorbDamage = 1,
    ChangeDamageOut = 2,
    ChangeDamageIn = 3,
    ChangeCharacteristic = 4,
    Stun = 5,
    Sleep = 6,
    Silence = 7,
    Provoke = 8,
    DamageOverTime = 9,
    RestoreHP = 10,
    CounterAttack = 11,
    ReflectDmg = 12,
    ImmuneToDmg = 13,
    ImmuneToDebuffs = 14,
    ImmuneToBuffs = 15,
    Unkillable = 16,
    NoHealing = 17,
    ChangeGlancingHit = 18,
    ChangeCrushingHit = 19,
    ChangeSpeedAndEnergy = 20,
    CritResist = 21,
    IncreaseCharacteristicEachMove = 22,
    AdditionalMove = 23,
    BuffBomb = 24,
    IgnoreArmor = 25,
    RuneSetBuffVampire = 26,
    RuneSetBuffStun = 27,
    RuneSetBuffVengeance = 28,
    Count = 29,
};

inline constexpr std::string_view BUFF_TYPE_NAMES[] = {
    "None",
    "AbsorbDamage",
    "ChangeDamageOut",
    "ChangeDamageIn",
    "ChangeCharacteristic",
    "Stun",
    "Sleep",
    "Silence",
    "Provoke",
    "DamageOverTime",
    "RestoreHP",
    "CounterAttack",
    "ReflectDmg",
    "ImmuneToDmg",
    "ImmuneToDebuffs",
    "ImmuneToBuffs",
    "Unkillable",
    "NoHealing",
    "ChangeGlancingHit",
    "ChangeCrushingHit",
    "ChangeSpeedAndEnergy",
    "CritResist",
    "IncreaseCharacteristicEachMove",
    "AdditionalMove",
    "BuffBomb",
    "IgnoreArmor",
    "RuneSetBuffVampire",
    "RuneSetBuffStun",
    "RuneSetBuffVengeance",
    "Count",
};
constexpr std::span<const std::string_view> EnumNames(BuffType)
{
    return BUFF_TYPE_NAMES;
}
