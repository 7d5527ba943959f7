#pragma once

#include "engine/core/Component.h"

namespace RUI
{

/// The pointing hand's place on whatever it points at. Its fingertip (the pivot) rests low on the target, so that
/// the hand hangs below and the caption stays readable; where there is no room below, near the bottom of the
/// screen, the hand turns over and points from above, its fingertip high on the target.
class TapHand final : public Engine::Component
{
public:
    /// Heights of the target, from its bottom, at which the fingertip rests.
    static constexpr float TIP_BELOW = 0.2f;
    static constexpr float TIP_ABOVE = 0.8f;

    bool IsOverturned() const { return m_Overturned; }

    const char* TypeName() const override { return "TapHand"; }

protected:
    /// After the updates, in which the hole follows its target.
    void LateUpdate() override { Place(); }
    void OnEnable() override { Place(); }

private:
    void Place();

    bool m_Overturned = false;
};

} // namespace RUI
