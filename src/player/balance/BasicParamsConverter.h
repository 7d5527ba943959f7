#pragma once

#include "gamedata/json/JsonValue.h"
#include "gamedata/loader/ListObject.h"
#include "player/balance/BasicParamsMeta.h"

#include <map>
#include <memory>
#include <string>

namespace Game::Models
{

/// Reads the balance ("Basic") list into a new BasicParamsMeta. Throws std::invalid_argument or
/// std::out_of_range naming the fault when the list does not read; a list is read whole or not at all.
class BasicParamsConverter
{
public:
    static std::shared_ptr<const BasicParamsMeta> ReadJson(const JsonValue& root);
    /// The loader's reader of the Basic list.
    static Game::Network::ListObject Read(const JsonValue& root)
    {
        return Game::Network::ListObject::Of(ReadJson(root));
    }

    /// "RRGGBB" or "RRGGBBAA", optionally after "#" or "0x"; alpha 1 with six digits.
    static glm::vec4 ParseColor(const std::string& text);
    /// One price entry; the kind must name a resource kind (a number is also taken).
    static OneResource ReadPriceEntry(const JsonValue& params);
};

/// Reads the "heroSlots" node.
class HeroSlotsConverter
{
public:
    static HeroSlots ReadJson(const JsonValue& node);
    /// One price from a map of children, every entry kept as listed.
    static Price ParsePrice(const JsonValue& childs);
};

} // namespace Game::Models
