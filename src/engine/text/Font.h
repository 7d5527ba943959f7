#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine
{

class GlyphAtlas;

/// A glyph's bitmap at one pixel size and its place in the glyph atlas.
struct Glyph
{
    int left = 0; ///< bitmap offset right of the pen
    int top = 0;  ///< bitmap top above the baseline
    int width = 0;
    int height = 0;
    glm::vec4 uv{0.0f};
    int generation = -1; ///< the atlas generation uv belongs to
};

/// Vertical metrics in ems (multiply by the font size); the descender is negative.
struct LineMetrics
{
    float ascender = 0.0f;
    float descender = 0.0f;
    float lineHeight = 0.0f; ///< baseline to baseline
};

/// One face of a TrueType or OpenType file, read with FreeType. Layout metrics come unhinted in ems, so that a text
/// measures the same at every scale; bitmaps are rasterised on demand at the pixel size they are drawn and kept in
/// a glyph atlas.
class Font
{
public:
    /// Null, with an error logged, when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::string& path, GlyphAtlas* atlas = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return m_Path; }
    const std::string& FamilyName() const { return m_Family; }
    bool IsBold() const { return m_Bold; }

    /// The face's glyph index of a code point; 0 when the face lacks it.
    unsigned GlyphIndex(char32_t codePoint) const;
    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

    const LineMetrics& Metrics() const { return m_Metrics; }
    /// The pen advance of a glyph, in ems.
    float Advance(unsigned glyphIndex);
    /// Horizontal kerning between two glyphs of this face, in ems.
    float Kerning(unsigned left, unsigned right) const;
    bool HasKerning() const;

    /// The bitmap at that size, its atlas place current. An atlas too full for it is cleared once; a glyph that
    /// still does not fit keeps a zero-size place (and draws nothing).
    const Glyph& GetGlyph(unsigned glyphIndex, int pixelSize);

    GlyphAtlas& Atlas() const { return *m_Atlas; }

private:
    struct Face;
    Font() = default;
    void UseSize(int pixelSize);
    void Rasterise(unsigned glyphIndex, Glyph& glyph);

    std::string m_Path;
    std::string m_Family;
    bool m_Bold = false;
    std::unique_ptr<Face> m_Face;
    GlyphAtlas* m_Atlas = nullptr;
    int m_CurrentSize = 0;
    float m_UnitsPerEm = 1.0f;
    LineMetrics m_Metrics;
    std::unordered_map<unsigned, float> m_Advances;
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
};

} // namespace Engine
