/*
 * Keeps a toggle's icons and colours in step with its state. A change in the inner toggle comes in
 * through ValueChange, which redraws first and then passes the event on to the owner's listeners,
 * so they see icons that already match. Blocking goes the other way, from the caller to the inner
 * toggle and the colours.
 */
#include "ui/framework/TextToggle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/GUIColors.h"

ORV_REGISTER_COMPONENT_AS(RUI::TextToggle, "TextToggle");

namespace RUI
{

void TextToggle::Awake()
{
    PrefabObjectUI::Awake();
    // Awake can run again on a reused object; the flag keeps a second subscription from raising
    // the owner's signal twice for one change.
    if (m_Toggle && !m_Subscribed)
    {
        m_Subscribed = true;
        m_Toggle->m_OnValueChangeClbck.Add(this, &TextToggle::ValueChange);
    }
    UpdateVisualState();
}

void TextToggle::ValueChange(ComplexToggle_New*)
{
    UpdateVisualState();
    m_TglValueChangeClbck.Raise(this);
}

void TextToggle::UpdateVisualState()
{
    // The icons are switched as a pair: with one missing, the other is left as it is.
    if (m_IcoOn && m_IcoOff)
    {
        const bool on = isOn();
        m_IcoOn->SetEnabled(on);
        m_IcoOff->SetEnabled(!on);
    }
    const glm::vec4 colour = m_Blocked ? GUIColors::HALF_DEFAULT : GUIColors::DEFAULT;
    GUIColors::Paint(m_Header.Get(), colour);
    GUIColors::Paint(m_Back.Get(), colour);
}

void TextToggle::SetOn(bool on)
{
    if (m_Toggle)
        m_Toggle->SetIsOn(on);
}

bool TextToggle::isOn() const
{
    return m_Toggle && m_Toggle->IsOn();
}

void TextToggle::SetText(const std::string& text)
{
    if (m_Header)
        m_Header->SetText(text);
}

void TextToggle::SetLocalizedText(const std::string& key)
{
    SetText(Game::LocalizeHelper::LocalizeString(key));
}

void TextToggle::SetIcons(std::shared_ptr<Engine::Sprite> iconOn, std::shared_ptr<Engine::Sprite>, bool native)
{
    if (!m_Back)
        return;
    m_Back->SetSprite(std::move(iconOn));
    if (native)
        m_Back->SetNativeSize();
}

void TextToggle::BlockElement(bool block)
{
    if (block == m_Blocked)
        return;
    // Stored before the redraw, which picks the colour from this flag.
    m_Blocked = block;
    if (m_Toggle)
        m_Toggle->SetInteractable(!block);
    UpdateVisualState();
}

void TextToggle::VisitFields(Engine::FieldVisitor& visitor)
{
    PrefabObjectUI::VisitFields(visitor);
    visitor.Ref("m_Toggle", m_Toggle);
    visitor.Ref("m_Header", m_Header);
    visitor.Ref("m_IcoOn", m_IcoOn);
    visitor.Ref("m_IcoOff", m_IcoOff);
    visitor.Ref("m_Back", m_Back);
}

} // namespace RUI
