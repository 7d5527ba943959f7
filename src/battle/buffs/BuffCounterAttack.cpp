/*
 * Makes monsters strike at a particular opponent. A provocation registers itself with the holder
 * and ends once its caster is gone; a counterattack borrows such a provocation for a single
 * strike, started from the incoming damage hook. The rune set version differs only in where its
 * chance comes from.
 */
#include "battle/buffs/BuffCounterAttack.h"

#include "battle/field/MonsterOnTheField.h"
#include "battle/skills/BuffMeta.h"
#include "foundation/util/HelpMethods.h"

// ---- BuffProvoke

void BuffProvoke::ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm)
{
    BuffBase::ApplyToMonster(parent, m, bm);
    if (m)
        m->AddState_Provoke(this);
}

bool BuffProvoke::UpdateBuff(float deltaTime)
{
    // The inherited update still runs after StopBuff and supplies the return value.
    if (!m_Parent || !m_Parent->IsActivated() || m_Parent->IsDead())
        StopBuff();
    return BuffBase::UpdateBuff(deltaTime);
}

void BuffProvoke::BuffWasRemoved()
{
    if (m_Monster)
        m_Monster->RemoveState_Provoke(this);
    BuffBase::BuffWasRemoved();
}

// ---- BuffCounterAttack

void BuffCounterAttack::ClassWasActivated()
{
    BuffBase::ClassWasActivated();
    m_Probability = 100;
    m_CounterIndex = 0;
}

void BuffCounterAttack::InitBuffParams(const BuffMeta* meta)
{
    BuffBase::InitBuffParams(meta);
    if (meta && meta->HasParam("probability"))
        m_Probability = meta->GetInt("probability");
}

int BuffCounterAttack::ApplyBuffsToIncomingDamage(int& /*damage*/, MonsterOnTheField* parent,
                                                  const AttackLogic* attackLogic)
{
    // A counterattack never answers a counterattack.
    if (!parent || !m_Monster || parent->WasCounterAttacking())
        return 0;
    const int roll = HelpMethods::GetRandom();
    // At a probability of 15 a roll of 14 strikes back and a roll of 15 does not. A failed roll
    // leaves m_CounterIndex alone, so the next hit of the same skill use rolls again; after a
    // success its remaining hits stop here.
    if (roll >= m_Probability || !m_Monster->CanPerformAttack() || !attackLogic ||
        attackLogic->m_AttackIndex == m_CounterIndex)
        return 0;
    // Stored before the strike, as this buff must not be touched after it.
    m_CounterIndex = attackLogic->m_AttackIndex;
    MonsterOnTheField* holder = m_Monster;
    // A provocation without icon points the holder's normal attack at the attacker, for this strike only.
    BuffBase* provoke = GetBuffByType(BuffType::Provoke);
    provoke->m_BuffType = BuffType::Provoke;
    provoke->m_Duration = NO_TIME_LIMIT;
    provoke->ApplyToMonster(parent, holder, m_BattleManager);
    const ReusableRef<BuffBase> provocation(provoke);
    // The strike may end this buff (a death clears its holder's list): nothing of it is read afterwards.
    holder->PerformCounterAttack(m_BattleManager);
    // The strike may have ended the provocation already, so it is fetched through the reference
    // and checked before being stopped.
    if (BuffBase* stillThere = provocation.Get())
        stillThere->StopBuff();
    return 0;
}

// ---- BuffRuneSetBuffVengeance

void BuffRuneSetBuffVengeance::ClassWasActivated()
{
    BuffCounterAttack::ClassWasActivated();
    m_Probability = PROBABILITY;
}

void BuffRuneSetBuffVengeance::InitBuffParams(const BuffMeta* meta)
{
    // Skips BuffCounterAttack's version, which would let "probability" in the data replace the
    // fixed chance.
    BuffBase::InitBuffParams(meta);
    m_Probability = PROBABILITY;
}
