#pragma once

// Field readers shared by the player layer's list readers. Included by .cpp files only: it brings in the whole
// JSON library.

#include "foundation/util/EnumHelper.h"
#include "gamedata/json/JsonValue.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Game::Player
{

/// The value of a key, or the fallback when the key is missing or null; a value of another type throws, which
/// fails the list being read.
template <class T>
T ListValue(const JsonValue& object, const char* key, T fallback = T{})
{
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? fallback : found->template get<T>();
}

/// An enumeration by member name; a name that is no member gives the value 0.
template <class E>
E ListEnum(const JsonValue& object, const char* key, E fallback)
{
    const auto found = object.find(key);
    return found == object.end() || found->is_null()
               ? fallback
               : Game::Utils::EnumHelper::ParseEnum<E>(found->template get<std::string>());
}

/// A text that may be absent.
inline std::optional<std::string> ListText(const JsonValue& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? std::nullopt
                                                     : std::optional<std::string>(found->get<std::string>());
}

} // namespace Game::Player
