/*
 * Decodes, encodes and steps through UTF-8, both well formed and broken. The functions have to
 * agree on where a code point begins: a stray byte that Decode turns into one replacement is also
 * one step for PreviousStart.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace Utf8 = Engine::Utf8;

TEST(Utf8, DecodesAndEncodesEveryLength)
{
    const std::string text = "aЖ★😀"; // 1, 2, 3 and 4 bytes
    const std::u32string decoded = Utf8::Decode(text);
    EXPECT_EQ(decoded, (std::u32string{U'a', 0x416, 0x2605, 0x1F600}));
    EXPECT_EQ(Utf8::Encode(decoded), text);
    EXPECT_EQ(Utf8::Length(text), 4u);
    // The first two characters take 1 + 2 bytes, so the third starts at byte 3.
    EXPECT_EQ(Utf8::OffsetOf(text, 2), 3u);
    // An index past the end gives the size of the text, here 10.
    EXPECT_EQ(Utf8::OffsetOf(text, 9), text.size());
}

TEST(Utf8, MalformedBytesBecomeOneReplacementEach)
{
    struct Case
    {
        std::string bytes;
        std::u32string expected;
    };
    // Every bad byte gets its own replacement, and decoding goes on at the very next byte, so the
    // z after a sequence cut short is kept.
    const Case cases[] = {
        {"\x80z", {Utf8::REPLACEMENT, U'z'}},                                        // stray continuation
        {"\xC3", {Utf8::REPLACEMENT}},                                               // truncated
        {"\xC0\xAF", {Utf8::REPLACEMENT, Utf8::REPLACEMENT}},                        // overlong '/'
        {"\xED\xA0\x80", {Utf8::REPLACEMENT, Utf8::REPLACEMENT, Utf8::REPLACEMENT}}, // surrogate
        {"\xE2\x98z", {Utf8::REPLACEMENT, Utf8::REPLACEMENT, U'z'}},                 // cut short by an ASCII byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << testing::PrintToString(c.bytes);
}

TEST(Utf8, PreviousStartStepsBackOneCodePoint)
{
    const std::string text = "aЖ★😀";
    std::size_t pos = text.size();
    std::vector<std::size_t> starts;
    while (pos > 0)
        starts.push_back(pos = Utf8::PreviousStart(text, pos));
    // The steps back from byte 10 are 4, 3, 2 and 1 bytes long.
    EXPECT_EQ(starts, (std::vector<std::size_t>{6, 3, 1, 0}));
    // A lone continuation byte is a code point of its own, as decoding reads it.
    EXPECT_EQ(Utf8::PreviousStart("a\x80", 2), 1u);
    // The first three bytes are a complete star, so the fourth is a stray one and must not be
    // taken as part of it.
    EXPECT_EQ(Utf8::PreviousStart("\xE2\x98\x85\x85", 4), 3u);
}
