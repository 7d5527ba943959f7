/*
 * Drives a pooled arrow that reports its click to whoever set it up. Awake subscribes to the
 * button once, Init supplies the callback and monster for each use, and the return to the pool
 * clears both. The skull and shield are images switched on and off, and the queries read their
 * state straight from those images.
 */
#include "ui/collection/GUIArrowHelper.h"

#include "battle/field/MonsterOnTheField.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"
#include "ui/framework/ComplexButton_New.h"
#include "ui/framework/UiSound.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIArrowHelper);

namespace
{
void Enable(const Engine::Handle<Engine::UiImage>& image, bool on)
{
    if (image)
        image->SetEnabled(on);
}
} // namespace

void GUIArrowHelper::VisitFields(Engine::FieldVisitor& v)
{
    PrefabInfoInitializer::VisitFields(v);
    v.Ref("m_Button", m_Button);
    v.Ref("m_SkullImage", m_SkullImage);
    v.Ref("m_ShieldImage", m_ShieldImage);
}

void GUIArrowHelper::Awake()
{
    PrefabInfoInitializer::Awake();
    // Once per instance; the pool keeps the subscription.
    if (m_Button && !m_Subscribed)
    {
        m_Subscribed = true;
        m_Button->m_OnBtnClickClbck.Add(this,
                                        [this](ComplexButton_New*)
                                        {
                                            UiSound::PlayButtonClick();
                                            ButtonWasClicked();
                                        });
    }
}

// Sets both images every time, so nothing shows from the previous use. A null monster is accepted
// and gives no skull.
void GUIArrowHelper::Init(ArrowWasClicked callback, MonsterOnTheField* monster, bool tank)
{
    m_Callback = std::move(callback);
    m_MonsterOnTheField = monster;
    ChangeSkullAndShieldState(monster && monster->IsDead(), tank);
}

void GUIArrowHelper::ChangeSkullAndShieldState(bool skull, bool shield)
{
    Enable(m_SkullImage, skull);
    Enable(m_ShieldImage, shield);
}

void GUIArrowHelper::ChangeSkullState(bool skull)
{
    Enable(m_SkullImage, skull);
}

// Refreshes the skull alone and leaves the shield as Init set it; the monster tested is the one
// passed in, not the stored one.
void GUIArrowHelper::CheckForSkull(const MonsterOnTheField* monster)
{
    ChangeSkullState(monster && monster->IsDead());
}

bool GUIArrowHelper::ShowsSkull() const
{
    return m_SkullImage && m_SkullImage->Enabled();
}

bool GUIArrowHelper::ShowsShield() const
{
    return m_ShieldImage && m_ShieldImage->Enabled();
}

void GUIArrowHelper::ButtonWasClicked()
{
    if (m_Callback)
    {
        // The callback ends the selection, which returns this arrow and drops the callback.
        ArrowWasClicked callback = m_Callback;
        // Calling the copy keeps the function alive while PrefabWasReturnedToBuffer clears
        // m_Callback in the middle of the call.
        callback(this);
    }
}

// Drops the callback and monster so an idle arrow holds no stale pointer; a click now does
// nothing.
void GUIArrowHelper::PrefabWasReturnedToBuffer()
{
    PrefabInfoInitializer::PrefabWasReturnedToBuffer();
    m_Callback = nullptr;
    m_MonsterOnTheField = nullptr;
}

} // namespace RUI
