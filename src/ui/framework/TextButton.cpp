/*
 * Drives the label, icon and colours of a pooled button, and the number badge of its subclass. The
 * text, icon and badge setters skip a part that is not set. MakeActive and BlockElement both paint
 * the background and header, so the later repaint decides their colour; of the two, only
 * BlockElement touches the interactable flag and the icon, and only MakeActive the greyscale.
 */
#include "ui/framework/TextButton.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "ui/framework/ComplexButton_New.h"
#include "ui/framework/GUIColors.h"

#include <cmath>

ORV_REGISTER_COMPONENT_AS(RUI::TextButton, "TextButton");
ORV_REGISTER_COMPONENT_AS(RUI::TextButtonWithNumber, "TextButtonWithNumber");

namespace RUI
{

void TextButton::SetText(const std::string& text)
{
    if (m_Header)
        m_Header->SetText(text);
}

void TextButton::SetLocalizedText(const std::string& key)
{
    SetText(Game::LocalizeHelper::LocalizeString(key));
}

void TextButton::SetIcon(std::shared_ptr<Engine::Sprite> icon)
{
    if (m_Icon)
        m_Icon->SetSprite(std::move(icon));
}

void TextButton::MakeActive(bool active)
{
    // m_Active starts true, so a first MakeActive(true) paints nothing.
    if (active == m_Active)
        return;
    m_Active = active;
    const glm::vec4 colour = active ? GUIColors::DEFAULT : GUIColors::NON_INTER;
    GUIColors::Paint(m_Background.Get(), colour);
    GUIColors::Paint(m_Header.Get(), colour);
    // A darkened gold still reads as a live button: an inactive one loses its colour too.
    if (m_Background)
        m_Background->SetGreyscale(!active);
}

void TextButton::BlockElement(bool block)
{
    if (m_Button)
        m_Button->SetInteractable(!block);
    const glm::vec4 colour = block ? GUIColors::HALF_DEFAULT : GUIColors::DEFAULT;
    GUIColors::Paint(m_Background.Get(), colour);
    GUIColors::Paint(m_Header.Get(), colour);
    GUIColors::Paint(m_Icon.Get(), colour);
}

void TextButton::AnimateForAttention(float t)
{
    // The sine plus 1 runs from 0 to 2, so the scale stays between 1 and 1 + 0.07 * 2 = 1.14 and
    // does not drop below normal size. At t = 0 it is already 1.07, the middle of the pulse.
    if (Engine::RectTransform* rect = m_RectTransform())
        rect->GetTransform().SetLocalScale(
            glm::vec3(1.0f + ATTENTION_AMPLITUDE * (std::sin(ATTENTION_SPEED * t) + 1.0f)));
}

void TextButton::VisitFields(Engine::FieldVisitor& visitor)
{
    GUIButtonBase::VisitFields(visitor);
    visitor.Ref("m_Background", m_Background);
    visitor.Ref("m_Header", m_Header);
    visitor.Ref("m_Icon", m_Icon);
}

void TextButtonWithNumber::SetNumber(int number)
{
    // The badge comes on for any number, zero included; hiding it takes a call to TurnOffNumber.
    if (m_CircleObject)
        m_CircleObject->SetActive(true);
    if (m_Number)
        m_Number->SetText(std::to_string(number));
}

void TextButtonWithNumber::TurnOffNumber()
{
    if (m_CircleObject)
        m_CircleObject->SetActive(false);
}

void TextButtonWithNumber::VisitFields(Engine::FieldVisitor& visitor)
{
    TextButton::VisitFields(visitor);
    visitor.Ref("m_CircleObject", m_CircleObject);
    visitor.Ref("m_Number", m_Number);
}

} // namespace RUI
