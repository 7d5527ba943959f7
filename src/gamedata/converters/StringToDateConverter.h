#pragma once

#include "gamedata/json/JsonValue.h"

#include <chrono>
#include <string>

namespace Game::Utils::Json::Converters
{

/// A date and time without time-zone information.
using DateTime = std::chrono::local_seconds;

/// Reads a date text in exactly the given format ("dd", "MM", "yyyy", "HH", "mm", "ss"; other characters stand for
/// themselves). A text that does not match exactly (a one-digit day included) or names no real date throws.
class StringToDateConverter
{
public:
    static constexpr const char* DEFAULT_DATE_FORMAT = "dd.MM.yyyy HH:mm:ss";

    StringToDateConverter() = default;
    explicit StringToDateConverter(std::string format) : m_DateFormat(std::move(format)) {}

    DateTime ReadJson(const JsonValue& value) const;
    JsonValue WriteJson(DateTime date) const;

    DateTime Parse(const std::string& text) const;
    std::string Format(DateTime date) const;

private:
    std::string m_DateFormat = DEFAULT_DATE_FORMAT;
};

} // namespace Game::Utils::Json::Converters
