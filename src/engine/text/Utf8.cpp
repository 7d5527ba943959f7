/*
 * Converts between UTF-8 bytes and code points. Next does all the decoding: Decode, Length,
 * OffsetOf and PreviousStart advance through it, so they agree on where a code point starts even
 * in malformed text. Append is its counterpart for writing, and Encode loops over it. No state is
 * kept between calls; the position belongs to the caller.
 */
#include "engine/text/Utf8.h"

namespace Engine::Utf8
{
namespace
{
bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}
} // namespace

char32_t Next(std::string_view text, std::size_t& pos)
{
    // This read is unchecked, so pos must be below text.size().
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
    {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    // Length stays 0 for a stray continuation byte or a lead of 0xF8 and up. The size test keeps
    // the loop below inside the text.
    if (length == 0 || pos + length > text.size())
    {
        ++pos;
        return REPLACEMENT;
    }
    for (int i = 1; i < length; ++i)
    {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(c))
        {
            ++pos;
            return REPLACEMENT;
        }
        // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    {
        ++pos;
        return REPLACEMENT;
    }
    pos += length;
    return cp;
}

std::size_t PreviousStart(std::string_view text, std::size_t pos)
{
    if (pos == 0)
        return 0;
    // Step back over at most three continuation bytes, then check that the sequence found really ends at pos;
    // otherwise the byte before pos is malformed on its own.
    std::size_t start = pos - 1;
    while (start > 0 && pos - start < 4 && IsContinuation(static_cast<unsigned char>(text[start])))
        --start;
    std::size_t end = start;
    Next(text, end);
    // For "a" and a stray 0x80 with pos 2, start falls to 0 but Next ends at 1, so the answer is
    // 1.
    return end == pos ? start : pos - 1;
}

std::u32string Decode(std::string_view text)
{
    std::u32string out;
    // A code point takes at least one byte, so this is always enough room.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();)
        out.push_back(Next(text, pos));
    return out;
}

void Append(std::string& out, char32_t cp)
{
    // Replacing these values first keeps the appended bytes well-formed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = REPLACEMENT;
    if (cp < 0x80)
    {
        out.push_back(static_cast<char>(cp));
    }
    else if (cp < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else if (cp < 0x10000)
    {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(std::u32string_view codePoints)
{
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints)
        Append(out, cp);
    return out;
}

std::size_t Length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count)
        Next(text, pos);
    return count;
}

std::size_t OffsetOf(std::string_view text, std::size_t index)
{
    std::size_t pos = 0;
    for (std::size_t i = 0; i < index && pos < text.size(); ++i)
        Next(text, pos);
    return pos;
}

} // namespace Engine::Utf8
