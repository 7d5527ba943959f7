/*
 * Reads comma-separated names out of a JSON text and joins a list of names into one.
 */
#include "gamedata/converters/StringToListSplitConverter.h"

#include "gamedata/converters/SplitText.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Utils::Json::Converters
{

std::vector<std::string> StringToListSplitConverter::ReadJson(const JsonValue& value)
{
    // Null, numbers and arrays are all refused here, before get would meet a wrong type.
    if (!value.is_string())
        throw std::invalid_argument("StringToListSplitConverter: the value is no text");
    std::string text = value.get<std::string>();
    // std::remove only moves the kept characters forward; erase then cuts off the leftover tail.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    std::vector<std::string> names;
    for (const auto piece : SplitText(text, ','))
        names.emplace_back(piece);
    return names;
}

JsonValue StringToListSplitConverter::WriteJson(const std::vector<std::string>& names)
{
    if (names.empty())
        return "[]";
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i > 0 ? "," : "") + names[i];
    return text;
}

} // namespace Game::Utils::Json::Converters
