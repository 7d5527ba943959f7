#pragma once

#include "battle/buffs/BuffBase.h"

/// A buff with a strength: read from "value" (1 when absent), scaled by the kind's balance constant.
class BuffWithValue : public BuffBase
{
public:
    void ClassWasActivated() override;
    /// Same kind and same direction: an increase and a decrease of one kind are different buffs.
    bool IsTheSame(const BuffBase& buffBase) const override;
    /// The kind's name with "_Inc" when positive, else "_Dec".
    std::string GetIconName() const override;
    void InitBuffParams(const BuffMeta* meta) override;
    bool IsPositive() const override { return m_Value > 0; }

    float GetValue() const { return m_Value; }

    float m_Value = 0;

protected:
    /// The value as the skill data gives it; kinds scale it afterwards.
    void ReadValue(const BuffMeta* meta, float defaultValue);
    std::string IconWithDirection(const std::string& name, bool increase) const;
};
