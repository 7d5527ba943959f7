/*
 * Turns one JSON text into ordered key and value entries and back, with the same two separator
 * characters in both directions. Reading splits the text into entries and then each entry into its
 * two parts; writing joins them again in vector order.
 */
#include "gamedata/converters/StringToDictionaryConverter.h"

#include "engine/core/Log.h"
#include "gamedata/converters/SplitText.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Utils::Json::Converters
{

StringToDictionaryConverter::Entries StringToDictionaryConverter::ReadJson(const JsonValue& value) const
{
    Entries entries;
    if (value.is_null())
        return entries;
    const std::string text = value.get<std::string>();
    // Splitting the empty text would give one empty piece, which would be logged below as a
    // malformed entry.
    if (text.empty())
        return entries;
    for (const auto entry : SplitText(text, m_EntitySeparator))
    {
        const auto keyValue = SplitText(entry, m_KeyValueSeparator);
        // With the default separators both "a" (one part) and "a:1:2" (three parts) are dropped,
        // and the entries around them are kept.
        if (keyValue.size() != 2)
        {
            Engine::Log::Error("StringToDictionaryConverter: Incorrect data format, keyValue.Length = {}",
                               keyValue.size());
            continue;
        }
        for (const auto& existing : entries)
            if (existing.first == keyValue[0])
                throw std::invalid_argument("StringToDictionaryConverter: the key \"" + std::string(keyValue[0]) +
                                            "\" is given twice");
        entries.emplace_back(keyValue[0], keyValue[1]);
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
