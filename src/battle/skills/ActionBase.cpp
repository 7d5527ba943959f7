/*
 * Supplies the default behaviour that the kinds of action build on: performing and reversing do
 * nothing, and there is no description text. The single-target form wraps its target in a list and
 * passes it to the virtual list form, so a kind needs to override only the latter. ActionClone
 * hands its work to the action it repeats.
 */
#include "battle/skills/ActionBase.h"

#include "battle/field/ActionFlags.h"
#include "battle/rules/BattleRules.h"
#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"

float AttackLogic::ActionBase::PerformReverseAction(BattleManager*, MonsterOnTheField*, const Targets&)
{
    return 0;
}

float AttackLogic::ActionBase::PerformAction(BattleManager*, const AttackLogic*, MonsterOnTheField*, const Targets&)
{
    return 0;
}

float AttackLogic::ActionBase::PerformAction(BattleManager* bm, const AttackLogic* attackLogic,
                                             MonsterOnTheField* monster, MonsterOnTheField* target)
{
    const Targets one{target};
    // This call is virtual, so the override of the actual kind runs; the list lives until it
    // returns.
    return PerformAction(bm, attackLogic, monster, one);
}

bool AttackLogic::ActionBase::CanApplyEffectEnemy(MonsterOnTheField* monster, MonsterOnTheField* target, int flag) const
{
    // A glancing hit is refused before the landing roll, so it uses up no random number.
    if (!BattleRules::CanApplyEffects(flag))
        return false;
    return BattleRules::CanApplyEffect(*monster, *target);
}

void AttackLogic::ActionBase::Print() const
{
    Engine::Log::Warning("{}: delay {} cancel {} probability {} destination {}", m_ActionClass, m_Delay, m_CancelDelay,
                         m_Probability, Game::Utils::ToStringCached(m_Destination));
}

std::optional<std::string> AttackLogic::ActionBase::LocalizeDescription(const AttackLogic*, const MyMonster&) const
{
    return std::nullopt;
}

void AttackLogic::ActionBase::LogBadDestination() const
{
    Engine::Log::Error("m_Destination {} wasn't implemented for {}", Game::Utils::ToStringCached(m_Destination),
                       m_ActionClass);
}

AttackLogic::ActionClone::ActionClone(ActionPtr actionToRepeat) : m_ActionToRepeat(std::move(actionToRepeat))
{
    m_ActionClass = "ActionClone";
    m_Probability = 100;
    // Read through the member, because the parameter has already been moved from and is null here.
    m_Destination = m_ActionToRepeat->m_Destination;
}

float AttackLogic::ActionClone::PerformAction(BattleManager* bm, const AttackLogic* attackLogic,
                                              MonsterOnTheField* monster, const Targets& targets)
{
    // The repeated action works with its own settings, including its own destination.
    return m_ActionToRepeat->PerformAction(bm, attackLogic, monster, targets);
}
