#pragma once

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

    /// Reads the list's "damageCalculator" object; missing keys are 0.
    static DamageCalculator Read(const Game::JsonValue& json);
};
