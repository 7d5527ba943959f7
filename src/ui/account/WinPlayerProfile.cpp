/*
 * Fills the profile window: the header on localization, the id and version on each showing.
 */
#include "ui/account/WinPlayerProfile.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "foundation/types/CurrentBundleVersion.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinPlayerProfile);

void WinPlayerProfile::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_PlayerId", m_PlayerId);
}

void WinPlayerProfile::Localize()
{
    if (m_Header)
        m_Header->SetText(Game::LocalizeHelper::LocalizeString("Profile"));
}

void WinPlayerProfile::InShow()
{
    // The placeholders are numbered out of order: {1}, the stored login, prints first and {0}, the
    // version, second. A missing login gives an empty id, and a login changed while the window is
    // closed appears at the next showing.
    if (m_PlayerId)
        m_PlayerId->SetText(
            Game::FormatText("PlayerID: {1}\nGame Version: {0}",
                             {CurrentBundleVersion::version, Game::Utils::PlayerPrefsHelper::GetLogin().value_or("")}));
}

} // namespace RUI
