/*
 * Puts a MonsterState on the holder when the buff is applied and takes it off when the buff ends;
 * most kinds only choose their state in the constructor. Stun also picks and sizes an effect
 * before applying. Sleep and damage immunity hook into incoming damage as well, the first to end
 * itself, the second to cancel the hit.
 */
#include "battle/buffs/BuffChangeState.h"

#include "battle/field/IMonsterModel.h"
#include "battle/field/MonsterOnTheField.h"
#include "foundation/assets/PrefabManager.h"

bool BuffChangeState::IsTheSame(const BuffBase& buffBase) const
{
    const auto* other = dynamic_cast<const BuffChangeState*>(&buffBase);
    return other && BuffBase::IsTheSame(buffBase) && other->m_State == m_State;
}

void BuffChangeState::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    BuffBase::ApplyToMonster(parent, m, bm);
    if (m)
        m->AddState(m_State);
}

void BuffChangeState::BuffWasRemoved()
{
    if (m_Monster)
        m_Monster->RemoveState(m_State);
    BuffBase::BuffWasRemoved();
}

// ---- BuffStun

BuffStun::BuffStun() : BuffChangeState(MonsterState::Stun)
{
    m_AutoDestroyAsset = false;
}

void BuffStun::ClassWasActivated()
{
    BuffChangeState::ClassWasActivated();
    // Repeats the constructor's setting, because a reused object is activated again without being
    // constructed again.
    m_AutoDestroyAsset = false;
}

void BuffStun::InitBuffParams(const BuffMeta* meta)
{
    BuffChangeState::InitBuffParams(meta);
    // Checked apart from meta, since GetStunBuffOneTurn passes null data and still needs an
    // effect.
    if (!m_AssetInfo)
        m_AssetInfo = PrefabManager::m_DefaultStun;
}

void BuffStun::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    // The effect is sized to the model it circles and floats over its head, as a buff's position controller would
    // place it: the effect stands under the holder's slot.
    if (m && m_AssetInfo)
        if (const IMonsterModel* model = m->GetModel())
        {
            // Both fields are written before the inherited ApplyToMonster, so whatever it does
            // with the effect already sees this holder's size.
            m_AssetInfo->m_Scale = model->GetHPBarHeight();
            m_AssetInfo->m_VerticalOffset = m->GetMobHeight();
        }
    BuffChangeState::ApplyToMonster(parent, m, bm);
}

// ---- Hooks

int BuffSleep::ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* /*parent*/,
                                          const AttackLogic* /*attackLogic*/)
{
    // A hit brought to 0 before it gets here does not wake the holder. The damage itself is left
    // as it is.
    if (damage != 0)
        StopBuff();
    return 0;
}

int BuffImmuneToDmg::ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* /*parent*/,
                                                const AttackLogic* /*attackLogic*/)
{
    damage = 0;
    return FlagMask(ActionFlags::Invulnerable);
}
