#pragma once

#include "battle/buffs/BuffBase.h"
#include "battle/field/MonsterStates.h"

/// Puts the holder in a state while it lasts. States are counted, so two stuns end only with the second.
class BuffChangeState : public BuffBase
{
public:
    explicit BuffChangeState(MonsterState state) : m_State(state) {}
    bool IsTheSame(const BuffBase& buffBase) const override;
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    void BuffWasRemoved() override;
    /// Every state kind counts as negative, the immunities and Unkillable too.
    bool IsPositive() const override { return false; }

    const MonsterState m_State;
};

/// The holder loses its turns; its effect floats over its head until the stun ends.
class BuffStun : public BuffChangeState
{
public:
    BuffStun();
    void ClassWasActivated() override;
    void ApplyToMonster(MonsterOnTheField* parent, MonsterOnTheField* m, BattleManager* bm) override;
    /// Without an effect in the data (or without data) the default stun effect.
    void InitBuffParams(const BuffMeta* meta) override;
};

/// Asleep until a hit that still deals damage when it reaches this buff.
class BuffSleep : public BuffChangeState
{
public:
    BuffSleep() : BuffChangeState(MonsterState::Sleep) {}
    int ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* parent, const AttackLogic* attackLogic) override;
};

class BuffSilence : public BuffChangeState
{
public:
    BuffSilence() : BuffChangeState(MonsterState::Silence) {}
};

/// Takes no damage at all.
class BuffImmuneToDmg : public BuffChangeState
{
public:
    BuffImmuneToDmg() : BuffChangeState(MonsterState::ImmuneToDmg) {}
    int ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* parent, const AttackLogic* attackLogic) override;
};

/// Refuses every buff from an enemy.
class BuffImmuneToDebuffs : public BuffChangeState
{
public:
    BuffImmuneToDebuffs() : BuffChangeState(MonsterState::ImmuneToDebuffs) {}
};

/// Refuses every buff from a friend or from itself.
class BuffImmuneToBuffs : public BuffChangeState
{
public:
    BuffImmuneToBuffs() : BuffChangeState(MonsterState::ImmuneToBuffs) {}
};

/// Damage leaves at least one hit point.
class BuffUnkillable : public BuffChangeState
{
public:
    BuffUnkillable() : BuffChangeState(MonsterState::Unkillable) {}
};
