#pragma once

#include "battle/buffs/BuffWithValue.h"
#include "battle/field/MonsterStates.h"

/// The holder's outgoing damage, and so its heals, change by the value: Round((1 + value) x amount).
class BuffChangeDamageOut : public BuffWithValue
{
public:
    void InitBuffParams(const BuffMeta* meta) override;
    int ApplyBuffsToOutgoingDamage(int& damage, MonsterOnTheField* target) override;
};

/// The holder's incoming damage changes by the value; a decrease is the good side.
class BuffChangeDamageIn : public BuffWithValue
{
public:
    /// "_Dec" for a positive buff (less damage taken), "_Inc" otherwise.
    std::string GetIconName() const override;
    void InitBuffParams(const BuffMeta* meta) override;
    int ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* parent, const AttackLogic* attackLogic) override;
    bool IsPositive() const override { return m_Value < 0; }
};

/// The holder's Speed and Energy changes both move by the value.
class BuffChangeSpeedAndEnergy : public BuffWithValue
{
public:
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    void BuffWasRemoved() override;
    void InitBuffParams(const BuffMeta* meta) override;
};

/// Raises one of the holder's additional stats by the value while it lasts; the damage pipeline reads it.
class BuffWithAdditionalStat : public BuffWithValue
{
public:
    explicit BuffWithAdditionalStat(AdditionalStat stat) : m_Stat(stat) {}
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    void BuffWasRemoved() override;
    void InitBuffParams(const BuffMeta* meta) override;

    const AdditionalStat m_Stat;
};

class BuffCritResist : public BuffWithAdditionalStat
{
public:
    BuffCritResist() : BuffWithAdditionalStat(AdditionalStat::CritResist) {}
    std::string GetIconName() const override { return BuffBase::GetIconName(); }
};

class BuffCrushingHit : public BuffWithAdditionalStat
{
public:
    BuffCrushingHit() : BuffWithAdditionalStat(AdditionalStat::CrushingHit) {}
};

/// More glancing hits are bad for the holder.
class BuffGlancingHit : public BuffWithAdditionalStat
{
public:
    BuffGlancingHit() : BuffWithAdditionalStat(AdditionalStat::GlancingHit) {}
    std::string GetIconName() const override { return BuffBase::GetIconName(); }
    bool IsPositive() const override { return m_Value < 0; }
};
