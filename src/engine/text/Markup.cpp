/*
 * Turns a text into one styled entry per code point in a single pass. ParseMarkup hands each '<'
 * to ApplyTag, which either updates the running Style and reports the tag's length, or returns 0,
 * upon which the '<' is decoded as an ordinary character. Open colours form a stack and bold is a
 * counter, so nested tags of one kind unwind in turn, while tags of different kinds may close in
 * any order.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

#include <array>
#include <cctype>

namespace Engine
{
namespace
{
struct NamedColor
{
    std::string_view name;
    std::uint32_t rgba;
};

constexpr std::array NAMED_COLORS{
    NamedColor{"aqua", 0x00FFFFFF},    NamedColor{"black", 0x000000FF},     NamedColor{"blue", 0x0000FFFF},
    NamedColor{"brown", 0xA52A2AFF},   NamedColor{"cyan", 0x00FFFFFF},      NamedColor{"darkblue", 0x0000A0FF},
    NamedColor{"fuchsia", 0xFF00FFFF}, NamedColor{"gray", 0x808080FF},      NamedColor{"green", 0x008000FF},
    NamedColor{"grey", 0x808080FF},    NamedColor{"lightblue", 0xADD8E6FF}, NamedColor{"lime", 0x00FF00FF},
    NamedColor{"magenta", 0xFF00FFFF}, NamedColor{"maroon", 0x800000FF},    NamedColor{"navy", 0x000080FF},
    NamedColor{"olive", 0x808000FF},   NamedColor{"orange", 0xFFA500FF},    NamedColor{"purple", 0x800080FF},
    NamedColor{"red", 0xFF0000FF},     NamedColor{"silver", 0xC0C0C0FF},    NamedColor{"teal", 0x008080FF},
    NamedColor{"transparent", 0x0},    NamedColor{"white", 0xFFFFFFFF},     NamedColor{"yellow", 0xFFFF00FF},
};

// Red sits in the top byte and alpha in the lowest: 0xFFA500FF becomes about (1, 0.647, 0, 1).
glm::vec4 FromRgba(std::uint32_t rgba)
{
    return glm::vec4(static_cast<float>((rgba >> 24) & 0xFF), static_cast<float>((rgba >> 16) & 0xFF),
                     static_cast<float>((rgba >> 8) & 0xFF), static_cast<float>(rgba & 0xFF)) /
           255.0f;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Only rest is lowered, so tag must be given in lower case. The cast is needed because
// std::tolower is undefined for negative values, which the bytes of non-ASCII text can be where
// char is signed.
bool StartsWithTag(std::string_view rest, std::string_view tag)
{
    if (rest.size() < tag.size())
        return false;
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(rest[i])) != tag[i])
            return false;
    return true;
}

struct Style
{
    std::vector<glm::vec4> colors;
    int bold = 0;
};

/// Applies the tag at the start of rest when it is one; returns its length, or 0 when it is literal text.
std::size_t ApplyTag(std::string_view rest, Style& style)
{
    const std::size_t close = rest.find('>');
    if (close == std::string_view::npos)
        return 0;
    const std::string_view tag = rest.substr(0, close + 1);
    if (StartsWithTag(tag, "<b>"))
    {
        ++style.bold;
        return tag.size();
    }
    if (StartsWithTag(tag, "</b>"))
    {
        if (style.bold == 0)
            return 0;
        --style.bold;
        return tag.size();
    }
    if (StartsWithTag(tag, "</color>"))
    {
        if (style.colors.empty())
            return 0;
        style.colors.pop_back();
        return tag.size();
    }
    if (StartsWithTag(tag, "<color="))
    {
        // Drops the 7 opening characters and the closing bracket: a colour tag of 11 characters
        // leaves 3, such as red.
        std::string_view value = tag.substr(7, tag.size() - 8);
        // The size test comes first, or a lone quote would count as both of its ends and the
        // length would wrap below zero.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        if (auto color = ParseMarkupColor(value))
        {
            style.colors.push_back(*color);
            return tag.size();
        }
    }
    return 0;
}
} // namespace

std::optional<glm::vec4> ParseMarkupColor(std::string_view value)
{
    if (!value.empty() && value.front() == '#')
    {
        std::string_view hex = value.substr(1);
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8)
            return std::nullopt;
        std::uint32_t rgba = 0;
        for (char c : hex)
        {
            const int digit = HexDigit(c);
            if (digit < 0)
                return std::nullopt;
            // Each digit shifts in four bits, and the three-digit form shifts each in twice: #f80
            // gives ff8800, to which the opaque alpha is added below.
            rgba = (rgba << 4) | static_cast<std::uint32_t>(digit);
            if (hex.size() == 3)
                rgba = (rgba << 4) | static_cast<std::uint32_t>(digit);
        }
        if (hex.size() != 8)
            rgba = (rgba << 8) | 0xFF;
        return FromRgba(rgba);
    }
    // The equal length turns the prefix test into a match of the whole name, so a longer word that
    // starts with red is not red.
    for (const NamedColor& named : NAMED_COLORS)
        if (named.name.size() == value.size() && StartsWithTag(value, named.name))
            return FromRgba(named.rgba);
    return std::nullopt;
}

std::vector<StyledChar> ParseMarkup(std::string_view text, bool markup, bool bold)
{
    std::vector<StyledChar> chars;
    chars.reserve(text.size());
    Style style;
    for (std::size_t pos = 0; pos < text.size();)
    {
        if (markup && text[pos] == '<')
            if (const std::size_t length = ApplyTag(text.substr(pos), style))
            {
                pos += length;
                continue;
            }
        StyledChar c;
        // The loop has no step of its own: it relies on Next moving pos past the bytes it read.
        c.codePoint = Utf8::Next(text, pos);
        c.bold = bold || style.bold > 0;
        if (!style.colors.empty())
        {
            c.colored = true;
            c.color = style.colors.back();
        }
        chars.push_back(c);
    }
    return chars;
}

} // namespace Engine
