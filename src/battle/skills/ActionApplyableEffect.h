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

protected:
    /// The monsters of the destination: the targets, the caster, or both; the caster's living side too when
    /// allowMyTeam. False (logged) for a destination the kind does not support.
    bool GetDestination(BattleManager* bm, MonsterOnTheField* monster, const Targets& targets, bool allowMyTeam,
                        Targets& result) const;
    /// The description's tail: the chance when not 100, and the hit kind the effect needs.
    std::string GetSuffix() const;
};

/// Puts a buff on each target; with m_Reverse the buff lasts one use of the skill.
class AttackLogic::ActionApplyBuff : public AttackLogic::ActionApplyableEffect
{
public:
    using BuffMeta = ::BuffMeta;
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    float PerformReverseAction(BattleManager* bm, MonsterOnTheField* monster, const Targets& targets) override;
    std::optional<std::string> LocalizeDescription(const AttackLogic* al, const MyMonster& monster) const override;
    void Read(const Game::JsonValue& json) override;

    /// Applies the buff to one monster; false when it was refused (dead, immune, missed, resisted).
    bool ApplyBuffToTarget(BattleManager* bm, MonsterOnTheField* monster, MonsterOnTheField* target);

    BuffMeta m_Buff;
    /// False when the list gave no "buff": the action then applies nothing.
    bool m_HasBuff = false;
    /// The outcome of the hit this buff rides on; set just before the single-target form runs.
    int m_FlagFromDamage = 0;
};

/// ChangeAttackBar(m_Value) on each monster.
class AttackLogic::ActionChangeAttackBar : public AttackLogic::ActionApplyableEffect
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    std::optional<std::string> LocalizeDescription(const AttackLogic* al, const MyMonster& monster) const override;
    void Read(const Game::JsonValue& json) override;
    int m_Value = 100;
};

/// ChangeEnergyBar(m_Value) on each monster.
class AttackLogic::ActionChangeEnergyBar : public AttackLogic::ActionApplyableEffect
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    std::optional<std::string> LocalizeDescription(const AttackLogic* al, const MyMonster& monster) const override;
    void Read(const Game::JsonValue& json) override;
    int m_Value = 100;
};

/// ChangeAttackAndEnergyBar on each monster.
class AttackLogic::ActionChangeAttackAndEnergyBar : public AttackLogic::ActionApplyableEffect
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    std::optional<std::string> LocalizeDescription(const AttackLogic* al, const MyMonster& monster) const override;
    void Read(const Game::JsonValue& json) override;
    int m_Value = 100;
};

/// Removes up to m_Count effects of each monster.
class AttackLogic::ActionDispell : public AttackLogic::ActionApplyableEffect
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    std::optional<std::string> LocalizeDescription(const AttackLogic* al, const MyMonster& monster) const override;
    void Read(const Game::JsonValue& json) override;
    int m_Count = 1;
};
