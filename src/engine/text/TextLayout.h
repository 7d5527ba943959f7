#pragma once

#include "engine/core/FieldVisitor.h"
#include "engine/text/FontSet.h"
#include "engine/text/Markup.h"
#include "engine/text/TextAnchor.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

namespace Engine
{

struct GraphicMesh;

/// What happens to a line wider than the rectangle.
enum class HorizontalWrapMode
{
    Wrap,     ///< break at word boundaries, and inside a word that does not fit a line alone
    Overflow, ///< run on past the edge
};

inline constexpr EnumName HORIZONTAL_WRAP_MODE_NAMES[] = {{"Wrap", 0}, {"Overflow", 1}};

/// What happens to lines below the rectangle.
enum class VerticalWrapMode
{
    Truncate, ///< drop the lines that do not fit, keeping at least the first
    Overflow, ///< draw them past the edge
};

inline constexpr EnumName VERTICAL_WRAP_MODE_NAMES[] = {{"Truncate", 0}, {"Overflow", 1}};

/// How a text is set. Sizes are in local units (pixels of the canvas before its scale).
struct TextSettings
{
    const FontSet* fonts = nullptr;
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool markup = true;
    bool bold = false;
    /// Shrinks (or grows) the size to the largest in [minSize, maxSize] at which the whole text fits.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    glm::vec4 color{1.0f};
    bool outline = false;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.5f};
    float outlineWidth = 1.0f;
    /// Screen pixels per local unit (the canvas scale): glyphs are rasterised at fontSize times this.
    float pixelsPerUnit = 1.0f;
};

/// A rectangle in local units: lower-left corner and size, y up.
struct TextRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct TextLine
{
    int start = 0;      ///< first character (index into the styled characters)
    int end = 0;        ///< one past the last, trailing spaces included, the breaking newline excluded
    float width = 0.0f; ///< without trailing spaces
    float x = 0.0f;     ///< left edge after alignment
    float baseline = 0.0f;
};

/// The outcome of setting a text into a rectangle.
struct TextLayoutResult
{
    int fontSize = 0;        ///< the size used (after best fit)
    float width = 0.0f;      ///< the widest line
    float height = 0.0f;     ///< all lines, top of the first to the bottom of the last; 0 for an empty text
    float lineHeight = 0.0f; ///< ascender to descender of one line
    float ascender = 0.0f;   ///< baseline to the top of a line
    int visibleLines = 0;
    std::vector<TextLine> lines;
    /// Where a caret stands before each character, and after the last: x and baseline.
    std::vector<glm::vec2> carets;

    /// The caret position (a character index) nearest to a local point: on the closest line, the nearest gap.
    std::size_t CaretIndexAt(const glm::vec2& local) const;
};

/// Lays a text out, glyph by glyph: markup, fallback faces, kerning, wrapping, alignment, best fit, truncation and
/// outline. Works without a GL context; the mesh references the shared glyph atlas.
class TextLayout
{
public:
    TextLayout(std::string_view text, const TextSettings& settings);

    /// The widest line with no wrapping.
    float PreferredWidth();
    /// The height of the text wrapped at width (unwrapped with Overflow).
    float PreferredHeight(float width);
    /// Sets the text into rect; with a mesh, fills it with one quad per visible glyph (outline copies first).
    TextLayoutResult Build(const TextRect& rect, GraphicMesh* mesh);

    /// The raster size in pixels for a font size at a scale, bucketed so that a zoom makes few sizes.
    static int RasterSize(float pixels);

    const std::vector<StyledChar>& Chars() const { return m_Chars; }

private:
    struct Line
    {
        int start, end;
        float width;
        bool splitsWord = false; // ends inside a word too long for the line
    };
    std::vector<Line> BreakLines(int fontSize, float wrapWidth);
    /// A count such as 3/10 stays on one line.
    bool SlashInNumber(int index) const;
    /// In ems: the pen advance of a character, and the kerning before it.
    float Advance(int index) const;
    float Kerning(int index, int previous) const;
    float BlockHeight(int lines, int fontSize) const;
    int FitSize(const TextRect& rect);
    void EmitGlyphs(const TextLayoutResult& result, float unit, GraphicMesh& mesh);

    TextSettings m_Settings;
    std::vector<StyledChar> m_Chars;
    std::vector<FontSet::Resolved> m_Glyphs;
    std::vector<float> m_PenX; ///< each character's pen position within its line, from the last Build
};

} // namespace Engine
