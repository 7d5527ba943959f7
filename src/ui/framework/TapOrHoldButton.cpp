/*
 * Sorts the raw events of an inner button into tap and hold notices for the widget's owner. A
 * press starts the WaitForHold routine, a release or click stops it, and m_DownFired tells OnClick
 * whether the hold was already reported. The inner button is wired once in Awake and stays wired,
 * while the owner's callbacks are dropped in ClearForBuffer.
 */
#include "ui/framework/TapOrHoldButton.h"

#include "engine/core/FieldVisitor.h"
#include "ui/framework/ComplexButton_New.h"
#include "ui/framework/GUIOnEnterButton.h"
#include "ui/framework/GUIPriceButton.h"

namespace RUI
{

template <class Self>
void TapOrHoldButton<Self>::Awake()
{
    PrefabObjectUI::Awake();
    ComplexButton_New* button = m_Button.Get();
    // Without the m_Subscribed test a repeated Awake would add the handlers again and double every
    // notice.
    if (!button || m_Subscribed)
        return;
    m_Subscribed = true;
    button->m_OnBtnDownClbck.Add(this, &TapOrHoldButton::OnDown);
    button->m_OnBtnUpClbck.Add(this, &TapOrHoldButton::OnUp);
    button->m_OnBtnClickClbck.Add(this, &TapOrHoldButton::OnClick);
    button->m_OnBtnEnterClbck.Add(this, &TapOrHoldButton::OnEnterButton);
    button->m_OnBtnExitClbck.Add(this, &TapOrHoldButton::OnExitButton);
}

template <class Self>
void TapOrHoldButton<Self>::ClearForBuffer()
{
    PrefabObjectUI::ClearForBuffer();
    m_OnBtnClickClbck.Clear();
    m_OnBtnDownClbck.Clear();
    m_OnBtnUpClbck.Clear();
    m_OnBtnEnterClbck.Clear();
    m_OnBtnExitClbck.Clear();
}

template <class Self>
void TapOrHoldButton<Self>::OnDown(ComplexButton_New*)
{
    // A hold that ended off the button left the mark set; without this the next tap would give no click.
    m_DownFired = false;
    StartRoutine(WaitForHold());
}

template <class Self>
Engine::Routine TapOrHoldButton<Self>::WaitForHold()
{
    co_await Engine::WaitSeconds(HOLD_DELAY);
    m_DownFired = true;
    m_OnBtnDownClbck.Raise(This());
}

template <class Self>
void TapOrHoldButton<Self>::OnUp(ComplexButton_New*)
{
    // Ends a wait still running, so that a short press cannot report a hold after the release. The
    // up notice below goes out for taps and holds alike.
    StopAllRoutines();
    m_OnBtnUpClbck.Raise(This());
}

template <class Self>
void TapOrHoldButton<Self>::OnClick(ComplexButton_New*)
{
    StopAllRoutines();
    // After a press of 0.2 s the hold was reported and the click is swallowed; after 0.1 s the
    // mark is still false and the click goes out.
    if (!m_DownFired)
        m_OnBtnClickClbck.Raise(This());
    m_DownFired = false;
}

template <class Self>
void TapOrHoldButton<Self>::OnEnterButton(ComplexButton_New*)
{
    OnEnter();
    m_OnBtnEnterClbck.Raise(This());
}

template <class Self>
void TapOrHoldButton<Self>::OnExitButton(ComplexButton_New*)
{
    OnExit();
    m_OnBtnExitClbck.Raise(This());
}

template <class Self>
void TapOrHoldButton<Self>::VisitFields(Engine::FieldVisitor& visitor)
{
    PrefabObjectUI::VisitFields(visitor);
    visitor.Ref("m_Button", m_Button);
}

// The member bodies are visible only in this file, so a further widget type built on the template
// needs its own line here to link.
template class TapOrHoldButton<GUIOnEnterButton>;
template class TapOrHoldButton<GUIPriceButton>;

} // namespace RUI
