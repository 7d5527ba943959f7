#pragma once

#include "foundation/events/BusTypes.h"
#include "gamedata/json/JsonValue.h"
#include "services/orvandel/OrvandelResponses.h"

#include <cstdint>
#include <optional>
#include <string>

// Readers of the reply values. An absent member, or one of another type, reads as empty.
namespace Game::Network::Orvandel
{

std::string ReadText(const JsonValue& value, const char* name);
std::int64_t ReadLong(const JsonValue& value, const char* name);
/// "vesknetInfo" of a resolve or load value; none when absent or no object.
std::optional<Api::AccVesknetInfo> ReadVesknetInfo(const JsonValue& value);
/// The member `name` as an account block.
Api::OrvandelInfo ReadOrvandelInfo(const JsonValue& value, const char* name);
/// "products" of a promo-code value: empty when absent or not an array, and nothing when a product does not read
/// (the reply is damaged: half a grant would be worse than none).
std::optional<Game::Main::ProductList> ReadProducts(const JsonValue& value);

} // namespace Game::Network::Orvandel
