#pragma once

#include "battle/buffs/BuffBase.h"

/// Sends a share of every hit on the holder back to the attacker; the holder still takes the whole hit.
class BuffReflectDamage : public BuffBase
{
public:
    void ClassWasActivated() override;
    /// "value" (0 when absent), scaled by the reflect constant.
    void InitBuffParams(const BuffMeta* meta) override;
    int ApplyBuffsToIncomingDamage(int& damage, MonsterOnTheField* parent, const AttackLogic* attackLogic) override;

    /// The share reflected.
    float m_Value = 0;
};

/// Every heal on the holder comes to nothing.
class BuffNoHealing : public BuffBase
{
public:
    int ApplyBuffsToIncomingHeal(int& heal, MonsterOnTheField* parent) override;
    bool IsPositive() const override { return false; }
};
