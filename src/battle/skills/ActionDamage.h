#pragma once

#include "battle/skills/ActionBase.h"
#include "battle/skills/DamageCalculator.h"
#include "foundation/assets/AssetPathInfo.h"

#include <glm/vec3.hpp>
#include <optional>

/// A hit on each monster of the destination, with extra effects riding on each hit and life steal.
class AttackLogic::ActionDamage : public AttackLogic::ActionBase
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    std::optional<std::string> LocalizeDescription(const AttackLogic* al, const MyMonster& monster) const override;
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
    std::optional<std::string> LocalizeDescription(const AttackLogic* al, const MyMonster& monster) const override;
};

/// Projectiles that fly to their targets, hitting on arrival when m_DamageAtTheEnd (or before the ball flies back
/// with m_Inverse). The battle times the hits itself: a ball that cannot be shown still hits after its flight.
class AttackLogic::ActionLaunchBall : public AttackLogic::ActionDamage
{
public:
    /// Starts the balls; returns the time until the last one has arrived.
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    float MakeDamageAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                           const Targets& targets) override;
    void Read(const Game::JsonValue& json) override;

    /// One ball from a point to a point, shown when the stage and the asset exist.
    void LaunchBall(BattleManager* bm, const glm::vec3& from, const glm::vec3& to, bool cameraFollow) const;
    /// Flight time and launch period in real seconds.
    float GetFlightTime(const BattleManager* bm) const;
    float GetLaunchPeriod(const BattleManager* bm) const;

    float m_FlightDuration = 0;
    bool m_DamageAtTheEnd = false;
    float m_LaunchPeriod = 0;
    bool m_Inverse = false;
    std::optional<AssetPathInfo> m_AssetInfo;
};
