#pragma once

#include "battle/skills/ActionBase.h"
#include "battle/skills/BuffMeta.h"

/// An effect that may need a hit outcome (m_RequiredFlag: the effect rides only on hits sharing a bit with it).
class AttackLogic::ActionApplyableEffect : public AttackLogic::ActionBase
{
public:
    bool CanApplyEffectEnemy(MonsterOnTheField* monster, MonsterOnTheField* target, int flag) const override;
    bool CanApplyEffectFriend(MonsterOnTheField* monster, MonsterOnTheField* target, int flag) const override;
    void Read(const Game::JsonValue& json) override;

    bool HasRequiredFlag(int flag) const { return m_RequiredFlag == 0 || (flag & m_RequiredFlag) != 0; }

    int m_RequiredFlag = 0;
};

/// Puts a buff on each target; with m_Reverse the buff lasts one use of the skill.
class AttackLogic::ActionApplyBuff : public AttackLogic::ActionApplyableEffect
{
public:
    using BuffMeta = ::BuffMeta;
    void Read(const Game::JsonValue& json) override;

    BuffMeta m_Buff;
    /// The outcome of the hit this buff rides on; set just before the single-target form runs.
    int m_FlagFromDamage = 0;
};

/// ChangeAttackBar(m_Value) on each monster.
class AttackLogic::ActionChangeAttackBar : public AttackLogic::ActionApplyableEffect
{
public:
    void Read(const Game::JsonValue& json) override;
    int m_Value = 100;
};

/// ChangeEnergyBar(m_Value) on each monster.
class AttackLogic::ActionChangeEnergyBar : public AttackLogic::ActionApplyableEffect
{
public:
    void Read(const Game::JsonValue& json) override;
    int m_Value = 100;
};

/// ChangeAttackAndEnergyBar on each monster.
class AttackLogic::ActionChangeAttackAndEnergyBar : public AttackLogic::ActionApplyableEffect
{
public:
    void Read(const Game::JsonValue& json) override;
    int m_Value = 100;
};

/// Removes up to m_Count effects of each monster.
class AttackLogic::ActionDispell : public AttackLogic::ActionApplyableEffect
{
public:
    void Read(const Game::JsonValue& json) override;
    int m_Count = 1;
};
