/*
 * Exposes the caption and the icon row to the field visitor under fixed names and forwards caption
 * text, which is dropped when no header is bound.
 */
#include "ui/dungeons/GUINameAndIcons.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "ui/framework/GUIIcons.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUINameAndIcons);

void GUINameAndIcons::VisitFields(Engine::FieldVisitor& v)
{
    Engine::Component::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_Icons", m_Icons);
}

void GUINameAndIcons::SetText(const std::string& text)
{
    if (m_Header)
        m_Header->SetText(text);
}

} // namespace RUI
