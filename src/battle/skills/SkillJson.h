#pragma once

// Strict reads of skill-list members: a missing key keeps the default, a value of the wrong kind or an enumeration
// name that is no member throws, so that the whole list is refused. Only .cpp files include this.

#include "foundation/util/EnumNames.h"
#include "player/monsters/ListJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace SkillJson
{

using Game::Models::ListJson::Member;
using Game::Models::ListJson::ReadMember;

inline void ReadBool(const Game::JsonValue& object, const char* key, bool& target)
{
    if (const Game::JsonValue* value = Member(object, key))
    {
        if (!value->is_boolean())
            throw std::runtime_error(std::string("\"") + key + "\" is no true or false");
        target = value->get<bool>();
    }
}

/// An enumeration written by its name, or by its number.
template <Game::Utils::NamedEnum E>
void ReadEnum(const Game::JsonValue& object, const char* key, E& target)
{
    const Game::JsonValue* value = Member(object, key);
    if (!value)
        return;
    const auto names = Game::Utils::NamesOf<E>();
    if (value->is_number_integer())
    {
        const auto number = value->get<long long>();
        if (number < 0 || number >= static_cast<long long>(names.size()))
            throw std::runtime_error(std::string("\"") + key + "\" is out of range");
        target = static_cast<E>(number);
        return;
    }
    if (!value->is_string())
        throw std::runtime_error(std::string("\"") + key + "\" is no name");
    const auto text = value->get<std::string>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text)
        {
            target = static_cast<E>(i);
            return;
        }
    throw std::runtime_error(std::string("\"") + key + "\" names no member: " + text);
}

} // namespace SkillJson
