#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "ui/framework/PrefabObjectUI.h"

class ComplexButton_New;

namespace RUI
{

/// A pooled widget that tells a tap from a held press: a press released within HOLD_DELAY of game time reports a
/// click, one held longer reports a down notice instead and no click. Entering and leaving are reported too. The
/// five owner callbacks carry the widget itself (Self).
template <class Self>
class TapOrHoldButton : public PrefabObjectUI
{
public:
    /// Game seconds, so the battle speed shortens it.
    static constexpr float HOLD_DELAY = 0.15f;

    Engine::Handle<ComplexButton_New> m_Button;
    Engine::Signal<Self*> m_OnBtnClickClbck;
    Engine::Signal<Self*> m_OnBtnDownClbck;
    Engine::Signal<Self*> m_OnBtnUpClbck;
    Engine::Signal<Self*> m_OnBtnEnterClbck;
    Engine::Signal<Self*> m_OnBtnExitClbck;
    bool m_DownFired = false;

    void ClearForBuffer() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;

protected:
    void Awake() override;
    virtual void OnEnter() {}
    virtual void OnExit() {}

private:
    Self* This() { return static_cast<Self*>(this); }
    void OnDown(ComplexButton_New*);
    void OnUp(ComplexButton_New*);
    void OnClick(ComplexButton_New*);
    void OnEnterButton(ComplexButton_New*);
    void OnExitButton(ComplexButton_New*);
    Engine::Routine WaitForHold();

    bool m_Subscribed = false;
};

} // namespace RUI
