/*
 * Exercises the editing model behind a text field: a UTF-8 value, a caret and a selection. Edits
 * and moves work in whole code points while Caret counts bytes, so the samples mix characters of
 * one to four bytes to expose any confusion of the two. The bool results tell whether a call had
 * an effect.
 */
#include "engine/ui/TextEditBuffer.h"

#include <gtest/gtest.h>

using Engine::TextEditBuffer;

TEST(TextEditBuffer, BackspaceAndDeleteRemoveWholeCodePoints)
{
    TextEditBuffer buffer;
    // These characters take 1, 2, 3 and 4 bytes. SetValue leaves the caret at the end, so
    // Backspace can start at once.
    buffer.SetValue("aЖ★😀");
    std::vector<std::string> seen;
    while (buffer.Backspace())
        seen.push_back(buffer.Value());
    EXPECT_EQ(seen, (std::vector<std::string>{"aЖ★", "aЖ", "a", ""}));
    EXPECT_FALSE(buffer.Backspace()) << "nothing before the caret";

    buffer.SetValue("ñö");
    buffer.MoveHome();
    ASSERT_TRUE(buffer.Delete());
    EXPECT_EQ(buffer.Value(), "ö");
    buffer.MoveRight();
    EXPECT_EQ(buffer.Caret(), 2u) << "past the two bytes of ö";
    EXPECT_FALSE(buffer.Delete());
}

TEST(TextEditBuffer, TypingGoesInAtTheCaretAndReplacesTheSelection)
{
    TextEditBuffer buffer;
    buffer.SetValue("Привет");
    buffer.MoveLeft();
    buffer.MoveLeft();
    // CaretIndex counts code points, 6 - 2 = 4, whereas the byte offset here would be 8.
    EXPECT_EQ(buffer.CaretIndex(), 4u);
    EXPECT_TRUE(buffer.Insert("ЁЁ"));
    EXPECT_EQ(buffer.Value(), "ПривЁЁет");
    EXPECT_EQ(buffer.CaretIndex(), 6u);

    buffer.SelectAll();
    EXPECT_TRUE(buffer.HasSelection());
    EXPECT_TRUE(buffer.Insert("ok"));
    EXPECT_EQ(buffer.Value(), "ok");
    buffer.SelectAll();
    EXPECT_TRUE(buffer.Backspace()) << "removes the selection";
    EXPECT_EQ(buffer.Value(), "");

    EXPECT_FALSE(buffer.Insert("\n\t\x7F")) << "control characters are not typed";
    // \xC3 opens a two-byte sequence that z cannot complete, so that byte alone is replaced and z
    // survives.
    EXPECT_TRUE(buffer.Insert("a\xC3z"));
    EXPECT_EQ(buffer.Value(), "a\xEF\xBF\xBDz") << "broken input becomes a replacement character";
}

TEST(TextEditBuffer, CharacterLimitCountsCodePoints)
{
    TextEditBuffer buffer;
    buffer.SetCharacterLimit(3);
    EXPECT_TRUE(buffer.Insert("ÁÉÍÓÚ"));
    // Three letters are kept although they take six bytes; the excess is cut off rather than the
    // whole insert refused.
    EXPECT_EQ(buffer.Value(), "ÁÉÍ");
    EXPECT_FALSE(buffer.Insert("x"));
    buffer.SelectAll();
    // The selection is removed before the room is counted, so three of the four characters fit.
    EXPECT_TRUE(buffer.Insert("xyzw")) << "the selection makes room";
    EXPECT_EQ(buffer.Value(), "xyz");
    buffer.SetValue("★★★★");
    EXPECT_EQ(buffer.Value(), "★★★");
    // Lowering the limit trims the existing value, and the caret must come back from byte 9 to the
    // new end at 6.
    buffer.SetCharacterLimit(2);
    EXPECT_EQ(buffer.Value(), "★★");
    EXPECT_EQ(buffer.Caret(), buffer.Value().size());
}

TEST(TextEditBuffer, MovesCollapseASelectionToItsSide)
{
    TextEditBuffer buffer;
    buffer.SetValue("abc");
    buffer.SelectAll();
    EXPECT_TRUE(buffer.MoveLeft()) << "the selection collapses";
    EXPECT_EQ(buffer.Caret(), 0u);
    EXPECT_FALSE(buffer.HasSelection());
    EXPECT_FALSE(buffer.MoveLeft()) << "already at the start";
    EXPECT_FALSE(buffer.MoveHome());
    // Passing true extends the selection from where the caret stood, here from 0 to 2.
    buffer.MoveRight(true);
    buffer.MoveRight(true);
    EXPECT_EQ(buffer.SelectionStart(), 0u);
    EXPECT_EQ(buffer.SelectionEnd(), 2u);
    // Collapsing lands on the selection's right end, 2, and does not go one further to 3.
    buffer.MoveRight();
    EXPECT_EQ(buffer.Caret(), 2u);
}

TEST(TextEditBuffer, PasswordMaskHasOneCharacterPerCodePoint)
{
    // Eight bytes but five code points, so five mask characters.
    EXPECT_EQ(TextEditBuffer::Mask("pÄss★", "*"), "*****");
    EXPECT_EQ(TextEditBuffer::Mask("ab", "●"), "●●");
    EXPECT_EQ(TextEditBuffer::Mask("", "*"), "");
}
