#include "gamedata/converters/StringToListSplitConverter.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Utils::Json::Converters
{

std::vector<std::string> StringToListSplitConverter::ReadJson(const JsonValue& value)
{
    if (!value.is_string())
        throw std::invalid_argument("StringToListSplitConverter: the value is no text");
    std::string text = value.get<std::string>();
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t stop = text.find(',', start);
        names.push_back(text.substr(start, stop == std::string::npos ? std::string::npos : stop - start));
        if (stop == std::string::npos)
            return names;
        start = stop + 1;
    }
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
