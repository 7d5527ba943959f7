#pragma once

#include "battle/field/MonsterStates.h"
#include "player/balance/BasicParamsMeta.h"

class MonsterOnTheField;

/// The combat rules of the balance list that several parts of the battle share: element relations, hit kinds,
/// armour, the effect-landing roll and the attack-type scale. Every roll is a whole-percent roll of the seeded
/// generator that succeeds when it is below the chance.
class BattleRules
{
public:
    /// The relation of the attacker's element to the target's; Neutral for a monster without a known element.
    static Relation GetRelation(const MonsterOnTheField& parent, const MonsterOnTheField& target);
    /// Applies element relation, hit kind and armour to damage; returns Glancing, Critical, Crushing or 0. The
    /// kinds are exclusive and tried in that order.
    static int TryToChangeDamageWithRelations(int& damage, const MonsterOnTheField& parent,
                                              const MonsterOnTheField& target);
    /// One glancing or crushing roll: adds the hit's scale to dm on success. A chance below 1 fails without a roll.
    static bool TryToChangeDamageMultiplier(const HitParams& hit, float& dm, bool useDefaultValue,
                                            const MonsterOnTheField& mf, AdditionalStat stat);
    /// The armour factor A / (B + C x defence); 1 when the list gives no armour.
    static float CalculateDamageReductionFromDefense(int defense);
    /// The effect-landing roll of a harmful effect: lands when a percent roll is at least the target's
    /// resistance minus the caster's accuracy, floored at the list's minimum resistance. Always draws one roll.
    static bool CanApplyEffect(const MonsterOnTheField& parent, const MonsterOnTheField& target);
    /// A glancing hit carries no effects.
    static bool CanApplyEffects(int flag);
    /// The damage scale of a skill's hits and heals: the super-attack scale or the normal one.
    static float GetAttackScale(bool superAttack);
};
