#include "gamedata/converters/IntToBoolConverter.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Utils::Json::Converters
{

bool IntToBoolConverter::ReadJson(const JsonValue& value)
{
    if (value.is_null())
        throw std::invalid_argument("IntToBoolConverter: a value is needed");
    if (value.is_string())
        return value.get_ref<const std::string&>() == "1";
    return value.is_number_integer() && value.get<std::int64_t>() == 1;
}

JsonValue IntToBoolConverter::WriteJson(bool value)
{
    return value ? 1 : 0;
}

int AnimationHashConverter::ReadJson(const JsonValue& value)
{
    return Hash(value.is_string() ? value.get_ref<const std::string&>() : value.dump());
}

int AnimationHashConverter::Hash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (char c : name)
    {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace Game::Utils::Json::Converters
