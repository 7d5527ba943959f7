#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Game
{

/// One argument of a localised format.
class FormatArg
{
public:
    FormatArg(int value) : m_Value(static_cast<std::int64_t>(value)) {}
    FormatArg(long value) : m_Value(static_cast<std::int64_t>(value)) {}
    FormatArg(long long value) : m_Value(static_cast<std::int64_t>(value)) {}
    FormatArg(float value) : m_Value(static_cast<double>(value)) {}
    FormatArg(double value) : m_Value(value) {}
    FormatArg(const char* value) : m_Value(std::string(value)) {}
    FormatArg(std::string_view value) : m_Value(std::string(value)) {}
    FormatArg(std::string value) : m_Value(std::move(value)) {}

    const std::variant<std::int64_t, double, std::string>& Value() const { return m_Value; }

private:
    std::variant<std::int64_t, double, std::string> m_Value;
};

/// The one formatter of localised texts: places "{0}", "{1:D2}" (at least two digits), "{0:n0}" (group
/// separators, no decimals), "{0:F1}" (fixed decimals), "{0:P:monster|monsters}" (the word that fits a whole
/// number: the first for one, the second for any other); "{{" and "}}" stand for braces. A place whose index has no
/// argument, or whose format does not fit, stays as written, so a faulty text shows instead of failing.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);

} // namespace Game
