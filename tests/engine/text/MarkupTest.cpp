/*
 * Parses strings with colour and bold tags and checks the flat list of characters that comes out,
 * each with its own style. The tests first compare the bare characters, gathered by Plain, and
 * then look at single entries by index. A tag that can't be used has to stay in the text as
 * ordinary characters.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using Engine::ParseMarkup;
using Engine::StyledChar;

namespace
{
std::u32string Plain(const std::vector<StyledChar>& chars)
{
    std::u32string out;
    for (const StyledChar& c : chars)
        out.push_back(c.codePoint);
    return out;
}
} // namespace

TEST(Markup, ColorsNestAndCloseInnermostFirst)
{
    const auto chars = ParseMarkup("a<color=red>b<color=#00FF0080>c</color>d</color>e", true);
    // An ASSERT, because the indices used below are valid only if all five characters came out.
    ASSERT_EQ(Plain(chars), U"abcde");
    EXPECT_FALSE(chars[0].colored);
    EXPECT_TRUE(chars[1].colored);
    EXPECT_EQ(chars[1].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(chars[2].color, glm::vec4(0, 1, 0, 128.0f / 255.0f));
    // Closing the inner colour brings back the outer red, so the open colours have to be kept as a
    // stack.
    EXPECT_EQ(chars[3].color, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(chars[4].colored);
}

TEST(Markup, ColorForms)
{
    struct Case
    {
        const char* value;
        glm::vec4 expected;
    };
    // Eight digits carry the alpha last, and shorter forms are opaque. The channels are written as
    // n / 255.0f because the comparison is exact.
    const Case cases[] = {
        {"#4C90FF", {0x4C / 255.0f, 0x90 / 255.0f, 1, 1}},
        {"#ff840080", {1, 0x84 / 255.0f, 0, 0x80 / 255.0f}},
        {"#F00", {1, 0, 0, 1}},
        {"orange", {1, 0xA5 / 255.0f, 0, 1}},
        {"Yellow", {1, 1, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::ParseMarkupColor(c.value), c.expected) << c.value;
    // Five digits, digits that are not hexadecimal, an unknown name and an empty value all give no
    // colour.
    for (const char* bad : {"#12345", "#GG0000", "blurple", ""})
        EXPECT_FALSE(Engine::ParseMarkupColor(bad)) << bad;
}

TEST(Markup, BoldTagsCount)
{
    const auto chars = ParseMarkup("<b>a<b>b</b>c</b>d", true);
    ASSERT_EQ(Plain(chars), U"abcd");
    // The depth is 1 at a, 2 at b and 1 again at c; a plain on/off flag would lose the bold at c.
    EXPECT_TRUE(chars[0].bold && chars[1].bold && chars[2].bold);
    EXPECT_FALSE(chars[3].bold);
}

TEST(Markup, BrokenOrUnknownTagsStayAsWritten)
{
    const char* literal[] = {
        "a < b > c", "</color>x", "<color=nope>x", "<color=#12>x", "<i>x</i>", "</b>", "<color=red", "1 <3",
    };
    // Comparing with the decoded source shows that not one character of a rejected tag is
    // swallowed.
    for (const char* text : literal)
        EXPECT_EQ(Plain(ParseMarkup(text, true)), Engine::Utf8::Decode(text)) << text;
    // An unclosed colour runs to the end.
    const auto open = ParseMarkup("<color=red>ab", true);
    ASSERT_EQ(Plain(open), U"ab");
    EXPECT_TRUE(open[1].colored);
}

TEST(Markup, OffShowsEveryTagLiterally)
{
    const std::string text = "<color=red>hi</color> <b>there</b>";
    const auto chars = ParseMarkup(text, false);
    EXPECT_EQ(Plain(chars), Engine::Utf8::Decode(text));
    for (const StyledChar& c : chars)
        EXPECT_FALSE(c.colored || c.bold);
}
