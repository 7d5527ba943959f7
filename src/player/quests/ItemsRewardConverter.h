#pragma once

#include "gamedata/json/JsonValue.h"
#include "player/balance/Item.h"

#include <memory>
#include <vector>

namespace Game::Utils::Json::Converters
{

/// Reward items of quests, events and the shop, by "dropType": Monster gives monsters, Rune generates runes,
/// Event starts a timed event, and any other kind (or none) is read and gives nothing.
class ItemsRewardConverter
{
public:
    /// An absent or null array gives no items; an element that is no object throws.
    static std::vector<std::shared_ptr<Item>> ReadJson(const JsonValue* items);
    static std::shared_ptr<Item> ParseItem(const JsonValue& object);
};

} // namespace Game::Utils::Json::Converters
