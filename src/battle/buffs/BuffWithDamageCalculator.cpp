/*
 * Gives buffs an amount computed by a damage formula of the caster against the holder, and spends
 * it as a shield, an explosion, damage per turn or healing per turn. InitBuffParams stores the
 * formula, and ApplyToMonster evaluates it once for the shield and the per-turn kinds, which then
 * work from the stored number. The bomb stores nothing and evaluates the formula when it goes off.
 * Activation clears formula and amounts, since the same object can serve one buff after another.
 */
#include "battle/buffs/BuffWithDamageCalculator.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/skills/BuffMeta.h"
#include "engine/core/Log.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/util/HelpMethods.h"
#include "player/balance/BasicParams.h"

namespace
{

/// The formula's amount times a percentage scale of the balance list.
int ScaledAmount(int amount, float scale)
{
    // The scale is in percent, hence the 0.01: an amount of 300 with a scale of 50 gives 150.
    return HelpMethods::Round(scale * static_cast<float>(amount) * 0.01f);
}

} // namespace

void BuffWithDamageCalculator::ClassWasActivated()
{
    BuffBase::ClassWasActivated();
    m_DamageCalculator = DamageCalculator();
}

void BuffWithDamageCalculator::InitBuffParams(const BuffMeta* meta)
{
    BuffBase::InitBuffParams(meta);
    if (!meta)
        return;
    if (meta->DamageCalculator)
    {
        m_DamageCalculator = *meta->DamageCalculator;
        return;
    }
    // Reached only with meta that has no formula; the default one replaces whatever the object
    // held, so the buff still runs.
    Engine::Log::Error("NO Damage calculator where it's necessary!");
    m_DamageCalculator = DamageCalculator();
}

int BuffWithDamageCalculator::GetDamage(const MonsterOnTheField* parent, const MonsterOnTheField* target) const
{
    return parent && target ? m_DamageCalculator.GetDamage(*parent, *target) : 0;
}

// ---- BuffAbsorbDamage

void BuffAbsorbDamage::ClassWasActivated()
{
    BuffWithDamageCalculator::ClassWasActivated();
    m_AbsorbValue = 0;
}

int BuffAbsorbDamage::ShieldOf(const MonsterOnTheField* caster, const MonsterOnTheField* holder) const
{
    const float attackScale = BasicParams::Constants().m_DMG_Attack;
    // The cast drops the fraction instead of rounding: a scale of 1.5 on 101 gives 151.5 and a
    // shield of 151.
    return static_cast<int>(attackScale * static_cast<float>(GetDamage(caster, holder)));
}

void BuffAbsorbDamage::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    BuffWithDamageCalculator::ApplyToMonster(parent, m, bm);
    m_AbsorbValue = ShieldOf(parent, m);
}

void BuffAbsorbDamage::TryToUpdateDuration(const BuffBase& buff)
{
    BuffWithDamageCalculator::TryToUpdateDuration(buff);
    const auto* other = dynamic_cast<const BuffAbsorbDamage*>(&buff);
    // A buff of another kind can only affect the durations, through the base call above.
    if (!other)
        return;
    // The newer shield was never applied: its amount is its own formula against this holder, cast by its caster
    // when it has one, else by this shield's caster.
    const MonsterOnTheField* caster = other->m_Parent ? other->m_Parent : m_Parent;
    // Shields do not add up: with 40 left here, 0 in the unapplied newcomer and 120 from its
    // formula, the result is 120. With 150 left, the stronger old shield stays.
    m_AbsorbValue = std::max({m_AbsorbValue, other->m_AbsorbValue, other->ShieldOf(caster, m_Monster)});
}

int BuffAbsorbDamage::ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* /*parent*/,
                                                 const AttackLogic* /*attackLogic*/)
{
    // A shield of 30 against 100 lets 70 through, ends, and reports no flag because the hit still
    // landed. The comparison is strict, so a shield of exactly 100 falls to the branch below:
    // damage 0, the shield ends, and Absorb is reported.
    if (m_AbsorbValue < damage)
    {
        damage -= m_AbsorbValue;
        m_AbsorbValue = 0;
        StopBuff();
        return 0;
    }
    m_AbsorbValue -= damage;
    damage = 0;
    if (m_AbsorbValue == 0)
        StopBuff();
    return FlagMask(ActionFlags::Absorb);
}

// ---- BuffBomb

void BuffBomb::AttackStepStarting()
{
    if (!m_Monster || m_StepsCount != 1)
        return;
    // Evaluated now rather than on application, so the formula sees caster and holder as they are
    // at the explosion; without a caster GetDamage gives 0.
    int damage = HelpMethods::Round(static_cast<float>(GetDamage(m_Parent, m_Monster)));
    m_Monster->MonsterWasDamaged(damage);
}

// ---- BuffDamageOverTime

void BuffDamageOverTime::ClassWasActivated()
{
    BuffWithDamageCalculator::ClassWasActivated();
    m_Damage = 0;
}

void BuffDamageOverTime::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    BuffWithDamageCalculator::ApplyToMonster(parent, m, bm);
    // Fixed here once, so later changes to the caster's or holder's stats do not alter the ticks.
    m_Damage = ScaledAmount(GetDamage(parent, m), BasicParams::Constants().m_Buff_DMG_Scale);
}

void BuffDamageOverTime::AttackStepStarting()
{
    if (!m_Monster)
        return;
    // The local copy keeps m_Damage the same for each tick, even if the call changes its argument.
    int damage = m_Damage;
    m_Monster->MonsterWasDamaged(damage);
}

// ---- BuffRestoreHP

void BuffRestoreHP::ClassWasActivated()
{
    BuffWithDamageCalculator::ClassWasActivated();
    m_Heal = 0;
}

void BuffRestoreHP::InitBuffParams(const BuffMeta* meta)
{
    BuffWithDamageCalculator::InitBuffParams(meta);
    // The default effect only fills a gap; an asset that the base has already set wins.
    if (meta && !m_AssetInfo)
        m_AssetInfo = PrefabManager::m_DefaultBuffHP;
}

void BuffRestoreHP::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    BuffWithDamageCalculator::ApplyToMonster(parent, m, bm);
    m_Heal = ScaledAmount(GetDamage(parent, m), BasicParams::Constants().m_Buff_Heal_Scale);
}

void BuffRestoreHP::AttackStepStarting()
{
    if (!m_Monster)
        return;
    int heal = m_Heal;
    m_Monster->MonsterWasHealed(heal, true);
}
