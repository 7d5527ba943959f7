#include "battle/field/MonsterOnTheField.h"
#include "battle/skills/ActionMarkers.h"
#include "engine/core/Log.h"

float AttackLogic::ActionRevive::PerformAction(BattleManager*, const AttackLogic* attackLogic,
                                               MonsterOnTheField* monster, const Targets& targets)
{
    if (!m_DamageCalculator)
    {
        Engine::Log::Error("ActionRevive without damageCalculator in {}", attackLogic ? attackLogic->m_Name : "?");
        return 0;
    }
    for (MonsterOnTheField* target : targets)
    {
        // Only the dead come back: a provoked reviver aims at its living provoker, who must not be reset.
        if (!target || !target->IsActivated() || !target->IsDead())
            continue;
        target->ReviveMonster(monster, &*m_DamageCalculator, true);
    }
    return 0;
}
