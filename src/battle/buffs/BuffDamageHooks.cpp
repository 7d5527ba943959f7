/*
 * Reacts to damage and healing on their way to the holder: one buff deals part of a hit back to
 * the attacker, the other sets a heal to 0 through its reference parameter.
 */
#include "battle/buffs/BuffDamageHooks.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/skills/BuffMeta.h"
#include "foundation/util/HelpMethods.h"
#include "player/balance/BasicParams.h"

void BuffReflectDamage::ClassWasActivated()
{
    BuffBase::ClassWasActivated();
    m_Value = 0;
}

void BuffReflectDamage::InitBuffParams(const BuffMeta* meta)
{
    BuffBase::InitBuffParams(meta);
    if (meta)
        m_Value = meta->GetFloat("value", 0.0f) * BasicParams::Constants().m_Buff_Reflect_Scale * 0.01f;
}

int BuffReflectDamage::ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* parent,
                                                  const AttackLogic* /*attackLogic*/)
{
    if (!parent || !m_Monster || parent == m_Monster || parent->IsDead())
        return 0;
    // A data value of 0.3 at a scale of 50 is stored as 0.15, so a hit of 200 reflects 30.
    int reflected = HelpMethods::Round(m_Value * static_cast<float>(damage));
    // Copied first, so the text below does not depend on m_Monster after the attacker was damaged.
    MonsterOnTheField* holder = m_Monster;
    if (reflected != 0)
        parent->MonsterWasDamaged(reflected);
    holder->ShowText(ActionFlags::Reflect);
    return 0;
}

int BuffNoHealing::ApplyBuffsToIncomingHeal(int& heal, MonsterOnTheField* /*parent*/)
{
    heal = 0;
    return FlagMask(ActionFlags::Unhealable);
}
