/*
 * Connects the arena window's layout to the game: setup hooks Battle and hides the leaders button,
 * showing rereads the rating, and Localize fills the fixed texts. A tap on Battle asks the current
 * adventure host to start, and the window closes only if that succeeds. Every widget handle is
 * tested before use, so the layout may omit any of them.
 */
#include "ui/dungeons/WinPreArena.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "ui/dungeons/IAdventureHost.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinPreArena);

void WinPreArena::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Desc", m_Desc);
    v.Ref("m_Rating", m_Rating);
    v.Ref("m_Title", m_Title);
    v.Ref("m_RatingLabel", m_RatingLabel);
    v.Ref("m_ButtonBattle", m_ButtonBattle);
    v.Ref("m_ButtonLeaders", m_ButtonLeaders);
}

void WinPreArena::InInitWindow()
{
    if (m_ButtonBattle)
        m_ButtonBattle->m_OnBtnClickClbck.Add(this, &WinPreArena::StartBattle);
    // A button that does nothing is not shown.
    if (m_ButtonLeaders)
        m_ButtonLeaders->Show(false);
}

// The rating is read again at each show; without a player the text stays as it was.
void WinPreArena::InShow()
{
    if (PlayerInfo* player = GetPlayerInfo(); player && m_Rating)
        m_Rating->SetText(std::to_string(player->GetResources(ResourceType::ArenaRating)));
}

void WinPreArena::Localize()
{
    if (m_ButtonBattle)
        m_ButtonBattle->SetLocalizedText("Battle");
    if (m_Desc)
        m_Desc->SetText(Game::LocalizeHelper::LocalizeString("Arena_Desc"));
    if (m_Title)
        m_Title->SetText(Game::LocalizeHelper::LocalizeString("Arena"));
    if (m_RatingLabel)
        m_RatingLabel->SetText(Game::LocalizeHelper::LocalizeString("ArenaRating"));
}

// Without a host the tap does nothing. On an error code the window stays open behind the message,
// so Battle can be tapped again.
void WinPreArena::StartBattle(GUIButtonBase* /*button*/)
{
    IAdventureHost* host = IAdventureHost::Current();
    if (!host)
        return;
    const VeskErrors result = host->TryToStartArena();
    if (!Game::Utils::IsOk(result))
    {
        if (GUIMan* manager = m_MyManager())
            manager->ShowError(result);
        return;
    }
    CloseWindow();
}

} // namespace RUI
