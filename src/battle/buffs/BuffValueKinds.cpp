/*
 * Turns one configured strength into an effect on a monster: a multiplier on damage passing
 * through it, or a stat change that lasts as long as the buff. Every kind reads its raw value
 * through BuffWithValue and then rescales it with the balance data, so InitBuffParams has to run
 * before the value is used. The damage kinds only rewrite the amount handed to them, while the
 * stat kinds add m_Value on application and take the same amount back on removal.
 */
#include "battle/buffs/BuffValueKinds.h"

#include "battle/buffs/BuffChangeCharacteristic.h"
#include "battle/field/MonsterOnTheField.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/util/HelpMethods.h"

namespace
{

// The value is a signed fraction, not a percentage: 0.3 turns 100 into 130, -0.3 turns it into 70.
void ScaleDamage(int& damage, float value)
{
    damage = HelpMethods::Round((1.0f + value) * static_cast<float>(damage));
}

} // namespace

// ---- BuffChangeDamageOut

void BuffChangeDamageOut::InitBuffParams(const BuffMeta* meta)
{
    BuffWithValue::InitBuffParams(meta);
    // Without meta the base leaves m_Value as it was, so rescaling then would scale a value that
    // was not just read.
    if (meta)
        m_Value = BuffChangeCharacteristic::RecalculateValue(m_Value, BuffType::ChangeDamageOut);
}

int BuffChangeDamageOut::ApplyBuffsToOutgoingDamage(int& damage, MonsterOnTheField* /*target*/)
{
    ScaleDamage(damage, m_Value);
    return 0;
}

// ---- BuffChangeDamageIn

std::string BuffChangeDamageIn::GetIconName() const
{
    // The suffix follows the damage, not the benefit: -0.3 is positive for the holder, and the
    // negation yields "_Dec".
    return IconWithDirection(BuffBase::GetIconName(), !IsPositive());
}

void BuffChangeDamageIn::InitBuffParams(const BuffMeta* meta)
{
    BuffWithValue::InitBuffParams(meta);
    if (meta)
        m_Value = BuffChangeCharacteristic::RecalculateValue(m_Value, BuffType::ChangeDamageIn);
}

int BuffChangeDamageIn::ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* /*parent*/,
                                                   const AttackLogic* /*attackLogic*/)
{
    ScaleDamage(damage, m_Value);
    return 0;
}

// ---- BuffChangeSpeedAndEnergy

void BuffChangeSpeedAndEnergy::InitBuffParams(const BuffMeta* meta)
{
    BuffWithValue::InitBuffParams(meta);
    if (!meta)
        return;
    m_Value = BuffChangeCharacteristic::RecalculateValue(m_Value, Characteristic::Speed);
    if (m_Value > 0 && !m_AssetInfo)
        m_AssetInfo = PrefabManager::m_DefaultBuffSpeed;
}

void BuffChangeSpeedAndEnergy::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    BuffWithValue::ApplyToMonster(parent, m, bm);
    if (!m)
        return;
    m->AddBuffStat(Characteristic::Speed, m_Value);
    m->AddBuffStat(Characteristic::Energy, m_Value);
}

void BuffChangeSpeedAndEnergy::BuffWasRemoved()
{
    if (m_Monster)
    {
        m_Monster->RemoveBuffStat(Characteristic::Speed, m_Value);
        m_Monster->RemoveBuffStat(Characteristic::Energy, m_Value);
    }
    BuffWithValue::BuffWasRemoved();
}

// ---- BuffWithAdditionalStat

void BuffWithAdditionalStat::InitBuffParams(const BuffMeta* meta)
{
    BuffWithValue::InitBuffParams(meta);
    if (meta)
        m_Value = BuffChangeCharacteristic::RecalculateValue(m_Value, m_BuffType);
}

void BuffWithAdditionalStat::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    BuffWithValue::ApplyToMonster(parent, m, bm);
    if (m)
        m->ChangeAdditionalStatFromBuff(m_Stat, m_Value);
}

void BuffWithAdditionalStat::BuffWasRemoved()
{
    // Undoes ApplyToMonster by adding the opposite amount, +0.2 then -0.2, so m_Value must not
    // change while the buff is applied.
    if (m_Monster)
        m_Monster->ChangeAdditionalStatFromBuff(m_Stat, -m_Value);
    BuffWithValue::BuffWasRemoved();
}
