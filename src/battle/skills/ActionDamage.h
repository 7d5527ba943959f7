#pragma once

#include "battle/skills/ActionBase.h"
#include "battle/skills/DamageCalculator.h"
#include "foundation/assets/AssetPathInfo.h"

#include <optional>

/// A hit on each monster of the destination, with extra effects riding on each hit and life steal.
class AttackLogic::ActionDamage : public AttackLogic::ActionBase
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    void Read(const Game::JsonValue& json) override;
    void Init() override;

    /// One hit of caster on target; returns the hit points the target lost.
    virtual int DamageMonster(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                              MonsterOnTheField* target);
    /// DamageMonster for each monster of the destination; returns 0.
    virtual float MakeDamageAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                                   const Targets& targets);

    std::optional<DamageCalculator> m_DamageCalculator;
    ActionList m_AdditionalEffects;
    float m_LifeSteal = 0;
};

/// A heal of each monster of the destination.
class AttackLogic::ActionHeal : public AttackLogic::ActionDamage
{
public:
    int DamageMonster(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                      MonsterOnTheField* target) override;
    float MakeDamageAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                           const Targets& targets) override;
};

/// Projectiles that fly to their targets, hitting on arrival when m_DamageAtTheEnd.
class AttackLogic::ActionLaunchBall : public AttackLogic::ActionDamage
{
public:
    void Read(const Game::JsonValue& json) override;

    float m_FlightDuration = 0;
    bool m_DamageAtTheEnd = false;
    float m_LaunchPeriod = 0;
    bool m_Inverse = false;
    std::optional<AssetPathInfo> m_AssetInfo;
};
