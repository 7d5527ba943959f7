#include "gamedata/converters/StringToDictionaryConverter.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Utils::Json::Converters
{

namespace
{
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t stop = text.find(separator, start);
        parts.push_back(text.substr(start, stop == std::string::npos ? std::string::npos : stop - start));
        if (stop == std::string::npos)
            return parts;
        start = stop + 1;
    }
}
} // namespace

StringToDictionaryConverter::Entries StringToDictionaryConverter::ReadJson(const JsonValue& value) const
{
    Entries entries;
    if (value.is_null())
        return entries;
    const std::string text = value.get<std::string>();
    if (text.empty())
        return entries;
    for (const auto& entry : Split(text, m_EntitySeparator))
    {
        auto keyValue = Split(entry, m_KeyValueSeparator);
        if (keyValue.size() != 2)
        {
            Engine::Log::Error("StringToDictionaryConverter: Incorrect data format, keyValue.Length = {}",
                               keyValue.size());
            continue;
        }
        for (const auto& existing : entries)
            if (existing.first == keyValue[0])
                throw std::invalid_argument("StringToDictionaryConverter: the key \"" + keyValue[0] +
                                            "\" is given twice");
        entries.emplace_back(std::move(keyValue[0]), std::move(keyValue[1]));
    }
    return entries;
}

JsonValue StringToDictionaryConverter::WriteJson(const Entries& entries) const
{
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (i > 0)
            text += m_EntitySeparator;
        text += entries[i].first + m_KeyValueSeparator + entries[i].second;
    }
    return text;
}

} // namespace Game::Utils::Json::Converters
