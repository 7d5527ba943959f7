#include "foundation/util/ProtectedInt.h"

#include <nlohmann/json.hpp>
#include <random>

namespace Game::Utils::Types
{

std::uint32_t ProtectedInt::Mask()
{
    static const std::uint32_t mask = []
    {
        std::random_device device;
        return static_cast<std::uint32_t>(device()) | 1u;
    }();
    return mask;
}

void to_json(nlohmann::ordered_json& json, const ProtectedInt& value)
{
    json = value.Value();
}

void from_json(const nlohmann::ordered_json& json, ProtectedInt& value)
{
    value.SetValue(json.get<int>());
}

void to_json(nlohmann::json& json, const ProtectedInt& value)
{
    json = value.Value();
}

void from_json(const nlohmann::json& json, ProtectedInt& value)
{
    value.SetValue(json.get<int>());
}

} // namespace Game::Utils::Types
