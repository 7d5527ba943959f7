/*
 * Works out a raw amount by adding up weighted stats of both monsters, scaling the sum by the
 * target's hit-point ratio and rounding once at the end.
 */
#include "battle/skills/DamageCalculator.h"

#include "battle/field/MonsterOnTheField.h"
#include "foundation/util/HelpMethods.h"

int DamageCalculator::GetDamage(const MonsterOnTheField& monster, const MonsterOnTheField& target) const
{
    // Single precision, each term added in this order.
    float s = m_FromATK * static_cast<float>(monster.GetAttackPower()) +
              m_FromHP * static_cast<float>(monster.GetMaxHitpoints());
    s = s + m_FromDEF * static_cast<float>(monster.GetDefense());
    s = s + m_ToATK * static_cast<float>(target.GetAttackPower());
    s = s + m_ToHP * static_cast<float>(target.GetMaxHitpoints());
    s = s + m_ToDEF * static_cast<float>(target.GetDefense());
    // The flat amount is scaled too: a sum of 90, m_Default 10, m_HPScale 0.5 and a ratio of 0.5
    // give 100 * 1.25 = 125.
    s = (m_Default + s) * (m_HPScale * target.GetHitpointsRatio() + 1.0f);
    return HelpMethods::Round(s);
}
