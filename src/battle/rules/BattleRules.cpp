/*
 * Decides how hard a hit lands and whether its harmful effects take hold, from the stats of the
 * two monsters and the balance list. TryToChangeDamageWithRelations is the main path: relation
 * first, then at most one hit kind, then armour, with the result written back into damage. The
 * flag it returns is what CanApplyEffects tests, while CanApplyEffect makes the separate roll
 * against resistance. The class keeps no state of its own.
 */
#include "battle/rules/BattleRules.h"

#include "battle/field/ActionFlags.h"
#include "battle/field/MonsterOnTheField.h"
#include "foundation/util/HelpMethods.h"
#include "player/balance/BasicParams.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>

Relation BattleRules::GetRelation(const MonsterOnTheField& parent, const MonsterOnTheField& target)
{
    const MyMonster* attacker = parent.GetMyMonster();
    const MyMonster* defender = target.GetMyMonster();
    if (!attacker || !defender)
        return Relation::Neutral;
    return BasicParams::GetRelation(static_cast<int>(attacker->GetElementType()),
                                    static_cast<int>(defender->GetElementType()));
}

bool BattleRules::TryToChangeDamageMultiplier(const HitParams& hit, float& dm, bool useDefaultValue,
                                              const MonsterOnTheField& mf, AdditionalStat stat)
{
    // The list's chance counts only when useDefaultValue is set. The monster's own stat is added
    // either way, so the stat alone can bring the hit about. A failed roll leaves dm untouched.
    const int chance = (useDefaultValue ? hit.m_Chance : 0) + HelpMethods::RoundPercentage(mf.GetAdditionalStat(stat));
    if (chance < 1 || !HelpMethods::CheckProbability(chance))
        return false;
    dm += static_cast<float>(hit.m_DamageScale) / 100.0f;
    return true;
}

int BattleRules::TryToChangeDamageWithRelations(int& damage, const MonsterOnTheField& parent,
                                                const MonsterOnTheField& target)
{
    const BasicParamsMeta& meta = BasicParams::Meta();
    const GameConstants& constants = meta.m_GameConstants;
    const Relation relation = GetRelation(parent, target);
    float m = 1.0f;
    // Only disadvantage changes the multiplier directly: a setting of -30 gives 0.7. Advantage
    // works through the critical and crushing chances below.
    if (relation == Relation::Disadvantage)
        m = static_cast<float>(constants.DamageChangeOfDisadvantage) * 0.01f + 1.0f;
    int result = 0;
    if (TryToChangeDamageMultiplier(meta.GlancingHit, m, relation == Relation::Disadvantage, parent,
                                    AdditionalStat::GlancingHit))
    {
        result = FlagMask(ActionFlags::Glancing);
    }
    else
    {
        int chance = parent.GetCriticalRate() - target.GetCritResist();
        if (relation == Relation::Advantage)
            chance += constants.CriticalRateIncreaseOfAdvantage;
        if (HelpMethods::CheckProbability(chance))
        {
            // Critical damage is added to the multiplier, not multiplied with it: a value of 50
            // turns 1.0 into 1.5.
            m += static_cast<float>(parent.GetCriticalDamage()) / 100.0f;
            result = FlagMask(ActionFlags::Critical);
        }
        else if (TryToChangeDamageMultiplier(meta.CrushingHit, m, relation == Relation::Advantage, parent,
                                             AdditionalStat::CrushingHit))
        {
            result = FlagMask(ActionFlags::Crushing);
        }
    }
    // Rounding happens once, after both factors: damage 1000 with m at 1.5 and an armour factor of
    // 0.5 becomes 750.
    damage =
        HelpMethods::Round((m * static_cast<float>(damage)) * CalculateDamageReductionFromDefense(target.GetDefense()));
    return result;
}

float BattleRules::CalculateDamageReductionFromDefense(int defense)
{
    const ArmorClass& armor = BasicParams::Meta().m_ArmorClass;
    const float divisor = armor.B + armor.C * static_cast<float>(defense);
    // A list without armour (or one whose divisor vanishes) leaves the damage as it is instead of dividing by 0.
    if (divisor == 0.0f)
        return 1.0f;
    return armor.A / divisor;
}

bool BattleRules::CanApplyEffect(const MonsterOnTheField& parent, const MonsterOnTheField& target)
{
    const int minimum = BasicParams::IsInstalled() ? BasicParams::Constants().MinimumResistance : 0;
    // With resistance 40, accuracy 25 and a minimum of 20, the difference of 15 is raised to 20,
    // so a roll of 20 or more lands.
    const int resistance = std::max(minimum, target.GetEffectResistance() - parent.GetEffectAccurancy());
    return HelpMethods::GetRandom() >= resistance;
}

bool BattleRules::CanApplyEffects(int flag)
{
    return (flag & FlagMask(ActionFlags::Glancing)) == 0;
}

float BattleRules::GetAttackScale(bool superAttack)
{
    if (!BasicParams::IsInstalled())
        return 1.0f;
    return superAttack ? BasicParams::Constants().m_DMG_Super : BasicParams::Constants().m_DMG_Attack;
}
