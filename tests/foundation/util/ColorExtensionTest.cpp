/*
 * Checks the conversions between glm::vec4 colours, with channels from 0 to 1, and two compact
 * forms: hex text and packed numbers. One test reads both forms into channels, the other writes an
 * opaque orange back and sends one text through the full round trip.
 */
#include "foundation/util/ColorExtension.h"

#include <gtest/gtest.h>
#include <stdexcept>

using RUI::ColorExtension;

namespace
{

// One step of an 8-bit channel is about 0.0039, so the tolerance absorbs float rounding but still
// catches a byte that is off by one.
void ExpectColour(const glm::vec4& actual, const glm::vec4& expected, const char* what)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << what << ", channel " << i;
}

TEST(ColorExtension, HexTextsAndPackedNumbersReadAsChannels)
{
    struct Case
    {
        const char* text;
        glm::vec4 colour;
    };
    const Case cases[] = {
        {"#FF000080", {1, 0, 0, 128.0f / 255.0f}},
        {"00FF00", {0, 1, 0, 1}},
        {"0x00FF00", {0, 1, 0, 1}},
        {"FFE800FF", {1, 232.0f / 255.0f, 0, 1}},
        {"c204f8", {194.0f / 255.0f, 4.0f / 255.0f, 248.0f / 255.0f, 1}},
    };
    for (const Case& c : cases)
        ExpectColour(ColorExtension::FromHex(c.text), c.colour, c.text);
    // A wrong digit count or a letter beyond F throws, so no fallback colour is returned.
    for (const char* bad : {"FF00", "", "GG0000", "#12345"})
        EXPECT_THROW(ColorExtension::FromHex(bad), std::invalid_argument) << bad;

    ExpectColour(ColorExtension::FromRGB(0xFF8000u), {1, 128.0f / 255.0f, 0, 1}, "rgb");
    ExpectColour(ColorExtension::FromRGBA(0x11223344u), {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f},
                 "rgba");
}

TEST(ColorExtension, ChannelsWriteBackAsHexAndAsANumberWithoutAlpha)
{
    const glm::vec4 orange(1.0f, 128.0f / 255.0f, 0.0f, 1.0f);
    // ToInt leaves alpha out, while ToHex adds it as the last two digits.
    EXPECT_EQ(ColorExtension::ToInt(orange), 0xFF8000u);
    EXPECT_EQ(ColorExtension::ToHex(orange), "FF8000FF");
    EXPECT_EQ(ColorExtension::ToHex(ColorExtension::FromHex("#1a2B3c40")), "1A2B3C40");
}

} // namespace
