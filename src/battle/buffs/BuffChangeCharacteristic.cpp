/*
 * Turns skill data into changes of a monster's characteristics and takes them back when the buff
 * ends. InitBuffParams settles which characteristic changes and by how much, ApplyToMonster adds
 * that to the holder, and BuffWasRemoved removes the same amount, so both fields must stay
 * unchanged between those two calls. The variant that grows with each attack adds nothing on
 * applying: it listens to the battle's event manager, sums what it has added and returns the total
 * at once. The balance scaling is static because the skill and help texts use it too.
 */
#include "battle/buffs/BuffChangeCharacteristic.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/skills/BuffMeta.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/EnumHelper.h"
#include "foundation/util/EnumNames.h"
#include "player/balance/BasicParams.h"

namespace
{

/// Balance scales are percentages.
float Scaled(float value, float scale)
{
    // A strength of 0.5 at a scale of 60 gives 0.5 * 60 * 0.01 = 0.3.
    return value * scale * 0.01f;
}

} // namespace

float BuffChangeCharacteristic::RecalculateValue(float value, Characteristic characteristic)
{
    const GameConstants& k = BasicParams::Constants();
    switch (characteristic)
    {
    case Characteristic::Attack:
        return Scaled(value, k.m_Buff_ATK_Scale);
    case Characteristic::Defense:
        return Scaled(value, k.m_Buff_DEF_Scale);
    case Characteristic::Speed:
    case Characteristic::Energy:
        return Scaled(value, k.m_Buff_SPD_Scale);
    case Characteristic::CriticalRating:
        return Scaled(value, k.m_Buff_CRIR_Scale);
    default:
        return value;
    }
}

float BuffChangeCharacteristic::RecalculateValue(float value, BuffType buff)
{
    const GameConstants& k = BasicParams::Constants();
    switch (buff)
    {
    case BuffType::ChangeDamageOut:
        return Scaled(value, k.m_DMG_Out);
    case BuffType::ChangeDamageIn:
        return Scaled(value, k.m_DMG_In);
    case BuffType::ChangeGlancingHit:
        return Scaled(value, k.m_Buff_Weak_Scale);
    case BuffType::ChangeCrushingHit:
        return Scaled(value, k.m_Buff_Crush_Scale);
    case BuffType::CritResist:
        return Scaled(value, k.m_Buff_m_Buff_CRI_Resist_Scale);
    default:
        return value;
    }
}

Characteristic BuffChangeCharacteristic::ReadCharacteristic(const BuffMeta& meta)
{
    return Game::Utils::EnumHelper::ParseEnum<Characteristic>(meta.GetParam("characteristic").value_or(""));
}

// ---- BuffChangeCharacteristic

void BuffChangeCharacteristic::ClassWasActivated()
{
    BuffWithValue::ClassWasActivated();
    // The initializer in the header runs only at construction, so a reused object needs this reset
    // to lose the characteristic of its previous use.
    m_Characteristic = Characteristic::Hitpoints;
}

bool BuffChangeCharacteristic::IsTheSame(const BuffBase& buffBase) const
{
    const auto* other = dynamic_cast<const BuffChangeCharacteristic*>(&buffBase);
    // The cast gives null for an unrelated class, and the && then stops before other is read.
    return other && BuffWithValue::IsTheSame(buffBase) && other->m_Characteristic == m_Characteristic;
}

void BuffChangeCharacteristic::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    BuffWithValue::ApplyToMonster(parent, m, bm);
    if (m)
        m->AddBuffStat(m_Characteristic, m_Value);
}

void BuffChangeCharacteristic::BuffWasRemoved()
{
    // Undoes the stat before the base class ends the buff, the reverse of the order in
    // ApplyToMonster.
    if (m_Monster)
        m_Monster->RemoveBuffStat(m_Characteristic, m_Value);
    BuffWithValue::BuffWasRemoved();
}

std::string BuffChangeCharacteristic::GetIconName() const
{
    return IconWithDirection(Game::Utils::ToStringCached(m_Characteristic), IsPositive());
}

void BuffChangeCharacteristic::InitBuffParams(const BuffMeta* meta)
{
    BuffWithValue::InitBuffParams(meta);
    if (!meta)
        return;
    // The characteristic has to be known before the next line, since it selects the scale. Without
    // data neither step runs and the value stays unscaled.
    m_Characteristic = ReadCharacteristic(*meta);
    m_Value = RecalculateValue(m_Value, m_Characteristic);
    // The default effects below belong to raising buffs only: a value of 0 or less gets none, and
    // an effect that is already set is kept.
    if (m_Value <= 0 || m_AssetInfo)
        return;
    if (m_Characteristic == Characteristic::Attack)
        m_AssetInfo = PrefabManager::m_DefaultBuffPower;
    else if (m_Characteristic == Characteristic::Defense)
        m_AssetInfo = PrefabManager::m_DefaultBuffShield;
    else if (m_Characteristic == Characteristic::Speed)
        m_AssetInfo = PrefabManager::m_DefaultBuffSpeed;
}

// ---- BuffIgnoreArmor

void BuffIgnoreArmor::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    // Defense is (1 + change) x base: -1 brings it to 0 unless other buffs raise it.
    BuffChangeCharacteristic::ApplyToMonster(parent, m, bm);
    if (m)
        m->AddBuffStat(Characteristic::Defense, -1.0f);
}

void BuffIgnoreArmor::BuffWasRemoved()
{
    // Must be the same literal as in ApplyToMonster, or the holder would keep a changed defense
    // after the buff.
    if (m_Monster)
        m_Monster->RemoveBuffStat(Characteristic::Defense, -1.0f);
    BuffChangeCharacteristic::BuffWasRemoved();
}

void BuffIgnoreArmor::InitBuffParams(const BuffMeta* meta)
{
    // No time and no turns: the buff ends at the holder's next battle update.
    if (meta)
        m_BuffType = meta->BufType;
    m_Duration = 0;
    m_StepsCount = 0;
    // A value of 0 on Hitpoints makes the inherited apply and remove change nothing, which leaves
    // the -1 on Defense as the whole effect.
    m_Value = 0;
    m_Characteristic = Characteristic::Hitpoints;
}

// ---- BuffCharacteristicEachMove

void BuffCharacteristicEachMove::ClassWasActivated()
{
    BuffWithValue::ClassWasActivated();
    m_Characteristic = Characteristic::Hitpoints;
    m_AccumulatedValue = 0;
    m_Bus = nullptr;
}

void BuffCharacteristicEachMove::InitBuffParams(const BuffMeta* meta)
{
    BuffWithValue::InitBuffParams(meta);
    if (meta)
        m_Characteristic = BuffChangeCharacteristic::ReadCharacteristic(*meta);
}

void BuffCharacteristicEachMove::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    BuffWithValue::ApplyToMonster(parent, m, bm);
    m_AccumulatedValue = 0;
    // The manager is remembered so that BuffWasRemoved unsubscribes from the one used here.
    // Without a battle manager the buff hears no attacks and never grows.
    m_Bus = bm ? bm->GetEventManager() : nullptr;
    if (m_Bus)
        m_Bus->AddMonsterPerformedAttackListener(this, &BuffCharacteristicEachMove::MonsterPerformedAttack);
}

void BuffCharacteristicEachMove::MonsterPerformedAttack(MonsterOnTheField* monster)
{
    // The event arrives for other monsters' attacks too; only the holder's own count.
    if (!m_Monster || monster != m_Monster)
        return;
    m_Monster->AddBuffStat(m_Characteristic, m_Value);
    // With a value of 0.1, three attacks bring this to about 0.3, which BuffWasRemoved takes back
    // in a single call.
    m_AccumulatedValue += m_Value;
}

void BuffCharacteristicEachMove::BuffWasRemoved()
{
    if (m_Bus)
        m_Bus->RemoveMonsterPerformedAttackListener(this, &BuffCharacteristicEachMove::MonsterPerformedAttack);
    // Cleared so that a second removal does not unsubscribe again.
    m_Bus = nullptr;
    // Whatever its sign: a falling characteristic is given back as well.
    if (m_Monster && m_AccumulatedValue != 0)
        m_Monster->RemoveBuffStat(m_Characteristic, m_AccumulatedValue);
    m_AccumulatedValue = 0;
    BuffWithValue::BuffWasRemoved();
}
