/*
 * Turns field text into booleans, numbers, vectors and colours, throwing std::invalid_argument
 * with the offending text quoted when it does not fit. The scalar parsers must consume their whole
 * input; lists and vectors are cut up by SplitWords and each word goes through those same parsers.
 */
#include "engine/scene/FieldParsing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Engine::FieldParsing
{

namespace
{

std::string Quote(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// Too many numbers are refused just like too few, so "1 2 3" is not accepted as a vec2.
template <std::size_t N>
std::array<float, N> ParseFixed(std::string_view text)
{
    const std::vector<float> values = ParseFloats(text);
    if (values.size() != N)
        throw std::invalid_argument("expected " + std::to_string(N) + " numbers, found " + Quote(text));
    std::array<float, N> out{};
    std::copy(values.begin(), values.end(), out.begin());
    return out;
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

} // namespace

bool ParseBool(std::string_view text)
{
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    throw std::invalid_argument("expected true or false, found " + Quote(text));
}

int ParseInt(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12px" parses 12 but leaves ptr
    // short of the end. Numbers too large for an int set ec. Leading spaces and a plus sign are
    // refused as well.
    if (ec != std::errc() || ptr != end || text.empty())
        throw std::invalid_argument("expected a whole number, found " + Quote(text));
    return value;
}

float ParseFloat(std::string_view text)
{
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars accepts "inf" and "nan" as valid floats, so they are ruled out separately. The
    // decimal point is a dot whatever the locale.
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value))
        throw std::invalid_argument("expected a number, found " + Quote(text));
    return value;
}

// Runs of separators count as one, so "1, 2,,3 " gives three words and no empty ones. The words
// are views into text and are valid only as long as it is.
std::vector<std::string_view> SplitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ','; };
    while (i < text.size())
    {
        while (i < text.size() && separator(text[i]))
            ++i;
        std::size_t start = i;
        while (i < text.size() && !separator(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::vector<float> ParseFloats(std::string_view text)
{
    std::vector<float> values;
    for (std::string_view word : SplitWords(text))
        values.push_back(ParseFloat(word));
    return values;
}

std::vector<int> ParseInts(std::string_view text)
{
    std::vector<int> values;
    for (std::string_view word : SplitWords(text))
        values.push_back(ParseInt(word));
    return values;
}

glm::vec2 ParseVec2(std::string_view text)
{
    auto v = ParseFixed<2>(text);
    return {v[0], v[1]};
}

glm::vec3 ParseVec3(std::string_view text)
{
    auto v = ParseFixed<3>(text);
    return {v[0], v[1], v[2]};
}

glm::vec4 ParseVec4(std::string_view text)
{
    auto v = ParseFixed<4>(text);
    return {v[0], v[1], v[2], v[3]};
}

// Text without a leading # gives nullopt, so the caller can try other spellings; after a #,
// mistakes throw.
std::optional<glm::vec4> ParseHexColour(std::string_view text)
{
    if (text.empty() || text[0] != '#')
        return std::nullopt;
    const std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8)
        throw std::invalid_argument("a colour is #RRGGBB or #RRGGBBAA, found " + Quote(text));
    // Alpha starts at 1 and is overwritten only when eight digits are given.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t c = 0; c * 2 < digits.size(); ++c)
    {
        const int high = HexDigit(digits[c * 2]);
        const int low = HexDigit(digits[c * 2 + 1]);
        if (high < 0 || low < 0)
            throw std::invalid_argument("not a hexadecimal colour: " + Quote(text));
        // Each pair is one byte scaled to 0..1: in "#FF8000" the pair "80" is 8 * 16 + 0 = 128,
        // which gives about 0.502.
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace Engine::FieldParsing
