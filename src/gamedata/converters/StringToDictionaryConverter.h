#pragma once

#include "gamedata/json/JsonValue.h"

#include <string>
#include <utility>
#include <vector>

namespace Game::Utils::Json::Converters
{

/// Reads "a:1,b:2" as the ordered entries a → 1, b → 2. An entry of other than two parts is skipped after an
/// error log; a repeated key throws.
class StringToDictionaryConverter
{
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    static constexpr char EntitySeparatorDefault = ',';
    static constexpr char KeyValueSeparatorDefault = ':';

    StringToDictionaryConverter() = default;
    StringToDictionaryConverter(char entitySeparator, char keyValueSeparator)
        : m_EntitySeparator(entitySeparator), m_KeyValueSeparator(keyValueSeparator)
    {
    }

    Entries ReadJson(const JsonValue& value) const;
    JsonValue WriteJson(const Entries& entries) const;

private:
    char m_EntitySeparator = EntitySeparatorDefault;
    char m_KeyValueSeparator = KeyValueSeparatorDefault;
};

} // namespace Game::Utils::Json::Converters
