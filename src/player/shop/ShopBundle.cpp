/*
 * Sells a bundle by handing its products to the player and then announcing the purchase on the
 * player's event bus. The priced kind first asks each product whether it can be received, then
 * takes the price, and only then delivers. Purchase limits are a separate question that the buying
 * path itself does not ask.
 */
#include "player/shop/ShopBundle.h"

#include "foundation/events/EventManager.h"
#include "player/PlayerInfo.h"
#include "player/profile/GlobalStatistics.h"

VeskErrors ShopBundle::TryToBuy(PlayerInfo& player)
{
    Deliver(player);
    return VeskErrors::NoError;
}

void ShopBundle::Deliver(PlayerInfo& player)
{
    for (const auto& product : m_Products)
        product->GiveProductToPlayer(player);
    // Raised after the gifts; the listener that ShopParameters installs reads the bundle's id and
    // limits from it to count the purchase.
    player.GetEventManager().ProductWasBought2(this, &player);
}

VeskErrors ShopBundle::CheckLimitsToBuy(PlayerInfo& player) const
{
    return player.GetGlobalStatistics().CanBuyMoreBundles(m_ProductBundleId, &m_ProductLimits)
               ? VeskErrors::NoError
               : VeskErrors::PurchasesLimitReached;
}

BundleInGameResources::BundleInGameResources(std::string bundleId, Products products, Price price, int slot,
                                             std::optional<std::string> description, std::string bundleName,
                                             std::optional<std::string> eventName, ProductLimits limits)
    : m_Price(std::move(price))
{
    m_ProductBundleId = std::move(bundleId);
    m_Products = std::move(products);
    // The grid is ten columns wide: slot 27 becomes row 2, column 7.
    m_Row = slot / 10;
    m_Column = slot % 10;
    m_Description = std::move(description);
    m_BundleName = std::move(bundleName);
    m_EventName = std::move(eventName);
    m_ProductLimits = limits;
}

VeskErrors BundleInGameResources::TryToBuy(PlayerInfo& player)
{
    // All products are asked before the price is taken, so a refusal by the last one costs
    // nothing.
    for (const auto& product : m_Products)
        if (const VeskErrors error = product->CanPlayerGetProduct(player); error != VeskErrors::NoError)
            return error;
    if (const VeskErrors error = player.TryToTakeResources(m_Price); error != VeskErrors::NoError)
        return error;
    Deliver(player);
    return VeskErrors::NoError;
}

float BundleInGameResources::GetDefaultPrice() const
{
    const auto& entries = m_Price.Resources();
    return !entries.empty() && entries[0].m_Type == ResourceType::Gems ? static_cast<float>(entries[0].Amount()) : 0.0f;
}
