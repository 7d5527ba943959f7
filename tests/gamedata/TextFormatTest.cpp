/*
 * Checks how FormatText fills numbered places, applies number and plural formats, and leaves a
 * place it cannot fill as written.
 */
#include "gamedata/localization/TextFormat.h"

#include "GameDataFixture.h"

namespace GameDataTest
{
namespace
{
using Game::FormatText;

TEST(TextFormatTest, PlacesFormatsAndSurvivesBadPlaces)
{
    EXPECT_EQ(FormatText("{0} of {1}", {"Keeper", 3}), "Keeper of 3");
    EXPECT_EQ(FormatText("{1}{0}", {"a", "b"}), "ba");
    // D2 pads to at least two digits and does not cut 123; the minus sign below is not counted as
    // a digit.
    EXPECT_EQ(FormatText("{0:D2}:{1:D2}", {5, 123}), "05:123");
    EXPECT_EQ(FormatText("{0:D2}", {-5}), "-05");
    EXPECT_EQ(FormatText("{0:n0}", {1234567}), "1,234,567");
    // A half rounds away from zero: -1234.5 becomes -1,235.
    EXPECT_EQ(FormatText("{0:n0}", {-1234.5}), "-1,235");
    EXPECT_EQ(FormatText("{0:N2}", {1234.5}), "1,234.50");
    EXPECT_EQ(FormatText("{0:F1}", {2.26}), "2.3");
    EXPECT_EQ(FormatText("{0}", {0.5}), "0.5");
    // Doubled braces stand for one literal brace and are not taken as a place.
    EXPECT_EQ(FormatText("{{0}} {0}", {7}), "{0} 7");
    // The word follows the count: singular for one, plural for none and for many.
    for (const auto& [count, text] :
         {std::pair{1, "Invoca 1 monstruo"}, {0, "Invoca 0 monstruos"}, {5, "Invoca 5 monstruos"}})
        EXPECT_EQ(FormatText("Invoca {0} {0:P:monstruo|monstruos}", {count}), text) << count;
    // The singular may be empty; the space before it stays.
    EXPECT_EQ(FormatText("{0} {0:P:|vezes}", {1}), "1 ");

    LogCapture log;
    EXPECT_EQ(FormatText("{0} and {1}", {"one"}), "one and {1}");
    EXPECT_EQ(FormatText("{x} {0:D2}", {"text"}), "{x} {0:D2}");
    EXPECT_EQ(FormatText("open {0", {1}), "open {0");
    // The plural format needs both forms, and a number to choose between them.
    EXPECT_EQ(FormatText("{0:P:rune}", {2}), "{0:P:rune}");
    EXPECT_EQ(FormatText("{0:P:rune|runes}", {"two"}), "{0:P:rune|runes}");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "{1}"));
}

} // namespace
} // namespace GameDataTest
