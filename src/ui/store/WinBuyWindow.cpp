/*
 * Two purchase windows. The first confirms a shop bundle: ShowPurchaseConfirmation stores the
 * bundle and fills the lines, and BuyItem later buys that stored bundle. The second sells monster
 * slots at either of two prices, looked up from the number of extensions already bought. Both
 * close on success, and on failure stay open while the manager shows the error.
 */
#include "ui/store/WinBuyWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/util/EnumNames.h"
#include "foundation/util/HelpMethods.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/events/GameEventInfo.h"
#include "player/profile/IPlayerHost.h"
#include "player/shop/ShopBundle.h"
#include "presentation/icons/IconTables.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIMan.h"
#include "ui/store/GUIPurchaseButton.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(WinBuyWindow);
ORV_REGISTER_COMPONENT(WinPurchaseSelection);

using Game::LocalizeHelper;

void WinBuyWindow::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_PurchaseName", m_PurchaseName);
    v.Ref("m_PurchaseDesc", m_PurchaseDesc);
    v.Ref("m_PurchaseIcon", m_PurchaseIcon);
    v.Ref("m_BuyBtn", m_BuyBtn);
    v.Refs("m_PurchaseElements", m_PurchaseElements);
    v.Value("m_LineCount", m_LineCount);
}

// The lines come from one placed in the prefab, cloned up to m_LineCount: with one placed and a
// count of 5, four copies are made. Without a first line nothing is cloned, and the window shows
// no product lines.
void WinBuyWindow::InInitWindow()
{
    if (!m_PurchaseElements.empty() && m_PurchaseElements.front())
    {
        Engine::Node& first = m_PurchaseElements.front()->GetNode();
        while (static_cast<int>(m_PurchaseElements.size()) < m_LineCount)
        {
            Engine::Node* copy = Engine::Node::Instantiate(first, first.Parent());
            copy->GetTransform().SetLocalScale(glm::vec3(1.0f));
            // An entry is added even if the copy has no such component, so the loop ends; users of
            // the list check for null.
            m_PurchaseElements.emplace_back(copy->GetComponent<GUIPurchaseElement>());
        }
    }
    if (m_BuyBtn)
        m_BuyBtn->m_OnBtnClickClbck.Add(this, &WinBuyWindow::BuyItem);
    // BuyItem closes whatever window is named here, by default this one.
    m_WindowToClose = this;
}

void WinBuyWindow::Localize()
{
    if (m_Header)
        m_Header->SetText(LocalizeHelper::LocalizeString(m_HeaderText));
    if (auto* back = dynamic_cast<TextButton*>(BackButton()))
        back->SetLocalizedText("Close");
    if (m_BuyBtn)
        m_BuyBtn->SetLocalizedText("Buy");
}

// Keeps only a plain pointer to the bundle, so the caller must keep the bundle alive until the
// purchase is made or another bundle is shown.
void WinBuyWindow::ShowPurchaseConfirmation(ShopBundle& bundle)
{
    m_BundleForPurchase = &bundle;
    // The store page congratulates after a purchase confirmed here.
    bundle.m_ShowPurchaseCongradulations = true;
    // The bundle's name is both the sprite name here and the localization key for the title below.
    if (m_PurchaseIcon)
        if (GesturesIconDataBase* icons = GesturesIconDataBase::Instance())
            m_PurchaseIcon->SetSprite(icons->GetGestureSprite(bundle.m_BundleName));
    if (m_PurchaseName)
        m_PurchaseName->SetText(LocalizeHelper::LocalizeString(bundle.m_BundleName));
    if (m_PurchaseDesc)
    {
        // An empty description counts as a missing one. The key is then built from the name, so a
        // bundle "Pack" reads "Pack_d".
        const std::string key =
            bundle.m_Description && !bundle.m_Description->empty() ? *bundle.m_Description : bundle.m_BundleName + "_d";
        m_PurchaseDesc->SetText(LocalizeHelper::LocalizeString(key));
    }

    // Counts the lines written so far and is also the index of the next free one; products beyond
    // the last line are dropped.
    int n = 0;
    const int lines = static_cast<int>(m_PurchaseElements.size());
    for (const auto& product : bundle.m_Products)
    {
        if (n >= lines)
            break;
        // A product that writes nothing (a refill, an event) takes no line, or the last bundle's line would show.
        if (product && product->m_ShowInInfo && m_PurchaseElements[static_cast<std::size_t>(n)] &&
            product->ApplyInfoForItem(*m_PurchaseElements[static_cast<std::size_t>(n)]))
            ++n;
    }
    if (bundle.HasEvent())
        n = AddEventLines(bundle, n);
    for (int i = 0; i < lines; ++i)
        if (GUIPurchaseElement* line = m_PurchaseElements[static_cast<std::size_t>(i)].Get())
            line->GetNode().SetActive(i < n);
    m_LinesShown = n;

    if (auto* inGame = dynamic_cast<BundleInGameResources*>(&bundle))
    {
        if (m_BuyBtn)
        {
            m_BuyBtn->SetPrice(inGame->m_Price, GetPlayerInfo(), 1);
            m_BuyBtn->SetLocalizedText("Buy");
        }
    }
    else
        Engine::Log::Error("NOT YET IMPLEMENTED");
}

// Continues at line n and returns the new count. Lacking a player, a catalogue or the named event,
// it returns n unchanged, so the caller's product lines stand.
int WinBuyWindow::AddEventLines(const ShopBundle& bundle, int n)
{
    PlayerInfo* player = GetPlayerInfo();
    const Game::Events::GameEventsManager* catalogue = player ? player->GetHost().GetGameEventsManager() : nullptr;
    const Game::Events::GameEventInfo* info = catalogue ? catalogue->GetEventByName(bundle.GetEventName()) : nullptr;
    // An event without children adds nothing.
    if (!info || !info->Events)
        return n;
    const int lines = static_cast<int>(m_PurchaseElements.size());
    const ResourceIconDataBase* icons = ResourceIconDataBase::Instance();
    // Captures n by reference, so each line written moves the outer count on. Callers check n
    // against the line count first, since the lambda indexes without a check.
    auto line = [&](ResourceType type, const std::string& text)
    {
        GUIPurchaseElement* element = m_PurchaseElements[static_cast<std::size_t>(n)].Get();
        if (!element)
            return;
        if (icons)
            element->SetIconSprite(icons->GetResourceIcon(type));
        element->SetText(text);
        ++n;
    };
    for (const auto& child : *info->Events)
    {
        // Each multiplier takes a line of its own. The factor is shown as a gain over 1: 1.25
        // hands 0.25 to RoundPercentage.
        if (auto* multiplier = dynamic_cast<const Game::Events::MultiplierEventInfo*>(child.get()))
            for (const auto& [type, factor] : multiplier->m_Multipliers)
            {
                if (n >= lines)
                    return n;
                const auto resource = static_cast<ResourceType>(type);
                line(resource,
                     Game::FormatText("{0} +{1}%",
                                      {LocalizeHelper::LocalizeResources(Game::Utils::ToStringCached(resource)),
                                       HelpMethods::RoundPercentage(factor - 1.0f)}));
            }
        else if (auto* gift = dynamic_cast<const Game::Events::OnLoginResourcesEventInfo*>(child.get()))
            for (const OneResource& resource : gift->Resources.Resources())
            {
                // The bound is tested for each resource, because one child event can fill several
                // lines.
                if (n >= lines)
                    return n;
                line(resource.m_Type,
                     Game::FormatText("<color=#FFE800>{0}</color>: {1} x{2}",
                                      {LocalizeHelper::LocalizeString("EveryDay"),
                                       LocalizeHelper::LocalizeResources(Game::Utils::ToStringCached(resource.m_Type)),
                                       resource.Amount()}));
            }
    }
    return n;
}

// The limits are checked before TryToBuy, so a bundle over its limit never reaches the purchase.
// Either step's error takes the same path below.
void WinBuyWindow::BuyItem(GUIButtonBase* /*button*/)
{
    PlayerInfo* player = GetPlayerInfo();
    if (!m_BundleForPurchase || !player)
        return;
    VeskErrors error = m_BundleForPurchase->CheckLimitsToBuy(*player);
    if (error == VeskErrors::NoError)
        error = m_BundleForPurchase->TryToBuy(*player);
    if (error == VeskErrors::NoError)
    {
        if (m_WindowToClose)
            m_WindowToClose->CloseWindow();
    }
    else if (GUIMan* manager = m_MyManager())
        manager->ShowError(error);
}

void WinPurchaseSelection::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_Description", m_Description);
    v.Ref("m_GemsPrice", m_GemsPrice);
    v.Ref("m_MagicPrice", m_MagicPrice);
}

// Each button has its own handler, as the handler decides which of the two prices is paid.
void WinPurchaseSelection::InInitWindow()
{
    if (m_GemsPrice)
        m_GemsPrice->m_OnBtnClickClbck.Add(this, &WinPurchaseSelection::OnPurchaseClicked);
    if (m_MagicPrice)
        m_MagicPrice->m_OnBtnClickClbck.Add(this, &WinPurchaseSelection::OnPurchaseClicked2);
}

void WinPurchaseSelection::Localize()
{
    if (m_Header)
        m_Header->SetText(LocalizeHelper::LocalizeString("MoreSlots"));
    if (m_Description)
        m_Description->SetText(
            Game::FormatText(LocalizeHelper::LocalizeString("MonSlotsExpand"), {BasicParams::GetSlotsPerExtention()}));
    // Either button may be absent, hence the check inside the loop.
    for (GUIButtonWithPrice* button : {m_GemsPrice.Get(), m_MagicPrice.Get()})
        if (button)
            button->SetLocalizedText("Buy");
}

void WinPurchaseSelection::ShowMonstersSlotExpansion()
{
    PlayerInfo* player = GetPlayerInfo();
    if (!player)
        return;
    // The limit is tested before the price is looked up; at the limit the window does not open.
    if (!BasicParams::CanPurchaseMoreExtensions(player->GetExtentionsBought()))
    {
        Engine::Log::Error("You have reached the limit");
        return;
    }
    const DoublePrice& price = BasicParams::GetPriceForExtention(player->GetExtentionsBought());
    // The list reads a missing price as an empty one, which would be payable: an empty price has no button.
    const std::pair<GUIButtonWithPrice*, const Price*> buttons[] = {{m_GemsPrice.Get(), &price.m_OriginalPrice},
                                                                    {m_MagicPrice.Get(), &price.m_AlternativePrice}};
    for (const auto& [button, offer] : buttons)
    {
        if (!button)
            continue;
        // Showing is set both ways, because a button hidden for one extension may have a price for
        // the next.
        button->Show(!offer->Empty());
        if (!offer->Empty())
            button->SetPrice(*offer, player, 1);
    }
    if (GUIMan* manager = m_MyManager())
        manager->OpenWindow(this, PrepareType::VisAndLocked, true, true);
}

// Looks the price up again at the click instead of keeping the one shown, so it follows the
// player's current number of extensions.
void WinPurchaseSelection::OnPurchaseClicked(GUIButtonBase* /*button*/)
{
    if (PlayerInfo* player = GetPlayerInfo())
        PurchaseWithPrice(BasicParams::GetPriceForExtention(player->GetExtentionsBought()).m_OriginalPrice);
}

void WinPurchaseSelection::OnPurchaseClicked2(GUIButtonBase* /*button*/)
{
    if (PlayerInfo* player = GetPlayerInfo())
        PurchaseWithPrice(BasicParams::GetPriceForExtention(player->GetExtentionsBought()).m_AlternativePrice);
}

// Both handlers end here. An empty price is refused once more, so a click without an offer buys
// nothing even if its button was reachable.
void WinPurchaseSelection::PurchaseWithPrice(const Price& price)
{
    PlayerInfo* player = GetPlayerInfo();
    if (!player || price.Empty())
        return;
    const VeskErrors error = player->PurchaseSlotExpansion(price);
    if (error == VeskErrors::NoError)
        CloseWindow();
    else if (GUIMan* manager = m_MyManager())
        manager->ShowError(error);
}

} // namespace RUI
