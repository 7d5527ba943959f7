/*
 * Converts colours between packed integers, hexadecimal text and float vectors. Reading goes
 * through Channel or HexByte, which divide a byte by 255; writing goes through Byte, which
 * reverses that.
 */
#include "foundation/util/ColorExtension.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace RUI
{

namespace
{

float Channel(std::uint32_t value, int shift)
{
    return static_cast<float>((value >> shift) & 0xFFu) / 255.0f;
}

// Clamping first keeps out-of-range channels from spilling into neighbouring bytes. Rounding makes
// 0.5 into 128 and lets a byte survive the trip to float and back.
std::uint32_t Byte(float channel)
{
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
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

// Reads the two digits at positions at and at + 1; the caller must have checked the length.
float HexByte(const std::string& text, std::size_t at)
{
    const int high = HexDigit(text[at]);
    const int low = HexDigit(text[at + 1]);
    if (high < 0 || low < 0)
        throw std::invalid_argument("not a hexadecimal colour: " + text);
    return static_cast<float>(high * 16 + low) / 255.0f;
}

// Searches from the start after each removal, so a match formed by joining the rest goes too:
// "00xx" becomes "0x", then empty. The part must not be empty, or the loop would not end.
void EraseAll(std::string& text, std::string_view part)
{
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
}

} // namespace

glm::vec4 ColorExtension::FromRGB(std::uint32_t value)
{
    return {Channel(value, 16), Channel(value, 8), Channel(value, 0), 1.0f};
}

glm::vec4 ColorExtension::FromRGBA(std::uint32_t value)
{
    return {Channel(value, 24), Channel(value, 16), Channel(value, 8), Channel(value, 0)};
}

glm::vec4 ColorExtension::FromHex(std::string_view hex)
{
    std::string text(hex);
    EraseAll(text, "0x");
    EraseAll(text, "#");
    // Measured after the prefixes are gone, so the six digits read below exist.
    if (text.size() < 6)
        throw std::invalid_argument("a hexadecimal colour needs six digits: " + std::string(hex));
    const float alpha = text.size() == 8 ? HexByte(text, 6) : 1.0f;
    return {HexByte(text, 0), HexByte(text, 2), HexByte(text, 4), alpha};
}

std::string ColorExtension::ToHex(const glm::vec4& color)
{
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a));
}

std::uint32_t ColorExtension::ToInt(const glm::vec4& color)
{
    return (Byte(color.r) << 16) | (Byte(color.g) << 8) | Byte(color.b);
}

} // namespace RUI
