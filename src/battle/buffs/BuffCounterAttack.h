#pragma once

#include "battle/buffs/BuffBase.h"

/// The holder is provoked by the caster: its skills target the caster until the buff ends or the caster dies.
class BuffProvoke : public BuffBase
{
public:
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    /// Also stops at once when the caster is dead or gone.
    bool UpdateBuff(float deltaTime) override;
    void BuffWasRemoved() override;
    bool IsPositive() const override { return false; }
};

/// A hit on the holder may make it strike back at the attacker with its normal attack, once per use of the
/// attacker's skill, however many hits that use lands.
class BuffCounterAttack : public BuffBase
{
public:
    void ClassWasActivated() override;
    /// "probability" in percent, 100 when absent.
    void InitBuffParams(const BuffMeta* meta) override;
    int ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* parent, const AttackLogic* attackLogic) override;

    int m_Probability = 100;
    /// The use of a skill last countered.
    int m_CounterIndex = 0;
};

/// The vengeance rune set: a counterattack with its own fixed chance; it reads no chance from skill data.
class BuffRuneSetBuffVengeance : public BuffCounterAttack
{
public:
    static constexpr int PROBABILITY = 15;
    void ClassWasActivated() override;
    void InitBuffParams(const BuffMeta* meta) override;
};
