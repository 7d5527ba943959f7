/*
 * Relays the inner button's click to the widget's own listeners, with the sound first. The link to
 * the inner button is made once and outlives pooling, while owners' listeners are dropped on each
 * return, so an owner must add its own again after taking a widget.
 */
#include "ui/framework/GUIButtonBase.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "ui/framework/ComplexButton_New.h"
#include "ui/framework/UiSound.h"

ORV_REGISTER_COMPONENT_AS(RUI::GUIButtonBase, "GUIButtonBase");

namespace RUI
{

void GUIButtonBase::Awake()
{
    PrefabObjectUI::Awake();
    // Once per instance; the pool keeps the subscription.
    if (m_Button && !m_Subscribed)
    {
        m_Subscribed = true;
        m_Button->m_OnBtnClickClbck.Add(this, [this](ComplexButton_New* button) { OnClick(button); });
    }
}

void GUIButtonBase::OnClick(ComplexButton_New*)
{
    UiSound::PlayButtonClick();
    m_OnBtnClickClbck.Raise(this);
}

void GUIButtonBase::FakeClick()
{
    // Calls the handler directly, so an inner button that is locked or missing does not stop it;
    // overrides of OnClick may therefore receive null.
    OnClick(m_Button.Get());
}

void GUIButtonBase::ClearForBuffer()
{
    PrefabObjectUI::ClearForBuffer();
    m_OnBtnClickClbck.Clear();
}

void GUIButtonBase::Show(bool show)
{
    if (GetNode().ActiveSelf() != show)
        GetNode().SetActive(show);
}

void GUIButtonBase::VisitFields(Engine::FieldVisitor& visitor)
{
    PrefabObjectUI::VisitFields(visitor);
    visitor.Ref("m_Button", m_Button);
    visitor.Value("m_Index", m_Index);
}

} // namespace RUI
