#pragma once

class MonsterOnTheField;

/// The combat rules of the balance list that several parts of the battle share.
class BattleRules
{
public:
    /// The effect-landing roll of a harmful effect: lands when a percent roll is at least the target's
    /// resistance minus the caster's accuracy, floored at the list's minimum resistance. Always draws one roll.
    static bool CanApplyEffect(const MonsterOnTheField& parent, const MonsterOnTheField& target);
    /// The damage scale of a skill's hits and heals: the super-attack scale or the normal one.
    static float GetAttackScale(bool superAttack);
};
