#pragma once

#include "gamedata/json/JsonValue.h"
#include "gamedata/loader/ListObject.h"
#include "player/shop/ShopParameters.h"

#include <memory>
#include <vector>

namespace Game::Models
{

/// Reads the Shop list: the "ingame" bundles of the pages "resources", "special", "arena" and "events". A bundle
/// without a price is skipped with an error; a price entry must name a resource kind.
class ShopConverter
{
public:
    static std::shared_ptr<const ShopMeta> ReadJson(const JsonValue& root);
    static Game::Network::ListObject Read(const JsonValue& root)
    {
        return Game::Network::ListObject::Of(ReadJson(root));
    }
    static std::vector<std::shared_ptr<ShopBundle>> ParseListOfPurchases(const JsonValue& pageChilds);
    /// A Monster or Event product; nullptr for any other kind.
    static std::shared_ptr<ShopProduct> ParseItem(const JsonValue& params);
};

} // namespace Game::Models

namespace Game::Utils::Json::Converters
{

/// The gifts of a redeemed promo code: resource entries and reward items; other elements are skipped.
class CodeProductsConverter
{
public:
    static std::vector<std::shared_ptr<ShopProduct>> ReadJson(const JsonValue& products);
    static std::shared_ptr<ShopProduct> ParseItem(const JsonValue& object);
};

} // namespace Game::Utils::Json::Converters
