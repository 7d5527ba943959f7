#pragma once

// Strict member reads for the lists read straight from JSON: a missing key keeps the default, a value of the
// wrong kind throws, so that the whole list is refused. Only .cpp files include this (it pulls in the JSON
// library).

#include "gamedata/json/JsonValue.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Game::Models::ListJson
{

inline const JsonValue* Member(const JsonValue& object, const char* key)
{
    if (!object.is_object())
        throw std::runtime_error(std::string("expected an object around \"") + key + "\"");
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

inline void ReadMember(const JsonValue& object, const char* key, int& target)
{
    if (const JsonValue* value = Member(object, key))
    {
        if (!value->is_number_integer())
            throw std::runtime_error(std::string("\"") + key + "\" is no whole number");
        const auto wide = value->get<long long>();
        if (wide < INT32_MIN || wide > INT32_MAX)
            throw std::runtime_error(std::string("\"") + key + "\" is out of range");
        target = static_cast<int>(wide);
    }
}

inline void ReadMember(const JsonValue& object, const char* key, float& target)
{
    if (const JsonValue* value = Member(object, key))
    {
        if (!value->is_number())
            throw std::runtime_error(std::string("\"") + key + "\" is no number");
        target = value->get<float>();
    }
}

inline void ReadMember(const JsonValue& object, const char* key, std::string& target)
{
    if (const JsonValue* value = Member(object, key))
    {
        if (!value->is_string())
            throw std::runtime_error(std::string("\"") + key + "\" is no text");
        target = value->get<std::string>();
    }
}

inline const JsonValue* Object(const JsonValue& object, const char* key)
{
    const JsonValue* value = Member(object, key);
    if (value && !value->is_object())
        throw std::runtime_error(std::string("\"") + key + "\" is no object");
    return value;
}

} // namespace Game::Models::ListJson
