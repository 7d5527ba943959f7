/*
 * Fills a header and a description with localised texts, each under its own key; a label that the
 * layout lacks is skipped, and the other is still written.
 */
#include "ui/settings/WinElements.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinElements);

void WinElements::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_Description", m_Description);
}

void WinElements::Localize()
{
    if (m_Header)
        m_Header->SetText(Game::LocalizeHelper::LocalizeString("Elements"));
    if (m_Description)
        m_Description->SetText(Game::LocalizeHelper::LocalizeString("Elements_d"));
}

} // namespace RUI
