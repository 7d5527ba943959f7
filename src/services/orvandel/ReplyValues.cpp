/*
 * Turns the loosely typed JSON of a reply into plain values. Each reader checks that a member
 * exists and has the right type before converting it, since the JSON library throws on a wrong
 * type. The two account readers are built on ReadText, so a damaged text costs one field and not
 * the whole block.
 */
#include "services/orvandel/ReplyValues.h"

#include "engine/core/Log.h"
#include "player/shop/ShopConverter.h"

#include <nlohmann/json.hpp>

namespace Game::Network::Orvandel
{

std::string ReadText(const JsonValue& value, const char* name)
{
    if (!value.is_object())
        return {};
    const auto it = value.find(name);
    return it != value.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::int64_t ReadLong(const JsonValue& value, const char* name)
{
    if (!value.is_object())
        return 0;
    const auto it = value.find(name);
    // Only JSON integers count: 5 reads as 5, while 5.0 and "5" read as 0.
    return it != value.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

std::optional<Api::AccVesknetInfo> ReadVesknetInfo(const JsonValue& value)
{
    // The contains test has to come first, because operator[] on a const value must not be given a
    // missing key.
    if (!value.is_object() || !value.contains("vesknetInfo") || !value["vesknetInfo"].is_object())
        return std::nullopt;
    const JsonValue& info = value["vesknetInfo"];
    return Api::AccVesknetInfo{ReadText(info, "token"), ReadText(info, "chatPassword"), ReadText(info, "email"),
                               ReadText(info, "vesknetId")};
}

Api::OrvandelInfo ReadOrvandelInfo(const JsonValue& value, const char* name)
{
    Api::OrvandelInfo info;
    if (!value.is_object() || !value.contains(name) || !value[name].is_object())
        return info;
    const JsonValue& block = value[name];
    info.Login = ReadText(block, "login");
    info.Key = ReadText(block, "key");
    // The profile is copied, so it stays valid after the reply is gone.
    if (block.contains("profile") && block["profile"].is_object())
        info.Profile = std::make_shared<const JsonValue>(block["profile"]);
    return info;
}

std::optional<Game::Main::ProductList> ReadProducts(const JsonValue& value)
{
    if (!value.is_object() || !value.contains("products") || !value["products"].is_array())
        return Game::Main::ProductList{};
    // The product reader is the lists' own, which throws on a bad entry.
    try
    {
        return Game::Utils::Json::Converters::CodeProductsConverter::ReadJson(value["products"]);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("ReadProducts: {}", e.what());
        return std::nullopt;
    }
}

} // namespace Game::Network::Orvandel
