#pragma once

// The game's one JSON type. Headers see only this forward declaration; parsing code includes
// <nlohmann/json.hpp> in its .cpp, since that header costs seconds per file to compile.
#include <nlohmann/json_fwd.hpp>

namespace Game
{
/// Insertion-ordered objects, exact 64-bit integers.
using JsonValue = nlohmann::ordered_json;
} // namespace Game
