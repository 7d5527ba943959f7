/*
 * Converts text between UTF-8 and UTF-16 little-endian bytes, one code point at a time. Both
 * directions are strict: malformed input throws instead of being replaced, so the writers receive
 * only valid code points. The UTF-16 side is raw bytes in a std::string and usually contains zero
 * bytes, so its length must come from size().
 */
#include "gamedata/json/Utf16.h"

#include <cstdint>
#include <stdexcept>

namespace Game::Utils::Json
{

namespace
{
// The low byte goes first: 0x20ac is written as ac 20.
void PutUnit(std::string& out, std::uint32_t unit)
{
    out += static_cast<char>(unit & 0xff);
    out += static_cast<char>((unit >> 8) & 0xff);
}

// The lead byte tells the length and each following byte carries six bits: U+20AC becomes e2 82
// ac.
void PutUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
    else
    {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}
} // namespace

std::string Utf8ToUtf16Le(std::string_view utf8)
{
    std::string out;
    // Two bytes out for each byte in is the upper bound, reached by ASCII and by two-byte
    // characters.
    out.reserve(utf8.size() * 2);
    for (std::size_t i = 0; i < utf8.size();)
    {
        // char may be signed, and a negative value would pass the test for ASCII below.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (lead < 0x80)
            cp = lead;
        else if ((lead & 0xe0) == 0xc0)
            extra = 1, cp = lead & 0x1f;
        else if ((lead & 0xf0) == 0xe0)
            extra = 2, cp = lead & 0x0f;
        else if ((lead & 0xf8) == 0xf0)
            extra = 3, cp = lead & 0x07;
        else
            throw std::runtime_error("malformed UTF-8: bad lead byte");
        // The last continuation byte is at i + extra, so this keeps the loop below inside the
        // text.
        if (i + static_cast<std::size_t>(extra) >= utf8.size() && extra > 0)
            throw std::runtime_error("malformed UTF-8: text ends inside a character");
        for (int k = 1; k <= extra; ++k)
        {
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xc0) != 0x80)
                throw std::runtime_error("malformed UTF-8: bad continuation byte");
            cp = (cp << 6) | (cont & 0x3f);
        }
        // The smallest code point for each count of extra bytes. It refuses overlong forms: c0 80
        // decodes to 0, which is below 0x80.
        static constexpr std::uint32_t MIN_BY_LENGTH[] = {0, 0x80, 0x800, 0x10000};
        if (cp < MIN_BY_LENGTH[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            throw std::runtime_error("malformed UTF-8: invalid code point");
        i += static_cast<std::size_t>(extra) + 1;
        if (cp >= 0x10000)
        {
            // Leaves 20 bits, ten for each half: U+1F600 becomes 0xf600 and then the pair d83d
            // de00.
            cp -= 0x10000;
            PutUnit(out, 0xd800 + (cp >> 10));
            PutUnit(out, 0xdc00 + (cp & 0x3ff));
        }
        else
            PutUnit(out, cp);
    }
    return out;
}

std::string Utf16LeToUtf8(std::string_view bytes)
{
    // unitAt reads the bytes at i and i + 1, so an odd length would take it past the end.
    if (bytes.size() % 2 != 0)
        throw std::runtime_error("UTF-16 text of odd length");
    std::string out;
    out.reserve(bytes.size());
    auto unitAt = [&](std::size_t i)
    {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8);
    };
    for (std::size_t i = 0; i < bytes.size(); i += 2)
    {
        std::uint32_t unit = unitAt(i);
        if (unit >= 0xd800 && unit <= 0xdbff)
        {
            // A pair takes the four bytes i to i + 3, which must all exist before the low half is
            // read.
            if (i + 3 >= bytes.size())
                throw std::runtime_error("UTF-16 text ends inside a surrogate pair");
            const std::uint32_t low = unitAt(i + 2);
            if (low < 0xdc00 || low > 0xdfff)
                throw std::runtime_error("unpaired UTF-16 high surrogate");
            // The reverse of the split above: d83d de00 gives 0x10000 + 0xf400 + 0x200 = 0x1f600.
            unit = 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
            // Steps over the low half; the loop's own step covers the high half.
            i += 2;
        }
        else if (unit >= 0xdc00 && unit <= 0xdfff)
            throw std::runtime_error("unpaired UTF-16 low surrogate");
        PutUtf8(out, unit);
    }
    return out;
}

} // namespace Game::Utils::Json
