/*
 * Lays out text in a real font and checks line breaks, alignment, spacing, best fit, carets and
 * the glyph mesh. A TextLayout is made from text and settings; it can be measured, or built into a
 * rectangle, which gives lines and carets and fills a mesh if one is passed. Most expected widths
 * are measured with the same class, so the tests state relations between sizes and not fixed
 * numbers for one font. y grows upwards, so the first line has the highest baseline.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
class TextLayoutTest : public testing::Test
{
protected:
    // Keeps the font set alive for the test, since the settings get only the raw pointer.
    std::shared_ptr<FontSet> m_Fonts = FontRegistry::Shared().GetFontSet("Lato");

    TextSettings Settings(int size = 20) const
    {
        TextSettings s;
        s.fonts = m_Fonts.get();
        s.fontSize = size;
        return s;
    }
    float Width(std::string_view text, int size = 20) const
    {
        return TextLayout(text, Settings(size)).PreferredWidth();
    }
    // The metrics are fractions of the font size. The descender counts as negative, so the height
    // of one line is Ascender minus Descender.
    float Ascender(int size) const { return m_Fonts->Main().Metrics().ascender * static_cast<float>(size); }
    float Descender(int size) const { return m_Fonts->Main().Metrics().descender * static_cast<float>(size); }

    /// The characters of each line, trailing spaces cut.
    static std::vector<std::string> LineTexts(const TextLayout& layout, const TextLayoutResult& result)
    {
        std::vector<std::string> lines;
        for (const TextLine& line : result.lines)
        {
            std::string s;
            for (int i = line.start; i < line.end; ++i)
                Utf8::Append(s, layout.Chars()[i].codePoint);
            // For an empty line or one of spaces only, find_last_not_of returns npos, and npos + 1
            // wraps to 0. The result is then an empty string, as the blank line in the wrapping
            // test expects.
            lines.push_back(s.substr(0, s.find_last_not_of(' ') + 1));
        }
        return lines;
    }
    std::vector<std::string> Wrap(std::string_view text, float width, TextSettings settings) const
    {
        TextLayout layout(text, settings);
        // The height is ample, so only the width shapes the lines.
        return LineTexts(layout, layout.Build({0, 0, width, 1000}, nullptr));
    }
};
using Lines = std::vector<std::string>;
} // namespace

TEST_F(TextLayoutTest, WrapsAtWordBoundariesAndInsideWordsTooLongForALine)
{
    const TextSettings s = Settings();
    const float twoWords = Width("alpha beta");
    // A line exactly as wide as the rectangle still fits; one unit less, as in the next check,
    // sends the second word down.
    EXPECT_EQ(Wrap("alpha beta gamma", twoWords, s), (Lines{"alpha beta", "gamma"}));
    EXPECT_EQ(Wrap("alpha beta gamma", twoWords - 1.0f, s), (Lines{"alpha", "beta", "gamma"}));
    EXPECT_EQ(Wrap("alpha  beta", Width("alpha") + 1.0f, s), (Lines{"alpha", "beta"})) << "spaces hang";
    EXPECT_EQ(Wrap("one\n\ntwo", 1000.0f, s), (Lines{"one", "", "two"}));
    // There is room for one more letter after the hyphen, but the break goes to the hyphen and
    // leaves the word after it whole.
    EXPECT_EQ(Wrap("re-roll", Width("re-r"), s), (Lines{"re-", "roll"}));
    EXPECT_EQ(Wrap("and/or", Width("and/o"), s), (Lines{"and/", "or"}));
    // Unlike the slash between words above, a slash between digits is no place to break.
    EXPECT_EQ(Wrap("Win (0/30)", Width("Win (0/3"), s), (Lines{"Win", "(0/30)"})) << "a count stays whole";

    const Lines broken = Wrap("abcdefghijklmnop", Width("abcde"), s);
    ASSERT_GT(broken.size(), 2u);
    std::string joined;
    for (const std::string& piece : broken)
    {
        // The small margin absorbs rounding in the sums of glyph widths.
        EXPECT_LE(Width(piece), Width("abcde") + 0.01f) << piece;
        joined += piece;
    }
    // Breaking inside a word must neither lose nor repeat a letter.
    EXPECT_EQ(joined, "abcdefghijklmnop");

    TextSettings overflow = s;
    overflow.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(Wrap("alpha beta gamma", 10.0f, overflow), (Lines{"alpha beta gamma"}));
}

TEST_F(TextLayoutTest, WrapsCyrillicAndMarkupByWhatIsShown)
{
    // Tags take no room: the coloured text wraps exactly like the plain one.
    const float width = Width("Привет мир");
    // Cyrillic letters take two bytes each in UTF-8, so measuring or breaking by bytes would fail
    // here.
    EXPECT_EQ(Wrap("Привет мир снова", width, Settings()), (Lines{"Привет мир", "снова"}));
    EXPECT_EQ(Wrap("<color=#FF8400>Привет</color> мир снова", width, Settings()), (Lines{"Привет мир", "снова"}));
}

TEST_F(TextLayoutTest, KerningPullsPairsTogetherWithinOneFace)
{
    // In a font without kerning the comparison of the pair with its single letters would mean
    // nothing.
    ASSERT_TRUE(m_Fonts->Main().HasKerning());
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1.0f);
    // No kerning across faces: the fallback star keeps its own advance.
    EXPECT_FLOAT_EQ(Width("A★"), Width("A") + Width("★"));
}

TEST_F(TextLayoutTest, LineWidthLeavesOutTrailingSpaces)
{
    TextLayout layout("word   ", Settings());
    EXPECT_FLOAT_EQ(layout.PreferredWidth(), Width("word"));
}

TEST_F(TextLayoutTest, AlignsInNinePositions)
{
    const TextRect rect{10, 20, 300, 200};
    const float width = Width("Hi");
    const float height = Ascender(20) - Descender(20);
    struct Case
    {
        TextAnchor anchor;
        float left, top;
    };
    const float centreX = rect.x + (rect.width - width) / 2, rightX = rect.x + rect.width - width;
    // These are the heights of the text's upper edge. For the middle, half of the free space lies
    // below the text: with a height of 24 in 200 that is 88, so the edge is at 88 + 24 = 112, the
    // same as (200 + 24) / 2, above rect.y.
    const float upper = rect.y + rect.height, middle = rect.y + (rect.height + height) / 2, lower = rect.y + height;
    const Case cases[] = {
        {TextAnchor::UpperLeft, rect.x, upper},      {TextAnchor::UpperCenter, centreX, upper},
        {TextAnchor::UpperRight, rightX, upper},     {TextAnchor::MiddleLeft, rect.x, middle},
        {TextAnchor::MiddleCenter, centreX, middle}, {TextAnchor::MiddleRight, rightX, middle},
        {TextAnchor::LowerLeft, rect.x, lower},      {TextAnchor::LowerCenter, centreX, lower},
        {TextAnchor::LowerRight, rightX, lower},
    };
    for (const Case& c : cases)
    {
        TextSettings s = Settings();
        s.alignment = c.anchor;
        const auto result = TextLayout("Hi", s).Build(rect, nullptr);
        ASSERT_EQ(result.lines.size(), 1u);
        // Positions snap to whole pixels.
        EXPECT_NEAR(result.lines[0].x, c.left, 0.5f) << static_cast<int>(c.anchor);
        // The baseline lies one ascender below the upper edge of the line.
        EXPECT_NEAR(result.lines[0].baseline + Ascender(20), c.top, 0.5f) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheStepBetweenBaselines)
{
    TextSettings s = Settings();
    const float step = m_Fonts->Main().Metrics().lineHeight * 20.0f;
    for (float spacing : {1.0f, 1.5f, 0.8f})
    {
        s.lineSpacing = spacing;
        TextLayout layout("a\nb\nc", s);
        const auto result = layout.Build({0, 0, 500, 500}, nullptr);
        ASSERT_EQ(result.lines.size(), 3u);
        // Three lines have two steps between them. Snapping can move each baseline by up to half a
        // pixel, hence the margin of 1.
        EXPECT_NEAR(result.lines[0].baseline - result.lines[2].baseline, 2.0f * step * spacing, 1.0f);
        // The spacing scales only the steps, not the ascender above the first baseline or the
        // descender below the last one.
        EXPECT_NEAR(result.height, Ascender(20) - Descender(20) + 2.0f * step * spacing, 0.01f);
        EXPECT_FLOAT_EQ(layout.PreferredHeight(500), result.height);
    }
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits)
{
    const std::string text = "A longer sentence that has to shrink to fit into its small box";
    const TextRect rect{0, 0, 200, 60};
    TextSettings s = Settings();
    s.bestFit = true;
    s.minSize = 8;
    s.maxSize = 40;
    const int size = TextLayout(text, s).Build(rect, nullptr).fontSize;
    // The size must lie strictly between the limits, or a limit and not the rectangle would have
    // decided it.
    ASSERT_GT(size, 8);
    ASSERT_LT(size, 40);
    EXPECT_LE(TextLayout(text, Settings(size)).PreferredHeight(rect.width), rect.height);
    // The found size fits and the next one does not, which together prove it is the largest.
    EXPECT_GT(TextLayout(text, Settings(size + 1)).PreferredHeight(rect.width), rect.height);

    EXPECT_EQ(TextLayout("Hi", s).Build(rect, nullptr).fontSize, 40) << "grows to the maximum";
    // At the minimum the text is still too big for this box, and the size stays at 8 all the same.
    EXPECT_EQ(TextLayout(text + text + text, s).Build({0, 0, 50, 10}, nullptr).fontSize, 8) << "never below min";

    // Two lines fit the height at a larger size only by splitting the word: the size that keeps it whole wins.
    const std::string word = "Wanderer";
    // The word fits this width at a size of about 0.77 * 20, roughly 15, while the height of 200
    // would allow a far larger one.
    const TextRect narrow{0, 0, Width(word, 20) * 0.77f, 200};
    const int whole = TextLayout(word, s).Build(narrow, nullptr).fontSize;
    EXPECT_LE(Width(word, whole), narrow.width);
    EXPECT_GT(Width(word, whole + 1), narrow.width);

    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    // Without wrapping, the width of the single line is what limits the size.
    const int oneLine = TextLayout("Wide unwrapped", s).Build(rect, nullptr).fontSize;
    EXPECT_LE(TextLayout("Wide unwrapped", Settings(oneLine)).PreferredWidth(), rect.width);
    EXPECT_GT(TextLayout("Wide unwrapped", Settings(oneLine + 1)).PreferredWidth(), rect.width);
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheRectangleButKeepsTheFirst)
{
    TextSettings s = Settings();
    const float twoLines = TextLayout("a\nb", s).PreferredHeight(100);
    // The rectangle is exactly two lines high: the second line still counts as fitting and the
    // third is dropped.
    EXPECT_EQ(TextLayout("a\nb\nc", s).Build({0, 0, 100, twoLines}, nullptr).visibleLines, 2);
    // Not even one line fits into a height of 5, yet the first stays visible.
    EXPECT_EQ(TextLayout("a\nb\nc", s).Build({0, 0, 100, 5}, nullptr).visibleLines, 1);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(TextLayout("a\nb\nc", s).Build({0, 0, 100, 5}, nullptr).visibleLines, 3);
}

TEST_F(TextLayoutTest, EmptyTextHasNoSizeButACaret)
{
    TextLayout layout("", Settings());
    EXPECT_EQ(layout.PreferredWidth(), 0.0f);
    EXPECT_EQ(layout.PreferredHeight(100), 0.0f);
    const auto result = layout.Build({0, 0, 100, 40}, nullptr);
    // There is one caret more than there are characters, so empty text still has one, on the
    // baseline of a first line.
    ASSERT_EQ(result.carets.size(), 1u);
    EXPECT_NEAR(result.carets[0].y, 40 - Ascender(20), 0.5f);
}

TEST_F(TextLayoutTest, APointFindsTheNearestCaretOnTheNearestLine)
{
    TextLayout layout("ab cd\nef", Settings());
    const auto r = layout.Build({0, 0, 500, 100}, nullptr);
    ASSERT_EQ(r.lines.size(), 2u);
    // A point a little above the baseline is clearly within its line.
    const float line0 = r.lines[0].baseline + 5, line1 = r.lines[1].baseline + 5;
    // Carets 6 and 8 stand before the e and after the f, so a point near their middle is closest
    // to caret 7 between the letters.
    const float betweenEF = (r.carets[6].x + r.carets[8].x) / 2 + 0.5f;
    struct Case
    {
        glm::vec2 at;
        std::size_t index;
    };
    // Far right on the first line gives 5, the place before the line break, and not 6, which
    // starts the next line. Points above or below the text go to the first or last line.
    const Case cases[] = {
        {{-50, line0}, 0}, {{1000, line0}, 5}, {{betweenEF, line1}, 7}, {{1000, -500}, 8}, {{0, 900}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.CaretIndexAt(c.at), c.index) << c.at.x << ", " << c.at.y;

    // A wrapped line ends before its trailing space: the gap after it is the next line's start.
    TextLayout wrapped("alpha beta", Settings());
    const auto w = wrapped.Build({0, 0, Width("alpha") + 1, 100}, nullptr);
    ASSERT_EQ(w.lines.size(), 2u);
    // Caret 5 stands right after the first word, and caret 6, after the space, belongs to the
    // second line.
    EXPECT_EQ(w.CaretIndexAt({1000, w.lines[0].baseline + 5}), 5u);
    EXPECT_EQ(w.CaretIndexAt({-1000, w.lines[1].baseline + 5}), 6u);
}

TEST_F(TextLayoutTest, MeshHasAQuadPerVisibleGlyphWithMarkupColours)
{
    TextSettings s = Settings();
    s.color = {1, 1, 1, 0.5f};
    GraphicMesh mesh;
    TextLayout("A <color=#00FF00>B</color>★", s).Build({0, 0, 300, 100}, &mesh);
    // Three glyphs with four corners each make 12 vertices, and two triangles each make 18
    // indices.
    ASSERT_EQ(mesh.vertices.size(), 12u) << "the space draws nothing";
    EXPECT_EQ(mesh.indices.size(), 18u);
    // The star comes from another face but shares the atlas page, so a single texture serves the
    // whole mesh.
    EXPECT_EQ(mesh.state.texture, GlyphAtlas::Shared().GetTexture().get());
    EXPECT_TRUE(mesh.state.alphaFromRed);
    // An alpha of 0.5 is 127.5 out of 255 and rounds up to 128.
    EXPECT_EQ(mesh.vertices[0].color, glm::u8vec4(255, 255, 255, 128));
    // Vertex 4 opens the second quad, the B. Its opaque markup colour is multiplied by the text's
    // alpha of 0.5.
    EXPECT_EQ(mesh.vertices[4].color, glm::u8vec4(0, 255, 0, 128)) << "markup colour, faded with the text";
    for (const Vertex2D& v : mesh.vertices)
    {
        EXPECT_GE(v.uv.x, 0.0f);
        EXPECT_LE(v.uv.y, 1.0f);
    }

    s.outline = true;
    s.outlineColor = {0, 0, 0, 1};
    GraphicMesh outlined;
    TextLayout("A B★", s).Build({0, 0, 300, 100}, &outlined);
    // With the outline each of the three glyphs takes five quads and not one, 60 vertices in all.
    // The fill comes last so that it covers the outline.
    ASSERT_EQ(outlined.vertices.size(), 5u * 12u);
    EXPECT_EQ(outlined.vertices[0].color, glm::u8vec4(0, 0, 0, 128)) << "outline drawn first";
    EXPECT_EQ(outlined.vertices.back().color, glm::u8vec4(255, 255, 255, 128));
}

TEST_F(TextLayoutTest, ScaledCanvasRastersSharperGlyphsOfTheSameLayout)
{
    TextSettings s = Settings();
    GraphicMesh plain, scaled;
    const auto a = TextLayout("Hello", s).Build({0, 0, 300, 100}, &plain);
    s.pixelsPerUnit = 2.0f;
    const auto b = TextLayout("Hello", s).Build({0, 0, 300, 100}, &scaled);
    EXPECT_FLOAT_EQ(a.width, b.width) << "layout does not depend on the scale";
    ASSERT_EQ(plain.vertices.size(), scaled.vertices.size());
    // Quad 0 ('H'): about the same size in local units, twice the texels.
    const auto texels = [](const GraphicMesh& m) { return (m.vertices[2].uv.x - m.vertices[0].uv.x) * 2048.0f; };
    const auto units = [](const GraphicMesh& m) { return m.vertices[2].position.x - m.vertices[0].position.x; };
    EXPECT_NEAR(units(plain), units(scaled), 1.0f);
    // Glyph bitmaps have whole texel sizes, so doubling is exact only to within a texel or two.
    EXPECT_NEAR(texels(scaled), 2.0f * texels(plain), 2.0f);
    EXPECT_EQ(TextLayout::RasterSize(13.4f), 13);
    // Nearby large sizes share one set of glyph bitmaps, which saves room in the atlas.
    EXPECT_EQ(TextLayout::RasterSize(61.0f), 60) << "large sizes are bucketed";
}

TEST_F(TextLayoutTest, AFullAtlasIsClearedAndTheTextSetAgainWithCurrentGlyphs)
{
    // The atlas is declared before the font and the set because the font is given its address;
    // they are destroyed in reverse order, so the atlas goes last.
    GlyphAtlas small(64);
    auto font = Font::Load(FontRegistry::Shared().Locate("Lato", false).string(), &small);
    ASSERT_TRUE(font);
    FontSet set("Lato", {font}, {});
    TextSettings s = Settings(18);
    s.fonts = &set;
    TextLayout("abcdefghij", s).Build({0, 0, 500, 100}, nullptr); // carets only: nothing rasterised
    EXPECT_EQ(small.Generation(), 0);
    GraphicMesh first;
    TextLayout("abcdefghij", s).Build({0, 0, 500, 100}, &first);
    GraphicMesh mesh;
    // These ten letters don't fit beside the first ten, so the page is cleared. A quad placed
    // before that would point at a spot that has since been wiped or reused, which is why the text
    // has to be set again from its start.
    TextLayout("KLMNOPQRST", s).Build({0, 0, 500, 100}, &mesh);
    ASSERT_GE(small.Generation(), 1);
    // All ten glyphs have their quads, so none was lost to the clearing.
    ASSERT_EQ(mesh.vertices.size(), 40u);
    // Every quad shows ink of the page as it is now.
    const auto& pixels = small.GetTexture()->Pixels();
    for (std::size_t q = 0; q < mesh.vertices.size(); q += 4)
    {
        // Vertices 0 and 2 of a quad are opposite corners, the lower left and the upper right.
        const glm::vec2 lo = mesh.vertices[q].uv, hi = mesh.vertices[q + 2].uv;
        int ink = 0;
        // Rows are stored from the top, so the higher v gives the first row and the lower v the
        // end.
        for (int y = static_cast<int>((1.0f - hi.y) * 64); y < static_cast<int>((1.0f - lo.y) * 64); ++y)
            for (int x = static_cast<int>(lo.x * 64); x < static_cast<int>(hi.x * 64); ++x)
                ink += pixels[static_cast<std::size_t>(y) * 64 + x];
        EXPECT_GT(ink, 0) << "quad " << q / 4;
    }
}
