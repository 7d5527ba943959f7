#pragma once

#include "gamedata/json/JsonValue.h"

#include <string>
#include <vector>

namespace Game::Utils::Json::Converters
{

/// Reads a text of names such as " Bite , Claw" as {"Bite", "Claw"}: every space is removed (inside names too),
/// then the text is split at every ','. The empty text gives one empty name; null is no valid input.
class StringToListSplitConverter
{
public:
    static std::vector<std::string> ReadJson(const JsonValue& value);
    /// The names joined by ","; an empty list is written as the text "[]".
    static JsonValue WriteJson(const std::vector<std::string>& names);
};

} // namespace Game::Utils::Json::Converters
