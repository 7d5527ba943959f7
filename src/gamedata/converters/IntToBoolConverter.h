#pragma once

#include "gamedata/json/JsonValue.h"

#include <string_view>

namespace Game::Utils::Json::Converters
{

/// True only for a value whose text is exactly "1" (the number 1 or the text "1"); the literal true reads as
/// false, which stored data may rely on. Writes 1 or 0. Null is no valid input.
class IntToBoolConverter
{
public:
    static bool ReadJson(const JsonValue& value);
    static JsonValue WriteJson(bool value);
};

/// Turns an animation parameter's name into its integer hash. Writing is not supported.
class AnimationHashConverter
{
public:
    static int ReadJson(const JsonValue& value);
    /// 32-bit FNV-1a of the name's bytes: stable across runs and builds.
    static int Hash(std::string_view name);
};

} // namespace Game::Utils::Json::Converters
