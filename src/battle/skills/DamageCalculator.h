#pragma once

#include "battle/skills/AttackLogic.h"
#include "gamedata/json/JsonValue.h"

#include <string>

class MonsterOnTheField;
class MyMonster;

/// A damage or heal formula of eight coefficients: the caster's and the target's attack, maximum hit points and
/// defence, a flat amount and a weight of the target's hit-point ratio. Used by hits, heals, revives and buffs.
class DamageCalculator
{
public:
    float m_FromATK = 0;
    float m_FromHP = 0;
    float m_FromDEF = 0;
    float m_ToATK = 0;
    float m_ToHP = 0;
    float m_ToDEF = 0;
    float m_Default = 0;
    float m_HPScale = 0;

    /// The raw amount of one hit or heal of monster on target, in single precision in the stated order.
    int GetDamage(const MonsterOnTheField& monster, const MonsterOnTheField& target) const;

    /// The formula as rich text for a monster's skill screen, with the attack-type scale of the skill that owns
    /// action (1 without one). A formula of the caster alone shows its value for the monster's stats with runes.
    std::string GetLocalization(const MyMonster& monster, const AttackLogic::ActionBase* action) const;

    static constexpr const char* format = "<color=#FF8400>{0}</color> <color=#4C90FF>({1})</color>";
    static constexpr const char* format2 = "<color=#4C90FF>({0})</color>";
    static constexpr const char* format_xN = "<color=#FF8400>{0} <color=#4C90FF>({1})</color> x{2}</color>";
    static constexpr const char* format2_xN = "<color=#4C90FF>({0})</color> <color=#FF8400>x{1}</color>";

    /// Reads the list's "damageCalculator" object; missing keys are 0.
    static DamageCalculator Read(const Game::JsonValue& json);
};
