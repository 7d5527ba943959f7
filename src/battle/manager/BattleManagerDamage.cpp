// Applying one hit or heal: the formula, the attack-type scale, the buffs' hooks and the monsters' hit points.

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "battle/rules/BattleRules.h"
#include "battle/skills/DamageCalculator.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/HelpMethods.h"
#include "player/balance/BasicParams.h"

namespace
{

// Turns one skill hit or heal into changed hit points, passing the amount through fixed stages:
// formula, attack scale, the acting monster's buffs, then the target's buffs. What happened on the
// way is gathered as bits in the flag argument, which drives the texts over the target and, for
// damage, the camera shake and the bus event. A null attack logic is scaled like an attack that is
// not a super attack.
float ScaleOf(const AttackLogic* attackLogic)
{
    return BattleRules::GetAttackScale(attackLogic && attackLogic->m_AttackType == AttackType::SuperAttack);
}

} // namespace

// Returns what is left of the damage after the last stage, not the formula's result. A hit brought
// down to 0 skips the remaining damage stages, but its texts and event still go out.
int BattleManager::DamageMonster(MonsterOnTheField* monster, MonsterOnTheField* target, const DamageCalculator& dmgCalc,
                                 const AttackLogic* attackLogic, int& flag)
{
    int damage = dmgCalc.GetDamage(*monster, *target);
    damage = HelpMethods::Round(ScaleOf(attackLogic) * static_cast<float>(damage));
    // This assignment drops whatever the caller had in flag; the later stages only add bits.
    flag = monster->ApplyBuffsToOutgoingDamage(damage, target);
    if (damage != 0)
        flag |= target->ApplyBuffsToIncomingDamage(damage, monster, attackLogic);
    if (damage != 0)
    {
        flag |= BattleRules::TryToChangeDamageWithRelations(damage, *monster, *target);
        // Read before the hit, since afterwards a fresh kill and an old corpse look alike.
        const bool wasDead = target->IsDead();
        if (target->MonsterWasDamaged(damage))
        {
            // A corpse loses nothing (damage is 0 now) and is not killed again.
            if (!wasDead)
                flag |= FlagMask(ActionFlags::Kill);
        }
        else if (attackLogic && attackLogic->m_AttackIndex != target->m_LastRestoreIndex)
        {
            // One skill use restores a target's energy once, however many hits it lands.
            target->m_LastRestoreIndex = attackLogic->m_AttackIndex;
            target->AddEnergyBar(BasicParams::IsInstalled() ? BasicParams::Constants().m_DamageEnergyRestore : 0);
        }
    }
    if (flag & (FlagMask(ActionFlags::Critical) | FlagMask(ActionFlags::Crushing)))
        m_Host.PlayCameraShake(*monster, *target);
    target->ShowTextForAllFlags(flag);
    if (Game::Main::EventManager* bus = GetEventManager())
        bus->MonsterDamagedMonster(monster, target, damage, flag);
    return damage;
}

int BattleManager::HealMonster(MonsterOnTheField* monster, MonsterOnTheField* target, int heal, int& flag)
{
    // The healer's outgoing damage buffs act on heals too, and an amount they bring to 0 leaves
    // the target untouched.
    int amount = heal;
    flag = monster->ApplyBuffsToOutgoingDamage(amount, target);
    if (amount != 0)
    {
        flag |= target->ApplyBuffsToIncomingHeal(amount, monster);
        target->MonsterWasHealed(amount, true);
    }
    target->ShowTextForAllFlags(flag);
    return amount;
}

// With a formula result of 80 and a scale of 1.5, the other overload receives 120.
int BattleManager::HealMonster(MonsterOnTheField* monster, MonsterOnTheField* target, const DamageCalculator& dmgCalc,
                               const AttackLogic* attackLogic, int& flag)
{
    const int heal =
        HelpMethods::Round(static_cast<float>(dmgCalc.GetDamage(*monster, *target)) * ScaleOf(attackLogic));
    return HealMonster(monster, target, heal, flag);
}
