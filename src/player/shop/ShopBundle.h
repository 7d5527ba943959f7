#pragma once

#include "foundation/util/VeskErrors.h"
#include "player/balance/Price.h"
#include "player/shop/ProductLimits.h"
#include "player/shop/ShopProduct.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PlayerInfo;
class IPurchaseButton;

/// A shop offer: products bought together, placed on a store page's grid. Aliased as ShopParameters::Bundle.
class ShopBundle
{
public:
    using Products = std::vector<std::shared_ptr<ShopProduct>>;

    virtual ~ShopBundle() = default;

    /// Checks every product, takes the price and gives the products; refuses without changing anything. Limits
    /// are checked by CheckLimitsToBuy, which the purchase windows call first.
    virtual VeskErrors TryToBuy(PlayerInfo& player);
    /// The Gems of the first price entry, else 0.
    virtual float GetDefaultPrice() const { return 0.0f; }
    /// The price as one line of text; empty for the base.
    virtual std::string GetPriceString() const { return {}; }
    /// The title: the bundle's localised name.
    virtual void PutTextToButton(IPurchaseButton& button) const;
    /// Title, picture and amounts, or the purchases of the current limit window.
    virtual void PutInfoToButton(IPurchaseButton& button, PlayerInfo& player) const;
    /// Game-resource prices never change on the button.
    virtual void UpdatePrice(IPurchaseButton& button) const { (void)button; }
    VeskErrors CheckLimitsToBuy(PlayerInfo& player) const;
    bool HasEvent() const { return m_EventName && !m_EventName->empty(); }
    std::string GetEventName() const { return m_EventName.value_or(std::string()); }

    std::string m_ProductBundleId;
    Products m_Products;
    int m_Row = 0;
    int m_Column = 0;
    std::string m_BundleName;
    bool m_IsInApp = false;
    std::optional<std::string> m_EventName;
    std::optional<std::string> m_Description;
    bool m_ShowPurchaseCongradulations = false;
    ProductLimits m_ProductLimits;

protected:
    /// Gives the products and announces the purchase.
    void Deliver(PlayerInfo& player);
};

/// A bundle paid with game resources. Aliased as ShopParameters::BundleInGameResources.
class BundleInGameResources : public ShopBundle
{
public:
    BundleInGameResources(std::string bundleId, Products products, Price price, int slot,
                          std::optional<std::string> description, std::string bundleName,
                          std::optional<std::string> eventName, ProductLimits limits);

    VeskErrors TryToBuy(PlayerInfo& player) override;
    float GetDefaultPrice() const override;
    /// "{amount} {kind}" of the first price entry.
    std::string GetPriceString() const override;
    /// The base, then the price group with the icon and amount of a one-entry price.
    void PutInfoToButton(IPurchaseButton& button, PlayerInfo& player) const override;

    Price m_Price;
};
