// Buffs, bars and dispels on the monsters of an action's destination.

#include "battle/skills/ActionApplyableEffect.h"

#include "battle/buffs/BuffBase.h"
#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/HelpMethods.h"
#include "player/balance/BasicParams.h"
#include "player/monsters/MyMonster.h"

// The base test comes first: it refuses glancing hits without a roll and otherwise draws the
// landing roll. That roll is drawn even if the required flag then refuses the effect, so swapping
// the two tests would change the sequence of random numbers.
bool AttackLogic::ActionApplyableEffect::CanApplyEffectEnemy(MonsterOnTheField* monster, MonsterOnTheField* target,
                                                             int flag) const
{
    return ActionBase::CanApplyEffectEnemy(monster, target, flag) && HasRequiredFlag(flag);
}

// Friendly effects make no landing roll; the hit outcome alone decides. With m_RequiredFlag 4, a
// flag of 5 passes and a flag of 2 does not.
bool AttackLogic::ActionApplyableEffect::CanApplyEffectFriend(MonsterOnTheField*, MonsterOnTheField*, int flag) const
{
    return HasRequiredFlag(flag);
}

// Overwrites result on success and leaves it untouched on failure. Targets are copied as they
// come, so callers must still skip null or inactive monsters.
bool AttackLogic::ActionApplyableEffect::GetDestination(BattleManager* bm, MonsterOnTheField* monster,
                                                        const Targets& targets, bool allowMyTeam, Targets& result) const
{
    switch (m_Destination)
    {
    case Destination::OneMonster:
        result = targets;
        return true;
    case Destination::Self:
        result = {monster};
        return true;
    case Destination::OneMonsterAndSelf:
        // The caster goes last and is not looked up in the list first, so it appears twice if it
        // was already a target.
        result = targets;
        result.push_back(monster);
        return true;
    case Destination::MyTeam:
        // Leaving the switch here leads to the error log below, as for an unknown destination.
        if (!allowMyTeam)
            break;
        result.clear();
        for (MonsterOnTheField* friendly : bm->GetFullTeam(monster->GetTeamNumber()))
            if (friendly && friendly->CanBeAttacked())
                result.push_back(friendly);
        return true;
    default:
        break;
    }
    LogBadDestination();
    return false;
}

// ---- ActionApplyBuff

float AttackLogic::ActionApplyBuff::PerformAction(BattleManager* bm, const AttackLogic*, MonsterOnTheField* monster,
                                                  const Targets& targets)
{
    // A caster that is out of play gives no buffs; the bar actions further down make no such test.
    if (!monster->IsActivated())
        return 0;
    Targets each;
    if (!GetDestination(bm, monster, targets, false, each))
        return 0;
    for (MonsterOnTheField* target : each)
        if (target && target->IsActivated())
            ApplyBuffToTarget(bm, monster, target);
    return 0;
}

// The refusals run in a fixed order: dead, no buff data, immune, and then, for enemies only, the
// chance and the landing test. The buff object is fetched after all of them, so a refusal has
// nothing to give back.
bool AttackLogic::ActionApplyBuff::ApplyBuffToTarget(BattleManager* bm, MonsterOnTheField* monster,
                                                     MonsterOnTheField* target)
{
    if (target->IsDead())
        return false;
    if (!m_HasBuff)
    {
        // A buff action without its buff gives nothing, and the skill goes on.
        Engine::Log::Error("ActionApplyBuff without buff in {}", m_AttackLogic ? m_AttackLogic->m_Name : "?");
        return false;
    }
    // A reverse buff goes on even when the target refuses buffs.
    if (!target->CanApplyBuffs(*monster) && !m_Reverse)
    {
        target->ShowText(ActionFlags::Immune);
        return false;
    }
    if (BattleManager::AreEnemies(monster, target))
    {
        // The action's chance counts against enemies only; an ally gets the buff without a roll.
        // With m_Probability 75, a roll of 75 or more is a miss.
        if (HelpMethods::GetRandom() >= m_Probability)
        {
            target->ShowText(ActionFlags::Missed);
            return false;
        }
        // The flag is the outcome of the hit that carries this buff. It starts at 0, and with 0 a
        // buff that names a required flag is refused.
        if (!CanApplyEffectEnemy(monster, target, m_FlagFromDamage))
        {
            target->ShowText(ActionFlags::Resist);
            return false;
        }
    }
    BuffBase* buff = BuffBase::GetBuffByType(m_Buff.BufType);
    if (!buff)
        return false;
    // The new buff is filled before the search, because it is both the pattern to compare with and
    // the source of the duration.
    buff->InitBuffParams(&m_Buff);
    if (!buff->CanStack())
    {
        const auto& held = target->GetAllBuffs();
        for (std::size_t i = 0; i < held.size(); ++i)
            if (held[i]->IsTheSame(*buff))
            {
                // A buff that does not stack only updates the duration of the one already held,
                // which keeps its own creator. The new object goes back through ReturnClass and
                // must not be used afterwards. The call still counts as applied.
                held[i]->TryToUpdateDuration(*buff);
                buff->ReturnClass();
                return true;
            }
    }
    // The creator has to be set before the buff is applied: PerformReverseAction later asks the
    // target to stop the buff by passing this same action.
    buff->m_Creator = this;
    buff->m_ShowIcon = !m_Reverse;
    buff->ApplyToMonster(monster, target, bm);
    return true;
}

float AttackLogic::ActionApplyBuff::PerformReverseAction(BattleManager* bm, MonsterOnTheField* monster,
                                                         const Targets& targets)
{
    if (!monster->IsActivated())
        return 0;
    Targets each;
    if (!GetDestination(bm, monster, targets, false, each))
        return 0;
    for (MonsterOnTheField* target : each)
    {
        // StopBuff returning true means the buff was ended, so only targets where nothing was
        // stopped reach the log below. The reverse step carries on with the next target either
        // way.
        if (!target || !target->IsActivated() || target->StopBuff(this))
            continue;
        const std::string kind = Game::Utils::ToStringCached(m_Buff.BufType);
        // With Self the caster is the only target, so its name can be given; it is empty when
        // there is no MyMonster.
        if (m_Destination == Destination::Self)
            Engine::Log::Error("Couldn't Revense buff {} > {}", kind,
                               monster->GetMyMonster() ? monster->GetMyMonster()->GetName() : std::string());
        else
            Engine::Log::Error("Couldn't Revense buff {}", kind);
    }
    return 0;
}

// ---- Bars and dispel

namespace
{

/// Calls change on every monster of the destination that is still in play.
template <class Change>
void ForEachInPlay(const AttackLogic::Targets& each, Change&& change)
{
    for (MonsterOnTheField* target : each)
        if (target && target->IsActivated())
            change(*target);
}

} // namespace

float AttackLogic::ActionChangeAttackBar::PerformAction(BattleManager* bm, const AttackLogic*,
                                                        MonsterOnTheField* monster, const Targets& targets)
{
    Targets each;
    if (GetDestination(bm, monster, targets, false, each))
        ForEachInPlay(each, [&](MonsterOnTheField& m) { m.ChangeAttackBar(m_Value); });
    return 0;
}

float AttackLogic::ActionChangeEnergyBar::PerformAction(BattleManager* bm, const AttackLogic*,
                                                        MonsterOnTheField* monster, const Targets& targets)
{
    Targets each;
    if (GetDestination(bm, monster, targets, false, each))
        ForEachInPlay(each, [&](MonsterOnTheField& m) { m.ChangeEnergyBar(m_Value); });
    return 0;
}

float AttackLogic::ActionChangeAttackAndEnergyBar::PerformAction(BattleManager* bm, const AttackLogic*,
                                                                 MonsterOnTheField* monster, const Targets& targets)
{
    Targets each;
    // Passing true makes this the one action here that accepts MyTeam as a destination.
    if (!GetDestination(bm, monster, targets, true, each))
        return 0;
    const float koeff = BasicParams::Constants().EnergyKoeffFromSpeed;
    // The energy change is worked out once, so each monster gets the same amount: a coefficient of
    // 0.5 and a value of 30 give 15.
    const int energyChange = HelpMethods::Round(koeff * static_cast<float>(m_Value));
    ForEachInPlay(each, [&](MonsterOnTheField& m) { m.ChangeAttackAndEnergyBar(m_Value, energyChange); });
    return 0;
}

float AttackLogic::ActionDispell::PerformAction(BattleManager*, const AttackLogic*, MonsterOnTheField* monster,
                                                const Targets& targets)
{
    // The destination is handled here and not by GetDestination, because the caster and the
    // targets need different calls: the caster loses negative effects only, while the targets go
    // through DispellEffects.
    if (m_Destination == Destination::Self)
    {
        monster->DispellNegativeEffects(m_Count);
        return 0;
    }
    if (m_Destination != Destination::OneMonster && m_Destination != Destination::OneMonsterAndSelf)
    {
        LogBadDestination();
        return 0;
    }
    ForEachInPlay(targets, [&](MonsterOnTheField& m) { m.DispellEffects(monster, m_Count); });
    // The caster comes after the targets, with its own full m_Count.
    if (m_Destination == Destination::OneMonsterAndSelf)
        monster->DispellNegativeEffects(m_Count);
    return 0;
}
