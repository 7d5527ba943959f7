#pragma once

#include "gamedata/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Utils::Json
{

/// Typed lookups on parsed JSON. name is a plain key ("params") or a path ("params.values[2]", "$.a['b c']").
/// A missing selection is never an error: it gives 0, false or none. A selected value that cannot be converted
/// to the asked type throws (a text that is not a number asked as a number).
class JsonExt
{
public:
    /// The selected value, or nullptr.
    static const JsonValue* Find(const JsonValue& token, std::string_view name);
    static bool Has(const JsonValue& token, std::string_view name);

    /// T is bool, int, std::int64_t, float, double, std::string, std::optional<std::string> or JsonValue (a copy;
    /// null when nothing is selected).
    template <class T>
    static T Get(const JsonValue& token, std::string_view name);
    /// The value itself converted, with no selection and no default.
    template <class T>
    static T Get(const JsonValue& value);

    static int AsInt(const JsonValue& token, std::string_view name);
    static int AsInt(const JsonValue& value);
};

} // namespace Game::Utils::Json
