#include "battle/skills/ActionApplyableEffect.h"

bool AttackLogic::ActionApplyableEffect::CanApplyEffectEnemy(MonsterOnTheField* monster, MonsterOnTheField* target,
                                                             int flag) const
{
    return ActionBase::CanApplyEffectEnemy(monster, target, flag) && HasRequiredFlag(flag);
}

bool AttackLogic::ActionApplyableEffect::CanApplyEffectFriend(MonsterOnTheField*, MonsterOnTheField*, int flag) const
{
    return HasRequiredFlag(flag);
}
