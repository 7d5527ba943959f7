/*
 * Checks that a Text component measures, wraps and builds its mesh as soon as it is changed, with
 * no frame step in between. Expected sizes come from a separate TextLayout built with the same
 * font and size rather than from fixed numbers, so the tests compare the component with the layout
 * engine it should agree with. This relies on Lato being the font a new Text uses.
 */
#include "engine/ui/Text.h"

#include "engine/core/Node.h"
#include "engine/text/FontRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
class TextTest : public WorldFixture
{
protected:
    Text* MakeText(glm::vec2 size)
    {
        Node* node = Node::Create("Label");
        node->AddComponent<RectTransform>()->SetSizeDelta(size);
        Text* text = node->AddComponent<Text>();
        // Matches the Lato(20) settings used for the expected sizes; the two must change together.
        text->SetFontSize(20);
        return text;
    }
    static TextSettings Lato(int size)
    {
        // The settings carry a raw pointer to the font set, so the static holder keeps it alive
        // after the function returns.
        static auto fonts = FontRegistry::Shared().GetFontSet("Lato");
        TextSettings s;
        s.fonts = fonts.get();
        s.fontSize = size;
        return s;
    }
};
} // namespace

TEST_F(TextTest, PreferredSizeIsKnownRightAfterSettingTheText)
{
    Text* text = MakeText({200, 30});
    // An empty text has no height, not that of one blank line.
    EXPECT_EQ(text->PreferredHeight(), 0.0f);
    text->SetText("one line");
    const float oneLine = text->PreferredHeight();
    EXPECT_GT(oneLine, 0.0f);
    EXPECT_FLOAT_EQ(text->PreferredWidth(), TextLayout("one line", Lato(20)).PreferredWidth());

    const std::string longer = "a text long enough to wrap onto several lines at two hundred units";
    text->SetText(longer);
    // The height depends on the width available for wrapping, here the rectangle's 200 units.
    EXPECT_FLOAT_EQ(text->PreferredHeight(), TextLayout(longer, Lato(20)).PreferredHeight(200));
    EXPECT_GT(text->PreferredHeight(), 2.0f * oneLine);
    // Axis 1 is the vertical one.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(*text->GetRectTransform(), 1), text->PreferredHeight())
        << "the fitters see it through the layout interface";

    // A new width rewraps at once.
    text->GetRectTransform()->SetSizeDelta({400, 30});
    EXPECT_FLOAT_EQ(text->PreferredHeight(), TextLayout(longer, Lato(20)).PreferredHeight(400));
    text->SetFontSize(30);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), TextLayout(longer, Lato(30)).PreferredHeight(400));
}

TEST_F(TextTest, AFitterSizesTheLabelInTheSameFrame)
{
    Text* text = MakeText({200, 10});
    auto* fitter = text->GetNode().AddComponent<ContentSizeFitter>();
    // The width is left at 200 and the height follows the text, so the text wraps at 200.
    fitter->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    const std::string longer = "a text long enough to wrap onto several lines at two hundred units";
    text->SetText(longer);
    EXPECT_FLOAT_EQ(text->GetRectTransform()->Size().y, TextLayout(longer, Lato(20)).PreferredHeight(200));

    fitter->SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    text->SetText("short");
    const glm::vec2 size = text->GetRectTransform()->Size();
    EXPECT_FLOAT_EQ(size.x, TextLayout("short", Lato(20)).PreferredWidth());
    // 1000 is simply more than "short" needs, so this is the height of a single line.
    EXPECT_FLOAT_EQ(size.y, TextLayout("short", Lato(20)).PreferredHeight(1000));
    // The rectangle is now exactly as wide as the text, where a small rounding difference could
    // push the last part onto a second line.
    EXPECT_EQ(text->Layout().lines.size(), 1u) << "its own preferred width does not wrap it";
}

TEST_F(TextTest, MarkupCanBeTurnedOffForTextsFromStrangers)
{
    Text* text = MakeText({400, 40});
    text->SetText("<color=red>hi</color>");
    // One caret position before each visible letter and one after the last: 2 + 1 = 3.
    EXPECT_EQ(text->Layout().carets.size(), 3u);
    text->SetRichText(false);
    // The tags add 11 and 8 characters to the 2 letters, making 21, plus the final caret position.
    EXPECT_EQ(text->Layout().carets.size(), 22u) << "every character of the tags shows";
    EXPECT_GT(text->PreferredWidth(), TextLayout("hi", Lato(20)).PreferredWidth());
}

TEST_F(TextTest, MeshFollowsTextColourAndRectangle)
{
    Text* text = MakeText({400, 40});
    text->SetText("Hi");
    text->SetColor({1, 0, 0, 1});
    const GraphicMesh& mesh = text->Mesh();
    // Four vertices for each of the two glyphs.
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.vertices[0].color, glm::u8vec4(255, 0, 0, 255));
    // Upper left by default: the rectangle's left edge, pivot in the middle.
    EXPECT_NEAR(text->Layout().lines[0].x, -200.0f, 0.01f);
}
