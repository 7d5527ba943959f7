/*
 * Follows the way from a family name to a glyph in a texture: the registry finds and caches fonts,
 * a font set chooses a face for each character, and the atlas packs glyph bitmaps into one page.
 * The registry and font set tests need the real font files. The atlas tests use small pages of
 * their own, so that it can be worked out by hand when they are full and where a pixel lands.
 */
#include "engine/text/Font.h"

#include "engine/render/Texture.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/FontSet.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(FontRegistry, FindsTheGameFamiliesByName)
{
    for (const char* family : {"Lato", "Comfortaa", "DejaVu Sans"})
        for (bool bold : {false, true})
        {
            auto font = FontRegistry::Shared().Find(family, bold);
            ASSERT_TRUE(font) << family;
            EXPECT_EQ(font->FamilyName(), family);
            EXPECT_EQ(font->IsBold(), bold) << family;
        }
    // This compares the returned pointers, so equal names are not enough: both calls must give the
    // same object.
    EXPECT_EQ(FontRegistry::Shared().Find("Lato"), FontRegistry::Shared().Find("Lato")) << "loaded once";
}

TEST(FontRegistry, UnknownFamilyFallsBackToTheDefault)
{
    FontRegistry registry;
    // Locate reports an unknown family with an empty path; falling back to the default is left to
    // GetFontSet.
    EXPECT_TRUE(registry.Locate("No Such Family", false).empty());
    auto set = registry.GetFontSet("No Such Family");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Main().FamilyName(), "Lato");
}

TEST(FontSet, LatinCyrillicAndAccentsComeFromTheMainFace)
{
    auto set = FontRegistry::Shared().GetFontSet("Lato");
    for (const char* text : {"The quick brown fox", "Съешь же ещё этих мягких булок, ЁЖ", "Ação, coração, pão, É",
                             "¿Dónde está el niño? ¡Sí, señor! Ü"})
        for (char32_t c : Utf8::Decode(text))
        {
            const auto resolved = set->Resolve(c, false);
            // Glyph index 0 is the missing-glyph box of a font, so any other value means the
            // character was really found.
            EXPECT_NE(resolved.glyph, 0u) << text << " U+" << std::hex << static_cast<unsigned>(c);
            EXPECT_EQ(resolved.font, &set->Main()) << text << " U+" << std::hex << static_cast<unsigned>(c);
        }
}

TEST(FontSet, SymbolsMissingFromTheMainFaceComeFromTheFallback)
{
    auto set = FontRegistry::Shared().GetFontSet("Comfortaa");
    for (char32_t c : {U'★', U'▶'})
    {
        // If the main face had the symbol, the checks below would say nothing about the fallback.
        ASSERT_FALSE(set->Main().HasGlyph(c));
        const auto resolved = set->Resolve(c, false);
        ASSERT_NE(resolved.glyph, 0u);
        EXPECT_EQ(resolved.font->FamilyName(), "DejaVu Sans");
        // The wish for bold has to carry over to the fallback face too.
        EXPECT_TRUE(set->Resolve(c, true).font->IsBold());
    }
    EXPECT_TRUE(set->Resolve(U'a', true).font->IsBold());
    EXPECT_EQ(set->Resolve(U'a', true).font->FamilyName(), "Comfortaa");
    // Nothing has it: the main face's missing-glyph box.
    EXPECT_EQ(set->Resolve(0x10FFFD, false).font, &set->Main());
}

TEST(GlyphAtlas, PacksUntilFullThenClearsToANewGeneration)
{
    GlyphAtlas atlas(32);
    int cleared = 0;
    atlas.OnCleared.Add(nullptr, [&] { ++cleared; });
    const std::vector<std::uint8_t> ink(10 * 10, 200);
    int placed = 0;
    while (auto uv = atlas.Insert(10, 10, ink.data(), 10))
    {
        EXPECT_LT(uv->x, uv->z);
        EXPECT_LT(uv->y, uv->w) << "v grows upwards";
        ++placed;
    }
    // Two cells take 22 of 32 texels and a third would need 33, so there are two per row and two
    // rows.
    EXPECT_EQ(placed, 4); // 11 x 11 cells with padding in 32 x 32
    atlas.Clear();
    EXPECT_EQ(atlas.Generation(), 1);
    // Exactly one notice, from the Clear above: the Insert that found no room did not clear the
    // page by itself.
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(atlas.Insert(10, 10, ink.data(), 10));
    EXPECT_FALSE(atlas.Insert(40, 4, ink.data(), 40)) << "wider than the page";
}

TEST(GlyphAtlas, BitmapTopRowLandsAtTheTopOfItsUvRectangle)
{
    GlyphAtlas atlas(16);
    // Two rows: the top one inked, the bottom one empty.
    const std::uint8_t bitmap[] = {255, 255, 0, 0};
    const auto uv = atlas.Insert(2, 2, bitmap, 2);
    ASSERT_TRUE(uv);
    const auto& pixels = atlas.GetTexture()->Pixels();
    const auto at = [&](float u, float v)
    {
        // v grows upwards while the rows of the page are stored from the top, hence 1 - v.
        const int x = static_cast<int>(u * 16.0f), row = static_cast<int>((1.0f - v) * 16.0f);
        return pixels[static_cast<std::size_t>(row) * 16 + x];
    };
    // Half a texel moves the sample from the edge to a texel centre. For a rectangle at the very
    // top, its lower edge v = 0.875 would give row 2, just below the bitmap; with the shift it is
    // row 1.
    const float du = 0.5f / 16.0f;
    EXPECT_EQ(at(uv->x + du, uv->w - du), 255) << "upper edge";
    EXPECT_EQ(at(uv->x + du, uv->y + du), 0) << "lower edge";
}
