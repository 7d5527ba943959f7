/*
 * Keeps one tab's purchase buttons in step with the shop list. A toggle change runs through
 * ModeChange to CheckPageType, which builds the buttons; a new day and Localize lead to
 * UpdateContent, which refills them, or rebuilds them when ButtonsMatchList finds other bundles.
 * m_AllPurchases and m_Handles are filled and emptied together, and m_RowsCount from the same
 * build sizes the scroll content. A tap only hands the bundle to the window manager; the goods fly
 * once the bus reports the purchase.
 */
#include "ui/store/GUIPageStore.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/shop/ShopBundle.h"
#include "player/shop/ShopParameters.h"
#include "ui/adventure/GUIResources.h"
#include "ui/framework/ComplexScroll.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/GUIToggleSwitcher.h"
#include "ui/home/WinMain.h"
#include "ui/store/GUIPurchaseButton.h"

#include <algorithm>
#include <optional>

namespace RUI
{

ORV_REGISTER_COMPONENT(GUIPageStore);

namespace
{

// Localization keys in PageMode order, because Localize pairs them with m_AllToggles by position.
constexpr const char* PAGE_MODE_NAMES[GUIPageStore::TAB_COUNT] = {"Page_Resources", "Page_Special", "Page_Arena"};

const std::vector<std::shared_ptr<ShopBundle>>& GetPurchasesForPage(GUIPageStore::PageMode page)
{
    // The enum's value is also the shop page index, so renumbering PageMode would show another
    // page's bundles.
    return ShopParameters::GetPage(static_cast<int>(page));
}

/// How much of a product flies to the player bar: a resource's amount, a refill's maximum; nothing for others.
std::optional<OneResource> WhatFlies(const ShopProduct& product, const PlayerInfo& player)
{
    if (const auto* resource = dynamic_cast<const ResourceProduct*>(&product))
        return resource->m_Resource;
    if (const auto* full = dynamic_cast<const ResourceProductFull*>(&product))
    {
        // The two energy types fly as the player's current maximum, any other refill as 99.
        const int amount = full->m_Type == ResourceType::ArenaEnergy ? player.GetMaxArenaEnergy()
                           : full->m_Type == ResourceType::Energy    ? player.GetMaxEnergy()
                                                                     : 99;
        return OneResource(full->m_Type, amount);
    }
    return std::nullopt;
}

} // namespace

void GUIPageStore::VisitFields(Engine::FieldVisitor& v)
{
    GUIPageWindow::VisitFields(v);
    v.Ref("m_Scroll", m_Scroll);
    v.Ref("m_Resources", m_Resources);
    v.Ref("m_ToggleSwitcher", m_ToggleSwitcher);
}

// Rows and columns count from 1, and column 2 is the centre. Row 2, column 3 with a button 250
// high gives x = (3 - 2) * 165 = 165 and y = -10 - (250 + 20) * 1 = -280.
glm::vec2 GUIPageStore::PlaceOf(int row, int column, float buttonHeight)
{
    return {static_cast<float>(column - 2) * CellsDistance,
            -DistanceFromTheTop - (buttonHeight + DistancesBetweenCells) * static_cast<float>(row - 1)};
}

// Three rows give 3 * 250 + 20 + 2 * 20 = 810. PlaceOf uses the button's measured height instead,
// so a new prefab height needs c_ElementHeight changed as well.
float GUIPageStore::ContentHeight(int rows)
{
    return static_cast<float>(rows) * c_ElementHeight + 20.0f + static_cast<float>(rows - 1) * 20.0f;
}

PlayerInfo* GUIPageStore::Player() const
{
    return Parent() ? Parent()->GetPlayerInfo() : nullptr;
}

void GUIPageStore::Awake()
{
    GUIPageWindow::Awake();
    Init();
}

// Reached from Awake and from InShow, whichever runs first. m_Init is true while the work is still
// to do; clearing it keeps the callbacks from being added twice.
void GUIPageStore::Init()
{
    if (!m_Init)
        return;
    m_Init = false;
    if (m_ToggleSwitcher)
        m_ToggleSwitcher->m_OnToggleValueChangeClbck.Add(this, &GUIPageStore::ModeChange);
    if (m_Scroll)
        m_Scroll->m_OnScrollRectChangeClbck.Add(this, &GUIPageStore::ScrollChange);
}

void GUIPageStore::InInitPage()
{
    if (Game::Main::EventManager* bus = Parent() ? Parent()->GetEventManager() : nullptr)
    {
        bus->AddProductWasBought2Listener(this, &GUIPageStore::BundleWasBought);
        bus->AddResourcesChangedListener(this, &GUIPageStore::HandleOnResourcesChanged);
        bus->AddDayChangedListener(this, &GUIPageStore::DayChanged);
    }
    // Clearing first and skipping repeats leaves one entry for each label.
    m_AllToggles.clear();
    if (m_ToggleSwitcher)
        for (const auto& toggle : m_ToggleSwitcher->m_Toggles)
            if (auto* text = toggle ? dynamic_cast<ITextable*>(toggle->m_PrefabUIObject()) : nullptr)
                if (std::find(m_AllToggles.begin(), m_AllToggles.end(), text) == m_AllToggles.end())
                    m_AllToggles.push_back(text);
}

void GUIPageStore::InShow()
{
    Init();
    if (Game::Main::EventManager* bus = Parent() ? Parent()->GetEventManager() : nullptr)
        bus->OnOpenShop(Player());
    // The store always opens on the resources tab. Buttons kept from the last visit are filled again, since
    // prices, amounts and limit counts may have changed meanwhile (a new day restarts the daily counts).
    const bool kept = m_PageMode == PageMode::Page_Resources && !m_AllPurchases.empty();
    // The kept flag is read before this call, since a toggle change reaches CheckPageType, which
    // alters both m_PageMode and m_AllPurchases.
    if (m_ToggleSwitcher)
        m_ToggleSwitcher->Show(static_cast<int>(PageMode::Page_Resources));
    if (kept)
        UpdateContent();
}

void GUIPageStore::DayChanged(int /*day*/)
{
    // With no buttons standing, UpdateContent would take a filled shop page for a changed list and
    // build the tab early.
    if (!m_AllPurchases.empty())
        UpdateContent();
}

void GUIPageStore::InHide()
{
    if (m_ToggleSwitcher)
        m_ToggleSwitcher->Reset();
}

void GUIPageStore::InUpdateObject(float deltaTime)
{
    if (m_Scroll)
        m_Scroll->UpdateObject(deltaTime);
}

void GUIPageStore::ModeChange(ComplexToggle_New* toggle)
{
    // The index is checked before the cast, so only 0 to 2 become a PageMode.
    if (toggle && toggle->IsOn() && toggle->Index() >= 0 && toggle->Index() < TAB_COUNT)
        CheckPageType(static_cast<PageMode>(toggle->Index()));
}

// Compares bundles by identity and order, not by content: equal goods reloaded into new objects
// count as a change.
bool GUIPageStore::ButtonsMatchList() const
{
    const auto& bundles = GetPurchasesForPage(m_PageMode);
    if (bundles.size() != m_AllPurchases.size())
        return false;
    for (std::size_t i = 0; i < bundles.size(); ++i)
        if (!m_AllPurchases[i] || m_AllPurchases[i]->m_Bundle != bundles[i])
            return false;
    return true;
}

void GUIPageStore::ReturnButtons()
{
    for (GUIPurchaseButton* button : m_AllPurchases)
        if (button)
            button->ReturnPrefab(this);
    m_AllPurchases.clear();
    m_Handles.clear();
}

// Buttons stay only when both the tab and its bundles are unchanged. They are not refilled in that
// case, so a caller that needs fresh prices calls UpdateContent, as InShow does.
bool GUIPageStore::CheckPageType(PageMode newMode)
{
    if (m_Resources)
        m_Resources->GetNode().SetActive(newMode == PageMode::Page_Arena);
    UpdateArenaPoints();
    if (!m_AllPurchases.empty())
    {
        // A newer shop list may have replaced the bundles: such buttons are built again.
        if (newMode == m_PageMode && ButtonsMatchList())
            return true;
        ReturnButtons();
    }
    m_PageMode = newMode;
    // The count is a running maximum over the loop below; without this reset a short tab would
    // keep a taller tab's height.
    m_RowsCount = 0;
    Engine::RectTransform* content = m_Scroll ? m_Scroll->Content() : nullptr;
    PlayerInfo* player = Player();
    for (const std::shared_ptr<ShopBundle>& bundle : GetPurchasesForPage(newMode))
    {
        if (!bundle || !content)
            continue;
        auto info = PrefabManagerUI::GetInstantiatedPrefab(
            PrefabManagerUI::GUIPrefabs::PurchaseButton,
            &PrefabManagerUI::GetPrefabInfoUIWithComponent<GUIPurchaseButton>, nullptr, this, &content->GetNode());
        auto* handle = dynamic_cast<PrefabManagerUI::PrefabInfoUIWithComponent<GUIPurchaseButton>*>(info.get());
        GUIPurchaseButton* button = handle ? handle->m_Component : nullptr;
        // An instance lacking the button or its rectangle is skipped and enters neither list.
        if (!button || !handle->m_RectTransform)
            continue;
        Engine::RectTransform& rect = *handle->m_RectTransform;
        rect.SetAnchoredPosition(PlaceOf(bundle->m_Row, bundle->m_Column, rect.GetRect().height));
        if (player)
            bundle->PutInfoToButton(*button, *player);
        m_AllPurchases.push_back(button);
        m_Handles.push_back(info);
        button->m_Bundle = bundle;
        button->m_OnBtnClickClbck.Add(this, &GUIPageStore::ButtonWasClicked);
        button->Localize();
        // The highest row: a list out of slot order still sizes the content to its lowest button.
        m_RowsCount = std::max(m_RowsCount, bundle->m_Row);
    }
    CalcScroll();
    return false;
}

void GUIPageStore::CalcScroll()
{
    Engine::RectTransform* content = m_Scroll ? m_Scroll->Content() : nullptr;
    Engine::RectTransform* view = m_Scroll ? m_Scroll->m_RectTransform() : nullptr;
    if (m_AllPurchases.empty() || !content || !view)
        return;
    // The top offset stays at 0 and the bottom one takes the difference: a view 600 high with
    // three rows gives 600 - 810 = -210.
    const float height = ContentHeight(m_RowsCount);
    content->SetOffsetMin({0.0f, view->GetRect().height - height});
    content->SetOffsetMax({0.0f, 0.0f});
}

void GUIPageStore::ScrollChange(ComplexScroll* /*scroll*/)
{
    CalcScroll();
}

void GUIPageStore::ButtonWasClicked(GUIButtonBase* button)
{
    auto* purchase = dynamic_cast<GUIPurchaseButton*>(button);
    GUIMan* manager = Parent() ? Parent()->m_MyManager() : nullptr;
    if (purchase && purchase->m_Bundle && manager)
        manager->ShowPurchaseConfirmation(*purchase->m_Bundle);
}

// Looks only among the buttons standing now, so a bundle bought while another tab is up flies
// nothing but can still bring the message.
void GUIPageStore::BundleWasBought(ShopBundle* bundle, PlayerInfo* /*player*/)
{
    if (!bundle)
        return;
    for (GUIPurchaseButton* button : m_AllPurchases)
        if (button && button->m_Bundle.get() == bundle)
            RoutineHost::Start(PlayPurchaseAnimation(Engine::Handle<GUIPurchaseButton>(button), button->m_Bundle,
                                                     Engine::Handle<GUIPageStore>(this)));
    if (bundle->m_ShowPurchaseCongradulations)
        if (GUIMan* manager = Parent() ? Parent()->m_MyManager() : nullptr)
            manager->ShowLocalizedMessage("Purchase_Completed");
}

// The page or the button may go away during the waits. The arguments are therefore held by value:
// the shared bundle lives to the end, and page and button are checked again through their handles
// for each product.
Engine::Routine GUIPageStore::PlayPurchaseAnimation(Engine::Handle<GUIPurchaseButton> button,
                                                    std::shared_ptr<ShopBundle> bundle,
                                                    Engine::Handle<GUIPageStore> page)
{
    for (const std::shared_ptr<ShopProduct>& product : bundle->m_Products)
    {
        GUIPageStore* store = page.Get();
        PlayerInfo* player = store ? store->Player() : nullptr;
        GUIMan* manager = store && store->Parent() ? store->Parent()->m_MyManager() : nullptr;
        const std::optional<OneResource> flying = product && player ? WhatFlies(*product, *player) : std::nullopt;
        // The start is the button's picture, wherever the button stands now.
        if (flying && manager && button && button->PurchaseImage())
            manager->ShowDefaultResourcesCollection(
                flying->m_Type, flying->Amount(),
                button->PurchaseImage()->GetNode().GetComponent<Engine::RectTransform>());
        // The wait follows every product, even the last one or one that flew nothing, so three
        // products take 1.5 seconds before the limits are redrawn.
        co_await Engine::WaitSeconds(PRODUCT_INTERVAL);
    }
    if (GUIPageStore* store = page.Get(); store && bundle->m_ProductLimits.AreAnyLimits())
        store->UpdateContent();
}

void GUIPageStore::UpdateContent()
{
    if (!ButtonsMatchList())
    {
        // The list changed under the tab: build it again from the new bundles.
        const PageMode mode = m_PageMode;
        // The buttons must go first: with m_AllPurchases empty, CheckPageType skips its comparison
        // and builds at once.
        ReturnButtons();
        CheckPageType(mode);
        return;
    }
    // ButtonsMatchList has passed, so no button in the list is null here.
    if (PlayerInfo* player = Player())
        for (GUIPurchaseButton* button : m_AllPurchases)
            button->m_Bundle->PutInfoToButton(*button, *player);
    if (m_PageMode == PageMode::Page_Arena)
        UpdateArenaPoints();
}

void GUIPageStore::HandleOnResourcesChanged(ResourceType type, PlayerInfo* /*player*/, int /*delta*/)
{
    if (type == ResourceType::ArenaPoints)
        UpdateArenaPoints();
}

void GUIPageStore::UpdateArenaPoints()
{
    if (PlayerInfo* player = Player(); player && m_Resources)
        m_Resources->SetResources(player->GetResources(ResourceType::ArenaPoints));
}

void GUIPageStore::Localize()
{
    for (std::size_t i = 0; i < m_AllToggles.size() && i < TAB_COUNT; ++i)
        m_AllToggles[i]->SetText(Game::LocalizeHelper::LocalizeString(PAGE_MODE_NAMES[i]));
    // The whole button again: a limited bundle's title carries its limit line under the name.
    for (GUIPurchaseButton* button : m_AllPurchases)
        button->Localize();
    if (!m_AllPurchases.empty())
        UpdateContent();
}

} // namespace RUI
