// What the shop's bundles and products put on the store's purchase buttons and information panels.

#include "foundation/util/EnumNames.h"
#include "foundation/util/HelpMethods.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/events/GameEventInfo.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/profile/GlobalStatistics.h"
#include "player/profile/IPlayerHost.h"
#include "player/shop/IPurchaseButton.h"
#include "player/shop/ShopBundle.h"

#include <fmt/format.h>

namespace
{

// The enum value's name serves as the localisation key.
std::string LocalizedKind(ResourceType type)
{
    return Game::LocalizeHelper::LocalizeResources(Game::Utils::ToStringCached(type));
}

} // namespace

void ResourceProduct::PutProductToButton(IPurchaseButton& button, float price, const PlayerInfo&) const
{
    // Turns off the maximum mark that a full refill switches on.
    button.SetMaxAmount(false);
    const int amount = m_Resource.Amount();
    // Other kinds have no baseline rate to compare with, so their plain amount is shown without a
    // bonus part.
    if (m_Resource.m_Type != ResourceType::Magic && m_Resource.m_Type != ResourceType::Gems)
    {
        button.SetCustomText(std::to_string(amount));
        return;
    }
    const int bonus = GetBonus(price);
    // The two parts add up to what is given: 500 with a bonus of 100 is passed as 400 and 100.
    button.SetAmount(amount - bonus, bonus);
}

bool ResourceProduct::ApplyInfoForItem(IPurchaseElement& element) const
{
    element.SetResourceIcon(m_Resource.m_Type);
    element.SetText(LocalizedKind(m_Resource.m_Type) + " x" + HelpMethods::GetStringWithCommas(m_Resource.Amount()));
    return true;
}

void ResourceProductFull::PutProductToButton(IPurchaseButton& button, float, const PlayerInfo&) const
{
    button.SetMaxAmount(true);
}

bool MonsterProduct::ApplyInfoForItem(IPurchaseElement& element) const
{
    const Monster* kind = MonstersManager::GetMonsterByName(m_Monster.m_Name);
    // Returning before the element is touched tells the caller that there is no line to fill.
    if (!kind)
        return false;
    element.SetMonsterIcon(kind->GetParams().AssetName);
    // A description from the shop list is itself a localisation key and replaces the whole
    // generated line. Without one, a grade 3 monster of level 10 reads as 3, a star, its name, the
    // word for level and 10.
    if (m_CustomDesc)
        element.SetText(Game::LocalizeHelper::LocalizeString(*m_CustomDesc));
    else
        element.SetText(fmt::format("{0}\u2605 {1} {2} {3}", m_Monster.m_Grade,
                                    Game::LocalizeHelper::LocalizeString(kind->GetParams().AssetName),
                                    Game::LocalizeHelper::LocalizeString("Level"), m_Monster.m_Level));
    return true;
}

void EventProduct::PutProductToButton(IPurchaseButton& button, float, const PlayerInfo& player) const
{
    button.SetMaxAmount(false);
    const Game::Events::GameEventsManager* catalogue = player.GetHost().GetGameEventsManager();
    // Either the catalogue or the event can be missing; the button then gets no length text.
    const Game::Events::GameEventInfo* info = catalogue ? catalogue->GetEventByName(m_Item.m_EventName) : nullptr;
    if (!info)
        return;
    // The list's own length: a running copy may have lent the definition a longer window.
    button.SetCustomText(fmt::format("{0} {1}", info->GetLocalLength(), Game::LocalizeHelper::LocalizeString("Days")));
}

void ShopBundle::PutTextToButton(IPurchaseButton& button) const
{
    button.SetTitle(Game::LocalizeHelper::LocalizeString(m_BundleName));
}

// Without limits the button tells what is sold, with limits how much of the allowance is used. A
// limited bundle never shows its product's amount, even when it has just one product.
void ShopBundle::PutInfoToButton(IPurchaseButton& button, PlayerInfo& player) const
{
    PutTextToButton(button);
    button.SetPicture(m_BundleName);
    if (!m_ProductLimits.AreAnyLimits())
    {
        // One amount can describe only a single product. Bundles with several products, or tied to
        // an event, hide the amount instead.
        if (m_Products.size() == 1 && m_Products.front() && !HasEvent())
            m_Products.front()->PutProductToButton(button, GetDefaultPrice(), player);
        else
            button.SetAmountShown(false);
        return;
    }
    // Replaces the title set above with the same name plus a second line for the limit, which is
    // left blank when the limit has no text.
    button.SetTitle(fmt::format("{0}\n{1}", Game::LocalizeHelper::LocalizeString(m_BundleName),
                                m_ProductLimits.GetLocalization().value_or(std::string())));
    // Asks with the same id and limits that the purchase listener in InitShop counts under, so the
    // two must stay in step. One purchase out of three allowed reads "1/3".
    const int bought = player.GetGlobalStatistics().GetPurchasesCountLimited(m_ProductBundleId, &m_ProductLimits);
    button.SetCustomText(fmt::format("{0}/{1}", bought, m_ProductLimits.GetValue()));
}

std::string BundleInGameResources::GetPriceString() const
{
    // Guards the front() call below, which is undefined on an empty vector. Later entries of a
    // longer price do not appear in the text.
    if (m_Price.Resources().empty())
        return {};
    const OneResource& first = m_Price.Resources().front();
    return fmt::format("{0} {1}", first.Amount(), LocalizedKind(first.m_Type));
}

void BundleInGameResources::PutInfoToButton(IPurchaseButton& button, PlayerInfo& player) const
{
    // The base fills in title, picture and amount or limit first; the price is added for limited
    // and unlimited bundles alike.
    ShopBundle::PutInfoToButton(button, player);
    button.ShowPriceGroup();
    // One icon and one amount cannot express several entries, so a longer price sets neither here.
    if (m_Price.Resources().size() == 1)
    {
        const OneResource& only = m_Price.Resources().front();
        button.SetPrice(only.m_Type, only.GetStringAmount());
    }
}
