/*
 * Turns the shop list's JSON into bundles ready to sell, and promo code gifts into products. Each
 * store page is walked from bundle nodes down to product and price nodes, where ListTree separates
 * a node's own fields from its children. Damaged parts are dropped one at a time: a bad product
 * leaves its bundle, a bundle without a price node leaves its page, and the rest is still read.
 * Promo codes share the item parser but hold their fields directly in each array element.
 */
#include "player/shop/ShopConverter.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumHelper.h"
#include "gamedata/converters/ListTree.h"
#include "gamedata/json/JsonExt.h"
#include "player/balance/BasicParamsConverter.h"
#include "player/quests/ItemsRewardConverter.h"

#include <nlohmann/json.hpp>

using Game::JsonValue;
using Game::Utils::EnumHelper;
using Game::Utils::Json::JsonExt;
using Game::Utils::Json::Converters::ListTree;

namespace
{

// The position here is the page number used by ShopMeta and GetPage, so the order matters:
// InitShop takes page 0, "resources", for its Magic rate. The list may not grow past the four
// pages of ShopMeta.
constexpr const char* PAGE_KEYS[] = {"resources", "special", "arena", "events"};

std::optional<std::string> OptionalText(const JsonValue& params, const char* key)
{
    return JsonExt::Get<std::optional<std::string>>(params, key);
}

} // namespace

std::shared_ptr<const Game::Models::ShopMeta> Game::Models::ShopConverter::ReadJson(const JsonValue& root)
{
    if (!root.is_object())
        throw std::invalid_argument("Shop: the list is no object");
    auto meta = std::make_shared<ShopMeta>();
    for (std::size_t page = 0; page < std::size(PAGE_KEYS); ++page)
    {
        // An absent page keeps its empty vector, so the pages after it do not shift.
        const auto found = root.find(PAGE_KEYS[page]);
        if (found == root.end())
            continue;
        if (const JsonValue* childs = ListTree::Childs(*found))
            meta->m_Purchases[page] = ParseListOfPurchases(*childs);
    }
    return meta;
}

// Only the "ingame" branch is read. The key of each bundle node becomes the bundle's name, which
// later serves as both its title key and its picture name.
std::vector<std::shared_ptr<ShopBundle>> Game::Models::ShopConverter::ParseListOfPurchases(const JsonValue& pageChilds)
{
    std::vector<std::shared_ptr<ShopBundle>> bundles;
    const auto ingame = pageChilds.find("ingame");
    if (ingame == pageChilds.end())
        return bundles;
    const JsonValue* nodes = ListTree::Childs(*ingame);
    if (!nodes)
        return bundles;
    for (const auto& [name, node] : nodes->items())
    {
        // Stands in for a bundle node without fields, so the reads below have an object to look in
        // instead of a null pointer. Static, because the reference has to outlive the expression
        // that picks it.
        static const JsonValue noParams = JsonValue::object();
        const JsonValue* paramsFound = ListTree::Params(node);
        const JsonValue& params = paramsFound ? *paramsFound : noParams;
        const JsonValue* childs = ListTree::Childs(node);
        const bool fullProduct = JsonExt::Get<bool>(params, "fullProduct");

        ShopBundle::Products products;
        // The contains test has to come first: on a const JSON object, operator[] must not be used
        // with a key that is absent.
        const JsonValue* productNodes =
            childs && childs->contains("products") ? ListTree::Childs((*childs)["products"]) : nullptr;
        if (productNodes)
            for (const auto& [key, productNode] : productNodes->items())
            {
                const JsonValue* productParams = ListTree::Params(productNode);
                std::shared_ptr<ShopProduct> product;
                // When a node has both keys, "resourceType" wins and "dropType" is not looked at.
                if (productParams && productParams->contains("resourceType"))
                {
                    // The flag belongs to the bundle, not to the product, so it turns every
                    // resource product of the bundle into a refill. Only the kind is read then; an
                    // amount in the node has no effect.
                    if (fullProduct)
                        product = std::make_shared<ResourceProductFull>(EnumHelper::ParseEnum<ResourceType>(
                            JsonExt::Get<std::string>(*productParams, "resourceType")));
                    else
                        product =
                            std::make_shared<ResourceProduct>(BasicParamsConverter::ReadPriceEntry(*productParams));
                }
                else if (productParams && productParams->contains("dropType"))
                    product = ParseItem(*productParams);
                // Reached for a node without fields, with neither key, or with an item kind that
                // ParseItem does not sell. Past this check productParams is non-null, since a
                // product is made only from existing fields.
                if (!product)
                {
                    Engine::Log::Error("product is NULL {} > {}", key, productNode.dump());
                    continue;
                }
                // Zero hides the product from the information panel; without the key the product's
                // default, shown, stands.
                if (productParams->contains("show"))
                    product->m_ShowInInfo = JsonExt::AsInt(*productParams, "show") != 0;
                products.push_back(std::move(product));
            }

        const JsonValue* priceChilds =
            childs && childs->contains("price") ? ListTree::Childs((*childs)["price"]) : nullptr;
        if (!priceChilds)
        {
            // What a bundle without a price costs is not defined: it is left out rather than given away.
            Engine::Log::Error("Shop: the bundle \"{}\" has no price and is skipped", name);
            continue;
        }
        // Entries keep the list's order, which matters because the default price and the price
        // text use the first one.
        Price price;
        for (const auto& [key, entry] : priceChilds->items())
            if (const JsonValue* entryParams = ListTree::Params(entry))
                price.Resources().push_back(BasicParamsConverter::ReadPriceEntry(*entryParams));

        bundles.push_back(std::make_shared<BundleInGameResources>(
            JsonExt::Get<std::string>(params, "bundleId"), std::move(products), std::move(price),
            JsonExt::AsInt(params, "slot"), OptionalText(params, "description"), name,
            OptionalText(params, "eventName"), ProductLimits(params)));
    }
    return bundles;
}

// The static_casts below rest on ItemsRewardConverter building an ItemEvent for Event and a
// DungeonMonster for Monster; a change there must be matched here. The product takes its own copy
// of the item.
std::shared_ptr<ShopProduct> Game::Models::ShopConverter::ParseItem(const JsonValue& params)
{
    const DropType type = EnumHelper::ParseEnum<DropType>(JsonExt::Get<std::string>(params, "dropType"));
    const auto item = Game::Utils::Json::Converters::ItemsRewardConverter::ParseItem(params);
    if (!item)
        return nullptr;
    if (type == DropType::Event)
        return std::make_shared<EventProduct>(static_cast<const ItemEvent&>(*item));
    if (type == DropType::Monster)
        return std::make_shared<MonsterProduct>(static_cast<const DungeonMonster&>(*item),
                                                OptionalText(params, "description"));
    return nullptr;
}

// Anything but an array gives an empty list, and an element that yields no product is left out
// without a log line.
std::vector<std::shared_ptr<ShopProduct>>
Game::Utils::Json::Converters::CodeProductsConverter::ReadJson(const JsonValue& products)
{
    std::vector<std::shared_ptr<ShopProduct>> list;
    if (!products.is_array())
        return list;
    for (const JsonValue& element : products)
        if (auto product = ParseItem(element))
            list.push_back(std::move(product));
    return list;
}

std::shared_ptr<ShopProduct> Game::Utils::Json::Converters::CodeProductsConverter::ParseItem(const JsonValue& object)
{
    if (!object.is_object())
        return nullptr;
    if (object.contains("resourceType"))
        return std::make_shared<ResourceProduct>(Game::Models::BasicParamsConverter::ReadPriceEntry(object));
    if (object.contains("dropType"))
        return Game::Models::ShopConverter::ParseItem(object);
    return nullptr;
}
