/*
 * Turns a localised format and its arguments into the final text in one pass from left to right.
 * FormatText copies plain characters and asks Place for the text of a place in braces; Place
 * chooses by the style after the first colon and hands plural words to PluralWord and digit
 * grouping to Grouped. An empty optional coming back up this chain means a misfit, which
 * FormatText logs while leaving the place as written.
 */
#include "gamedata/localization/TextFormat.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <vector>

namespace Game
{

namespace
{
// Puts a comma wherever the digits still to come are a multiple of three: 1234567 has seven
// digits, so commas go in at i = 1 and i = 4, giving 1,234,567.
std::string Grouped(std::int64_t value)
{
    // The minus is taken in unsigned arithmetic, because the smallest 64-bit value has no positive
    // counterpart in the signed type.
    std::string digits = std::to_string(value < 0 ? -static_cast<std::uint64_t>(value) : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int64_t RoundAway(double value)
{
    return static_cast<std::int64_t>(std::llround(value));
}

/// "one|other": the first word for a count of one, the second for any other count, as English, Spanish and
/// Portuguese choose their nouns. A text that needs no word for one may leave it empty.
std::optional<std::string> PluralWord(const std::variant<std::int64_t, double, std::string>& value,
                                      std::string_view words)
{
    const std::size_t bar = words.find('|');
    const auto* count = std::get_if<std::int64_t>(&value);
    if (bar == std::string_view::npos || !count)
        return std::nullopt;
    // Minus one takes the first word too; zero takes the second.
    return std::string(*count == 1 || *count == -1 ? words.substr(0, bar) : words.substr(bar + 1));
}

/// One place's text, or none when the format does not fit the argument.
std::optional<std::string> Place(const FormatArg& arg, std::string_view style)
{
    const auto& value = arg.Value();
    if (style.empty())
    {
        if (const auto* i = std::get_if<std::int64_t>(&value))
            return std::to_string(*i);
        if (const auto* d = std::get_if<double>(&value))
            return fmt::format("{}", *d);
        return std::get<std::string>(value);
    }
    const char kind = style[0];
    // Tested before the digits are parsed, because that parsing would refuse the words after "P:".
    if (kind == 'P' && style.size() > 1 && style[1] == ':')
        return PluralWord(value, style.substr(2));
    int count = 0;
    if (style.size() > 1)
    {
        const auto [end, error] = std::from_chars(style.data() + 1, style.data() + style.size(), count);
        // The whole rest of the style must be the number, so "D2x" is refused, and so is a count
        // above 30.
        if (error != std::errc() || end != style.data() + style.size() || count > 30)
            return std::nullopt;
    }
    if (std::holds_alternative<std::string>(value))
        return std::nullopt;
    const bool isInteger = std::holds_alternative<std::int64_t>(value);
    const double asDouble = isInteger ? static_cast<double>(std::get<std::int64_t>(value)) : std::get<double>(value);
    switch (kind)
    {
    case 'D':
    case 'd':
    {
        if (!isInteger)
            return std::nullopt;
        const std::int64_t i = std::get<std::int64_t>(value);
        const std::string digits = fmt::format("{:0{}d}", i < 0 ? -i : i, count);
        return i < 0 ? "-" + digits : digits;
    }
    case 'N':
    case 'n':
    {
        if (count == 0)
            return Grouped(isInteger ? std::get<std::int64_t>(value) : RoundAway(asDouble));
        // The sign is set aside so that commas go into bare digits: -1234.5 with "n2" becomes
        // 1234.50, its whole part is grouped to 1,234, and the result is -1,234.50.
        const std::string fixed = fmt::format("{:.{}f}", std::fabs(asDouble), count);
        const std::size_t dot = fixed.find('.');
        std::int64_t whole = 0;
        std::from_chars(fixed.data(), fixed.data() + dot, whole);
        return (asDouble < 0 ? "-" : "") + Grouped(whole) + fixed.substr(dot);
    }
    case 'F':
    case 'f':
        return fmt::format("{:.{}f}", asDouble, count);
    default:
        return std::nullopt;
    }
}
} // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args)
{
    const std::vector<FormatArg> list(args);
    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        const char c = format[i];
        // Doubled braces are taken before a place is looked for, so "{{{0}}}" with the argument 7
        // gives {7}.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c)
        {
            out += c;
            ++i;
            continue;
        }
        if (c != '{')
        {
            out += c;
            continue;
        }
        const std::size_t close = format.find('}', i);
        // An opening brace that is never closed ends the parsing, and the rest of the format goes
        // out as it stands.
        if (close == std::string_view::npos)
        {
            out.append(format.substr(i));
            break;
        }
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        std::optional<std::string> text;
        if (error == std::errc() && end == indexText.data() + indexText.size() && !indexText.empty() &&
            index < list.size())
            text = Place(list[index], colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1));
        if (text)
            out += *text;
        else
        {
            Engine::Log::Warning("FormatText: the place {{{}}} of \"{}\" has no fitting argument", inside, format);
            out.append(format.substr(i, close - i + 1));
        }
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

} // namespace Game
