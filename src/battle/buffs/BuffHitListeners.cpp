#include "battle/buffs/BuffHitListeners.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/manager/BattleManager.h"
#include "battle/skills/BuffMeta.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/HelpMethods.h"

void BuffHitListener::ClassWasActivated()
{
    BuffBase::ClassWasActivated();
    m_Bus = nullptr;
}

void BuffHitListener::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    BuffBase::ApplyToMonster(parent, m, bm);
    m_Bus = bm ? bm->GetEventManager() : nullptr;
    if (m_Bus)
        m_Bus->AddMonsterDamagedMonsterListener(this, &BuffHitListener::MonsterDamagedMonster);
}

void BuffHitListener::BuffWasRemoved()
{
    if (m_Bus)
        m_Bus->RemoveMonsterDamagedMonsterListener(this, &BuffHitListener::MonsterDamagedMonster);
    m_Bus = nullptr;
    BuffBase::BuffWasRemoved();
}

void BuffHitListener::MonsterDamagedMonster(MonsterOnTheField* parent, MonsterOnTheField* target, int damage, int flag)
{
    // A raise walks a copy of the listener list: a buff that ended during it has no holder any more.
    if (m_Monster && parent == m_Monster && target)
        HolderHitMonster(*target, damage, flag);
}

// ---- BuffAdditionalMove

void BuffAdditionalMove::ClassWasActivated()
{
    BuffHitListener::ClassWasActivated();
    m_Flag = 0;
}

void BuffAdditionalMove::InitBuffParams(const BuffMeta* meta)
{
    BuffHitListener::InitBuffParams(meta);
    if (meta)
        m_Flag = meta->GetInt("flag");
}

void BuffAdditionalMove::HolderHitMonster(MonsterOnTheField& /*target*/, int /*damage*/, int flag)
{
    if (flag & m_Flag)
        m_Monster->ChargeAttackBarFully();
}

// ---- BuffRuneSetBuffVampire

void BuffRuneSetBuffVampire::HolderHitMonster(MonsterOnTheField& /*target*/, int damage, int /*flag*/)
{
    if (m_Monster->IsDead())
        return;
    int heal = HelpMethods::Round(STEAL_PERCENTAGE * static_cast<float>(damage));
    m_Monster->MonsterWasHealed(heal, true);
}

// ---- BuffRuneSetBuffStun

void BuffRuneSetBuffStun::HolderHitMonster(MonsterOnTheField& target, int /*damage*/, int /*flag*/)
{
    // A corpse is not stunned: its stun would outlive the death that cleared its buffs.
    if (target.IsDead() || !target.IsActivated())
        return;
    if (HelpMethods::GetRandom() >= PROBABILITY)
        return;
    BuffBase* stun = GetStunBuffOneTurn();
    stun->m_ShowIcon = true;
    stun->ApplyToMonster(m_Monster, &target, m_BattleManager);
}
