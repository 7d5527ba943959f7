/*
 * Writes the values its caller has prepared into the texts of one account column, skipping a text
 * that is not set.
 */
#include "ui/account/GUIAccountInfo.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIAccountInfo);

void GUIAccountInfo::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_Header", m_Header);
    v.Ref("m_Level", m_Level);
    v.Ref("m_Gems", m_Gems);
    v.Ref("m_LastUpdateText", m_LastUpdateText);
}

// Level and date come as finished text; gems come as a number and are printed plainly, so 1500
// reads 1500 without separators.
void GUIAccountInfo::Fill(const std::string& level, long long gems, const std::string& lastUpdate)
{
    if (m_Level)
        m_Level->SetText(level);
    if (m_Gems)
        m_Gems->SetText(std::to_string(gems));
    if (m_LastUpdateText)
        m_LastUpdateText->SetText(lastUpdate);
}

void GUIAccountInfo::SetHeader(const std::string& text)
{
    if (m_Header)
        m_Header->SetText(text);
}

} // namespace RUI
