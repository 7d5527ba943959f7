/*
 * Stands in for the on-screen unit bar by storing the calls a test may want to check. Plain values
 * keep only the latest call, while labels pile up in call order and shakes are counted. The other
 * overrides do nothing, so a battle can drive the bar with no view behind it. Nothing here clears
 * the record, so a bar used twice still shows what the first use left.
 */
#pragma once

// A unit bar that remembers what it was told, for battles and hubs without screens.

#include "battle/field/IUnitBar.h"

#include <vector>

namespace Orv::Test
{

/// A unit bar that remembers what it was told.
class FakeUnitBar : public IUnitBar
{
public:
    void SetHPValue(float value, bool) override { m_HP = value; }
    void SetEnergyValue(float value) override { m_Energy = value; }
    void SetAttackValue(float) override {}
    void SetMobHeight(float, bool) override {}
    void SetGesture(GestureType type) override
    {
        m_Gesture = type;
        // Locked is stored in m_Gesture but counts as not shown, just like None.
        m_GestureShown = type != GestureType::None && type != GestureType::Locked;
    }
    void SetElementType(ElementType) override {}
    void SetLevel(int) override {}
    void SetQuality(GeneralQuality) override {}
    void SetHPColor(const glm::vec4&) override {}
    void ShowText(ActionFlags flag) override { m_Labels.push_back(flag); }
    void ShowExpText(int) override {}
    void BuffWasAdded(BuffBase&) override {}
    void UpdateBuff(BuffBase&) override {}
    void BuffWasRemoved(BuffBase&) override {}
    void ClearAllBuffs() override {}
    void ShakeHPBar() override { ++m_Shakes; }
    void Show(bool show) override { m_Shown = show; }
    void AttachTo(IMonsterModel*) override {}
    void Return() override { m_Returned = true; }

    // Starts at -1, so a bar that was set to 0 can be told from one that was never set.
    float m_HP = -1;
    float m_Energy = -1;
    GestureType m_Gesture = GestureType::None;
    bool m_GestureShown = false;
    bool m_Shown = false;
    bool m_Returned = false;
    int m_Shakes = 0;
    std::vector<ActionFlags> m_Labels;
};

} // namespace Orv::Test
