/*
 * Shows what awakening the chosen monster costs and passes the player's click on to the profile.
 * The hero bar hands in a monster, which is remembered by reference; opening the tab, a new
 * monster while it is open, and a finished click lead to UpdateNumbers, which rebuilds the price
 * tiles from scratch. The tiles are instances from PrefabManagerUI, held in m_CurrentPrices until
 * ReturnPrices gives them back. Init has to run before the tab is used, since it finds the canvas
 * whose enabled state tells whether the tab is open.
 */
#include "ui/summon/GUIAwakeView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "ui/collection/GUIHeroBar.h"
#include "ui/collection/GUIPageMonsters.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIPriceButton.h"
#include "ui/framework/TextButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIAwakeView);

void GUIAwakeView::VisitFields(Engine::FieldVisitor& v)
{
    v.Ref("m_Description", m_Description);
    v.Ref("m_BtnAwake", m_BtnAwake);
    v.Ref("m_Group", m_Group);
}

void GUIAwakeView::Awake()
{
    if (m_BtnAwake)
        m_BtnAwake->m_OnBtnClickClbck.Add(this, &GUIAwakeView::AwakeHero);
}

void GUIAwakeView::Init(GUIMan* windows)
{
    m_Windows = windows;
    m_Canvas = GetNode().GetComponent<Engine::Canvas>();
    SetBlockActive(false);
}

// A bar without a page leaves the window manager null; awakening still works then, but a refusal
// is not displayed.
void GUIAwakeView::InitView(GUIHeroBar& bar)
{
    GUIPageMonsters* page = bar.GetParent();
    Init(page ? page->GetWindows() : nullptr);
}

void GUIAwakeView::SetBlockActive(bool active)
{
    if (m_Canvas)
        m_Canvas->SetEnabled(active);
    // While the tab was closed ShowAwakeForMonster only stored the monster, so the tiles may still
    // belong to an earlier one.
    if (active)
        UpdateNumbers();
}

bool GUIAwakeView::IsBlockActive() const
{
    // Without a canvas there is nothing to switch off, so the tab counts as open and its numbers
    // are kept current.
    return !m_Canvas || m_Canvas->Enabled();
}

void GUIAwakeView::ShowAwakeForMonster(MyMonster& monster)
{
    m_LastMonster = ReusableRef<MyMonster>(&monster);
    if (IsBlockActive())
        UpdateNumbers();
}

void GUIAwakeView::ReturnPrices()
{
    // A tile may have been destroyed while the list still held it, so only living ones go back.
    // The owner passed here is the same one that asked for the tile in UpdateNumbers.
    for (auto& tile : m_CurrentPrices)
        if (tile && !tile->WasDestroyed())
            tile->ReturnPrefab(this);
    m_CurrentPrices.clear();
}

void GUIAwakeView::UpdateNumbers()
{
    MyMonster* monster = m_LastMonster.Get();
    if (!monster)
        return;
    const Price* price = monster->GetMonster() ? MonstersManager::GetAwakePrice(*monster->GetMonster()) : nullptr;
    // The old tiles go before the early exit below, so a monster that is awakened or has no price
    // ends up with an empty group.
    ReturnPrices();
    const bool awakened = monster->IsAwakened();
    if (m_BtnAwake)
        m_BtnAwake->BlockElement(awakened);
    if (awakened || !price || !m_Group)
        return;
    for (const OneResource& entry : price->Resources())
    {
        // One tile per resource of the price: a price of two resources gives two tiles, both
        // placed under m_Group.
        auto info = PrefabManagerUI::GetInstantiatedPrefab(
            GUIPrefabs::PriceBtn, &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIPriceButton>, nullptr, this,
            m_Group.Get());
        auto* tile = dynamic_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUIPriceButton>*>(info.get());
        if (!tile || !tile->m_Component)
            break;
        tile->m_Component->SetPriceInfo(entry, monster->GetPlayerInfo());
        // Keeping the handle is what lets ReturnPrices give this tile back on the next refresh.
        m_CurrentPrices.push_back(info);
    }
}

void GUIAwakeView::AwakeHero(GUIButtonBase* /*button*/)
{
    // The monster is looked up again at the click, because the reference may no longer lead to
    // one; without a monster or its player the click does nothing.
    MyMonster* monster = m_LastMonster.Get();
    PlayerInfo* player = monster ? monster->GetPlayerInfo() : nullptr;
    if (!player)
        return;
    const VeskErrors code = player->AwakeHero(monster);
    if (code != VeskErrors::NoError && m_Windows)
        m_Windows->ShowError(code);
    // The awakened monster shows no price any more.
    if (IsBlockActive())
        UpdateNumbers();
}

void GUIAwakeView::Localize()
{
    if (m_BtnAwake)
        m_BtnAwake->SetText(Game::LocalizeHelper::LocalizeEnum("HBar_Reveal"));
    if (m_Description)
        m_Description->SetText(Game::LocalizeHelper::LocalizeString("Reveal_Desc"));
}

} // namespace RUI
