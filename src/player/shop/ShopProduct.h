#pragma once

#include "foundation/util/VeskErrors.h"
#include "player/balance/Item.h"
#include "player/balance/Price.h"
#include "player/dungeons/Dungeon.h"

#include <optional>
#include <string>

class PlayerInfo;
class IPurchaseButton;
class IPurchaseElement;

/// What a shop bundle or a promo code gives. Aliased as ShopParameters::Product.
class ShopProduct
{
public:
    virtual ~ShopProduct() = default;
    virtual void GiveProductToPlayer(PlayerInfo& player) const { (void)player; }
    /// Refuses, before anything is paid, a product that could give nothing.
    virtual VeskErrors CanPlayerGetProduct(const PlayerInfo& player) const
    {
        (void)player;
        return VeskErrors::NoError;
    }

    /// Writes the product's amount on the button of a single-product bundle; price is the bundle's default price.
    virtual void PutProductToButton(IPurchaseButton& button, float price, const PlayerInfo& player) const
    {
        (void)button, (void)price, (void)player;
    }
    /// Fills a line of the information panel; false when the product has nothing to show there.
    virtual bool ApplyInfoForItem(IPurchaseElement& element) const
    {
        (void)element;
        return false;
    }

    /// Listed in the bundle's information panel.
    bool m_ShowInInfo = true;
};

class ResourceProduct : public ShopProduct
{
public:
    explicit ResourceProduct(OneResource resource) : m_Resource(resource) {}
    void GiveProductToPlayer(PlayerInfo& player) const override;
    void PutProductToButton(IPurchaseButton& button, float price, const PlayerInfo& player) const override;
    bool ApplyInfoForItem(IPurchaseElement& element) const override;
    /// The bonus a Magic or Gems offer shows over the baseline rate: the amount beyond price / baseline.
    int GetBonus(float price) const;

    OneResource m_Resource;
};

/// A full refill on top of the held amount; only the two energies can be refilled.
class ResourceProductFull : public ShopProduct
{
public:
    explicit ResourceProductFull(ResourceType type) : m_Type(type) {}
    void GiveProductToPlayer(PlayerInfo& player) const override;
    VeskErrors CanPlayerGetProduct(const PlayerInfo& player) const override;
    void PutProductToButton(IPurchaseButton& button, float price, const PlayerInfo& player) const override;

    ResourceType m_Type;
};

class MonsterProduct : public ShopProduct
{
public:
    explicit MonsterProduct(DungeonMonster monster, std::optional<std::string> description = std::nullopt)
        : m_Monster(std::move(monster)), m_CustomDesc(std::move(description))
    {
    }
    /// One monster, whatever the item's count.
    void GiveProductToPlayer(PlayerInfo& player) const override;
    VeskErrors CanPlayerGetProduct(const PlayerInfo& player) const override;
    bool ApplyInfoForItem(IPurchaseElement& element) const override;

    DungeonMonster m_Monster;
    std::optional<std::string> m_CustomDesc;
};

class EventProduct : public ShopProduct
{
public:
    explicit EventProduct(ItemEvent item) : m_Item(std::move(item)) {}
    void GiveProductToPlayer(PlayerInfo& player) const override { m_Item.GiveToPlayer(player); }
    VeskErrors CanPlayerGetProduct(const PlayerInfo& player) const override;
    /// The length the list gives the event, in days.
    void PutProductToButton(IPurchaseButton& button, float price, const PlayerInfo& player) const override;

    ItemEvent m_Item;
};
