#include "battle/rules/BattleRules.h"

#include "battle/field/MonsterOnTheField.h"
#include "foundation/util/HelpMethods.h"
#include "player/balance/BasicParams.h"

#include <algorithm>

bool BattleRules::CanApplyEffect(const MonsterOnTheField& parent, const MonsterOnTheField& target)
{
    const int minimum = BasicParams::IsInstalled() ? BasicParams::Constants().MinimumResistance : 0;
    const int resistance = std::max(minimum, target.GetEffectResistance() - parent.GetEffectAccurancy());
    return HelpMethods::GetRandom() >= resistance;
}

float BattleRules::GetAttackScale(bool superAttack)
{
    if (!BasicParams::IsInstalled())
        return 1.0f;
    return superAttack ? BasicParams::Constants().m_DMG_Super : BasicParams::Constants().m_DMG_Attack;
}
