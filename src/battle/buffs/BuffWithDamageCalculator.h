#pragma once

#include "battle/buffs/BuffBase.h"
#include "battle/skills/DamageCalculator.h"

/// A buff whose amount comes from a damage formula of its caster against its holder.
class BuffWithDamageCalculator : public BuffBase
{
public:
    void ClassWasActivated() override;
    /// Without a formula in the data the error is logged and the formula gives 0.
    void InitBuffParams(const BuffMeta* meta) override;
    /// The formula of parent on target; 0 without either.
    int GetDamage(const MonsterOnTheField* parent, const MonsterOnTheField* target) const;

    DamageCalculator m_DamageCalculator;
};

/// A shield: absorbs incoming damage until its amount is used up.
class BuffAbsorbDamage : public BuffWithDamageCalculator
{
public:
    void ClassWasActivated() override;
    /// The longer clocks, and the larger of both shields; the newer shield's amount is computed for the holder.
    void TryToUpdateDuration(const BuffBase& buff) override;
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    int ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* parent, const AttackLogic* attackLogic) override;

    int GetAbsorbValue() const { return m_AbsorbValue; }

    int m_AbsorbValue = 0;

private:
    int ShieldOf(const MonsterOnTheField* caster, const MonsterOnTheField* holder) const;
};

/// Explodes on its holder at the start of the turn that begins with one turn left.
class BuffBomb : public BuffWithDamageCalculator
{
public:
    void AttackStepStarting() override;
};

/// Damage at the start of each of the holder's turns. Every application is a buff of its own.
class BuffDamageOverTime : public BuffWithDamageCalculator
{
public:
    void ClassWasActivated() override;
    bool CanStack() const override { return true; }
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    void AttackStepStarting() override;
    bool IsPositive() const override { return false; }

    int m_Damage = 0;
};

/// A heal at the start of each of the holder's turns.
class BuffRestoreHP : public BuffWithDamageCalculator
{
public:
    void ClassWasActivated() override;
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    void AttackStepStarting() override;
    void InitBuffParams(const BuffMeta* meta) override;

    int m_Heal = 0;
};
