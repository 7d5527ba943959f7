#pragma once

// Revival, and the two markers that the collection reads outside battle.

#include "battle/skills/ActionBase.h"
#include "battle/skills/DamageCalculator.h"

#include <optional>

/// Brings dead targets back with the formula's hit points; living targets are left as they are.
class AttackLogic::ActionRevive : public AttackLogic::ActionBase
{
public:
    float PerformAction(BattleManager* bm, const AttackLogic* attackLogic, MonsterOnTheField* monster,
                        const Targets& targets) override;
    using ActionBase::PerformAction;
    std::optional<std::string> LocalizeDescription(const AttackLogic* al, const MyMonster& monster) const override;
    void Read(const Game::JsonValue& json) override;

    std::optional<DamageCalculator> m_DamageCalculator;
};

/// Marks a kind as power-up material: the experience it gives is scaled by m_ExpScale.
class AttackLogic::ActionMaterialPowerUp : public AttackLogic::ActionBase
{
public:
    std::optional<std::string> LocalizeDescription(const AttackLogic* al, const MyMonster& monster) const override;
    void Read(const Game::JsonValue& json) override;

    float m_ExpScale = 1;
};

/// Marks a kind as evolution material.
class AttackLogic::ActionMaterialEvolve : public AttackLogic::ActionBase
{
public:
    std::optional<std::string> LocalizeDescription(const AttackLogic* al, const MyMonster& monster) const override;
};
