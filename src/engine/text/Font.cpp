/*
 * Reads one face through FreeType and serves two kinds of data from it: unhinted metrics in ems,
 * and bitmaps rendered for a pixel size and placed in the atlas. GetGlyph looks in its cache first
 * and, for a new entry or one from an earlier atlas generation, sets the face's size and has
 * Rasterise fill it. The FreeType face carries the current size and one glyph slot, so size, load,
 * render and copy must follow in that order.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"
#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace Engine
{
namespace
{
// One FreeType library for the process; faces hold a share so that it outlives them.
std::shared_ptr<FT_LibraryRec_> Library()
{
    // The initialiser runs once, so a failed start is remembered as null and not tried again.
    static std::shared_ptr<FT_LibraryRec_> library = []
    {
        FT_Library raw = nullptr;
        if (FT_Init_FreeType(&raw) != 0)
        {
            Log::Error("FreeType could not start; no text can be drawn");
            return std::shared_ptr<FT_LibraryRec_>();
        }
        return std::shared_ptr<FT_LibraryRec_>(raw, FT_Done_FreeType);
    }();
    return library;
}

constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_TARGET_LIGHT;
} // namespace

struct Font::Face
{
    // The destructor's body runs before the members go, so the face is closed while this share
    // still keeps the library open.
    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face face = nullptr;
    ~Face()
    {
        if (face)
            FT_Done_Face(face);
    }
};

std::shared_ptr<Font> Font::Load(const std::string& path, GlyphAtlas* atlas)
{
    auto library = Library();
    if (!library)
        return nullptr;
    auto face = std::make_unique<Face>();
    face->library = library;
    if (FT_New_Face(library.get(), path.c_str(), 0, &face->face) != 0)
    {
        face->face = nullptr;
        Log::Error("Cannot read the font file {}", path);
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face->face))
    {
        Log::Error("The font file {} holds no outlines", path);
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->m_Path = path;
    font->m_Family = face->face->family_name ? face->face->family_name : "";
    font->m_Bold = (face->face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    font->m_Face = std::move(face);
    font->m_Atlas = atlas ? atlas : &GlyphAtlas::Shared();
    const FT_Face f = font->m_Face->face;
    // The em size is a divisor, so zero becomes 1000. At 1000 units an ascender of 950 is stored
    // as 0.95, which is 19 px at size 20.
    font->m_UnitsPerEm = static_cast<float>(f->units_per_EM > 0 ? f->units_per_EM : 1000);
    font->m_Metrics.ascender = static_cast<float>(f->ascender) / font->m_UnitsPerEm;
    font->m_Metrics.descender = static_cast<float>(f->descender) / font->m_UnitsPerEm;
    font->m_Metrics.lineHeight = static_cast<float>(f->height) / font->m_UnitsPerEm;
    return font;
}

Font::~Font() = default;

unsigned Font::GlyphIndex(char32_t codePoint) const
{
    return FT_Get_Char_Index(m_Face->face, codePoint);
}

void Font::UseSize(int pixelSize)
{
    if (m_CurrentSize == pixelSize)
        return;
    FT_Set_Pixel_Sizes(m_Face->face, 0, static_cast<FT_UInt>(pixelSize));
    m_CurrentSize = pixelSize;
}

float Font::Advance(unsigned glyphIndex)
{
    auto [it, added] = m_Advances.try_emplace(glyphIndex, 0.0f);
    if (added)
    {
        FT_Fixed advance = 0;
        // FT_LOAD_NO_SCALE gives font units whatever size is set, so no UseSize is needed. On
        // failure the entry stays 0 and is not asked for again.
        if (FT_Get_Advance(m_Face->face, glyphIndex, FT_LOAD_NO_SCALE, &advance) == 0)
            it->second = static_cast<float>(advance) / m_UnitsPerEm;
    }
    return it->second;
}

bool Font::HasKerning() const
{
    return FT_HAS_KERNING(m_Face->face);
}

float Font::Kerning(unsigned left, unsigned right) const
{
    if (!HasKerning() || left == 0 || right == 0)
        return 0.0f;
    FT_Vector delta{};
    if (FT_Get_Kerning(m_Face->face, left, right, FT_KERNING_UNSCALED, &delta) != 0)
        return 0.0f;
    return static_cast<float>(delta.x) / m_UnitsPerEm;
}

const Glyph& Font::GetGlyph(unsigned glyphIndex, int pixelSize)
{
    // Size in the upper 32 bits, glyph in the lower: one glyph at 24 px and at 26 px makes two
    // entries.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | glyphIndex;
    auto [it, added] = m_Glyphs.try_emplace(key);
    // References into an unordered_map survive later insertions, but a later call for the same key
    // may refill the glyph.
    Glyph& glyph = it->second;
    if (added || glyph.generation != m_Atlas->Generation())
    {
        UseSize(pixelSize);
        Rasterise(glyphIndex, glyph);
    }
    return glyph;
}

void Font::Rasterise(unsigned glyphIndex, Glyph& glyph)
{
    FT_Face face = m_Face->face;
    if (FT_Load_Glyph(face, glyphIndex, LOAD_FLAGS) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
    {
        Log::Warning("Glyph {} of {} cannot be drawn at {} px", glyphIndex, m_Path, m_CurrentSize);
        glyph = Glyph{};
        // Stamped as current, a failed glyph is neither retried nor logged again until the atlas
        // is cleared.
        glyph.generation = m_Atlas->Generation();
        return;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);

    // A negative pitch means the rows are stored bottom up from the buffer's start.
    const std::uint8_t* topRow = bitmap.buffer;
    // With 10 rows and a pitch of -16 this moves 9 * 16 = 144 bytes on to the last stored row;
    // Insert then steps back 16 bytes a row.
    if (bitmap.pitch < 0 && glyph.height > 0)
        topRow += static_cast<std::ptrdiff_t>(glyph.height - 1) * -bitmap.pitch;
    const auto insert = [&] { return m_Atlas->Insert(glyph.width, glyph.height, topRow, bitmap.pitch); };
    auto uv = insert();
    if (!uv)
    {
        // Clearing raises OnCleared, which only marks texts dirty: the bitmap in the slot stays valid.
        m_Atlas->Clear();
        uv = insert();
    }
    if (!uv)
    {
        Log::Warning("Glyph {} of {} at {} px is larger than the glyph atlas", glyphIndex, m_Path, m_CurrentSize);
        glyph.width = glyph.height = 0;
    }
    glyph.uv = uv.value_or(glm::vec4(0.0f));
    // Read after the insert, because a Clear above has moved the generation on.
    glyph.generation = m_Atlas->Generation();
}

} // namespace Engine
