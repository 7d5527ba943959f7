/*
 * Carries out damage and heal actions, from choosing the monsters to the extra effects that ride
 * on each hit. PerformAction leads to MakeDamageAction, which settles the list of monsters and
 * calls DamageMonster for each. DamageMonster lets the BattleManager work out the amount and then
 * runs the nested effects. ActionHeal has its own versions of both steps, with a wider choice of
 * destinations and simpler handling of effects.
 */
#include "battle/skills/ActionDamage.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/skills/ActionApplyableEffect.h"
#include "engine/core/Log.h"
#include "foundation/util/HelpMethods.h"

namespace
{

/// Every living, attackable monster of the first target's side.
AttackLogic::Targets TargetTeamOf(BattleManager* bm, const AttackLogic::Targets& targets)
{
    AttackLogic::Targets team;
    // The side is read from the first target, so an empty list or a null first entry gives an
    // empty team.
    if (targets.empty() || !targets.front())
        return team;
    for (MonsterOnTheField* monster : bm->GetFullTeam(targets.front()->GetTeamNumber()))
        if (monster && monster->CanBeAttacked())
            team.push_back(monster);
    return team;
}

} // namespace

// The action's own m_AttackLogic must be set before this runs, or the nested effects would be
// given null.
void AttackLogic::ActionDamage::Init()
{
    // Nested effects have no skill of their own: they take the one of the hit they ride on.
    for (const auto& effect : m_AdditionalEffects)
        effect->m_AttackLogic = m_AttackLogic;
}

float AttackLogic::ActionDamage::PerformAction(BattleManager* bm, const AttackLogic* attackLogic,
                                               MonsterOnTheField* monster, const Targets& targets)
{
    return MakeDamageAction(bm, attackLogic, monster, targets);
}

float AttackLogic::ActionDamage::MakeDamageAction(BattleManager* bm, const AttackLogic* attackLogic,
                                                  MonsterOnTheField* monster, const Targets& targets)
{
    // Only TargetTeam widens the hit to a whole side; with other destinations the targets are
    // taken as given.
    const Targets& hit = m_Destination == Destination::TargetTeam ? TargetTeamOf(bm, targets) : targets;
    // A copy: a hit may start a counterattack that changes nothing here, but the list must outlive it.
    const Targets each = hit;
    for (MonsterOnTheField* target : each)
        if (target)
            DamageMonster(bm, attackLogic, monster, target);
    return 0;
}

int AttackLogic::ActionDamage::DamageMonster(BattleManager* bm, const AttackLogic* attackLogic,
                                             MonsterOnTheField* monster, MonsterOnTheField* target)
{
    // Tested again for each target, so a caster that drops out of play partway through the list
    // deals no further hits.
    if (!monster->IsActivated() || !target->IsActivated())
        return 0;
    if (!m_DamageCalculator)
    {
        // A damage action without a formula deals nothing, and the skill goes on.
        Engine::Log::Error("{} without damageCalculator in {}", m_ActionClass,
                           attackLogic ? attackLogic->m_Name : std::string("?"));
        return 0;
    }
    int flag = 0;
    // The call also fills flag with the outcome of the hit, which the effects below depend on.
    const int result = bm->DamageMonster(monster, target, *m_DamageCalculator, attackLogic, flag);
    for (const auto& effect : m_AdditionalEffects)
    {
        // Buffs take a separate path because ApplyBuffToTarget makes its own chance and landing
        // rolls; going on to the roll below would test the chance twice. The flag must be stored
        // before the buff is performed, since it is read during that call.
        if (auto* buff = dynamic_cast<ActionApplyBuff*>(effect.get()))
        {
            buff->m_FlagFromDamage = flag;
            // The qualified name selects the single-target form, which then calls the buff's own
            // list form.
            buff->ActionBase::PerformAction(bm, attackLogic, monster, target);
            continue;
        }
        // One roll covers the whole effect and comes before the landing test: with a probability
        // of 30, a roll of 30 or more skips it without any text.
        if (HelpMethods::GetRandom() >= effect->m_Probability)
            continue;
        const auto destination = effect->GetEffectDestination();
        const bool onTarget = destination == Destination::OneMonster || destination == Destination::OneMonsterAndSelf;
        const bool onSelf = destination == Destination::Self || destination == Destination::OneMonsterAndSelf;
        if (!onTarget && !onSelf)
        {
            LogBadDestination();
            continue;
        }
        if (onTarget)
        {
            if (effect->CanApplyEffectEnemy(monster, target, flag))
                effect->ActionBase::PerformAction(bm, attackLogic, monster, target);
            else
                target->ShowText(ActionFlags::Resist);
        }
        if (onSelf && effect->CanApplyEffectFriend(monster, monster, flag))
            effect->ActionBase::PerformAction(bm, attackLogic, monster, monster);
    }
    // Life steal is a share of the damage dealt and comes after the extra effects: 0.2 of 250
    // heals the caster by 50. A hit that dealt nothing heals nothing.
    if (result >= 1 && m_LifeSteal > 0.01f)
    {
        // The heal needs a flag of its own to write to; its value is not used.
        int healFlag = 0;
        bm->HealMonster(monster, monster, HelpMethods::Round(m_LifeSteal * static_cast<float>(result)), healFlag);
    }
    return result;
}

float AttackLogic::ActionHeal::MakeDamageAction(BattleManager* bm, const AttackLogic* attackLogic,
                                                MonsterOnTheField* monster, const Targets& targets)
{
    Targets healed;
    switch (m_Destination)
    {
    case Destination::MyTeam:
        // The full team is taken unfiltered here; DamageMonster drops null and inactive entries.
        // TargetTeam below is already limited to monsters that can be attacked.
        healed = bm->GetFullTeam(monster->GetTeamNumber());
        break;
    case Destination::TargetTeam:
        healed = TargetTeamOf(bm, targets);
        break;
    case Destination::Self:
        healed = {monster};
        break;
    case Destination::OneMonsterAndSelf:
        healed = targets;
        healed.push_back(monster);
        break;
    default:
        healed = targets;
        break;
    }
    for (MonsterOnTheField* target : healed)
        DamageMonster(bm, attackLogic, monster, target);
    return 0;
}

int AttackLogic::ActionHeal::DamageMonster(BattleManager* bm, const AttackLogic* attackLogic,
                                           MonsterOnTheField* monster, MonsterOnTheField* target)
{
    // Null is tested here because the loop in MakeDamageAction passes its entries on unchecked.
    if (!target || !monster->IsActivated() || !target->IsActivated())
        return 0;
    if (!m_DamageCalculator)
    {
        Engine::Log::Error("{} without damageCalculator in {}", m_ActionClass,
                           attackLogic ? attackLogic->m_Name : std::string("?"));
        return 0;
    }
    int flag = 0;
    const int result = bm->HealMonster(monster, target, *m_DamageCalculator, attackLogic, flag);
    // Effects on a heal run without the chance roll and landing test that a damaging hit makes at
    // this point; a buff still goes through the checks in ApplyBuffToTarget.
    for (const auto& effect : m_AdditionalEffects)
        effect->ActionBase::PerformAction(bm, attackLogic, monster, target);
    return result;
}
