/*
 * Gives a window its message text: the text widget is exposed to the field visitor, and without
 * one SetDescription does nothing.
 */
#include "ui/framework/WinMessage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinMessage);

void WinMessage::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Description", m_Description);
}

void WinMessage::SetDescription(const std::string& text)
{
    if (m_Description)
        m_Description->SetText(text);
}

} // namespace RUI
