/*
 * Writes the speaker's name and line into the story dialog's box, shows or hides its button and
 * moves it to one of three heights. The widgets are handles bound by VisitFields, and a setter
 * whose handle is empty does nothing.
 */
#include "ui/framework/GUIMessageBox.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIMessageBox);

void GUIMessageBox::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_HeroName", m_HeroName);
    v.Ref("m_HeroMessage", m_HeroMessage);
    v.Ref("m_BtnNext", m_BtnNext);
    v.Ref("m_RectTransform", m_RectTransform);
}

void GUIMessageBox::SetHeroName(const std::string& name)
{
    if (m_HeroName)
        m_HeroName->SetText(name);
}

void GUIMessageBox::SetHeroMessage(const std::string& message)
{
    if (m_HeroMessage)
        m_HeroMessage->SetText(message);
}

void GUIMessageBox::ShowNextButton(bool show)
{
    // Hide takes the opposite sense, hence the negation: show true becomes Hide(false).
    if (m_BtnNext)
        m_BtnNext->Hide(!show);
}

TextButton* GUIMessageBox::NextButton() const
{
    return m_BtnNext.Get();
}

void GUIMessageBox::SetMessagePosition(WinPosition position)
{
    if (!m_RectTransform)
        return;
    // Starts from the current position so that x survives; Bottom, for instance, turns (25, 0)
    // into (25, -320).
    glm::vec2 place = m_RectTransform->AnchoredPosition();
    switch (position)
    {
    case WinPosition::Top:
        place.y = c_Pos_Top;
        break;
    case WinPosition::Center:
        place.y = c_Pos_Center;
        break;
    case WinPosition::Bottom:
        place.y = c_Pos_Bottom;
        break;
    }
    m_RectTransform->SetAnchoredPosition(place);
}

} // namespace RUI
