/*
 * Lays out a styled text in a rectangle and turns it into quads. The constructor resolves each
 * character to a face and glyph once; BreakLines then measures and wraps at a given font size, and
 * the preferred sizes, FitSize and Build all rest on it, so that they agree on where lines end.
 * Build places the lines and records pen positions in m_PenX, which EmitGlyphs reads afterwards.
 * Positions are in text units with y pointing up, while bitmaps come at a raster size and are
 * scaled back.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine
{
namespace
{
// Slack for rounding, so that a text measured by PreferredWidth still fits a box of that very
// width.
constexpr float EPSILON = 0.01f;
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

bool IsSpace(char32_t c)
{
    // The no-break space 0xA0 is not listed, so it neither offers a break nor hangs past the edge.
    return c == U' ' || c == U'\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}

/// Control characters and invisible joiners take no room and draw nothing.
bool IsInvisible(char32_t c)
{
    return (c < 0x20 && c != U'\t') || c == 0x7F || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF;
}

/// Places after which a line may break even without a space.
bool BreaksAfter(char32_t c)
{
    return c == U'-' || c == 0x200B || c == 0x2013 || c == 0x2014 || c == U'/';
}

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

float Snap(float value, float unit)
{
    return std::round(value / unit) * unit;
}
} // namespace

TextLayout::TextLayout(std::string_view text, const TextSettings& settings)
    : m_Settings(settings), m_Chars(ParseMarkup(text, settings.markup, settings.bold))
{
    if (!m_Settings.fonts)
        throw std::invalid_argument("A text layout needs a font set");
    m_Settings.fontSize = std::max(1, m_Settings.fontSize);
    m_Settings.minSize = std::max(1, m_Settings.minSize);
    m_Settings.maxSize = std::max(m_Settings.minSize, m_Settings.maxSize);
    // Written as a negation so that NaN fails it too; zero, negative and infinite scales also fall
    // back to 1.
    if (!(m_Settings.pixelsPerUnit > 0.0f) || !std::isfinite(m_Settings.pixelsPerUnit))
        m_Settings.pixelsPerUnit = 1.0f;

    m_Glyphs.reserve(m_Chars.size());
    for (const StyledChar& c : m_Chars)
    {
        // Even an invisible character gets an entry, which keeps m_Glyphs and m_Chars on the same
        // indices.
        if (IsInvisible(c.codePoint))
            m_Glyphs.push_back({&m_Settings.fonts->Main(), 0});
        else
            m_Glyphs.push_back(m_Settings.fonts->Resolve(c.codePoint == U'\t' ? U' ' : c.codePoint, c.bold));
    }
    m_PenX.resize(m_Chars.size() + 1, 0.0f);
}

// Rounds the drawn size to steps that grow with it, which limits how many sizes of a glyph the
// atlas has to hold. For 50 px the step is 4 and the result (50 + 2) / 4 * 4 = 52; up to 24 px
// each whole size is kept, and above 512 the bitmap is scaled up.
int TextLayout::RasterSize(float pixels)
{
    const int p = std::clamp(static_cast<int>(std::lround(pixels)), 1, 512);
    const int step = p <= 24 ? 1 : p <= 48 ? 2 : p <= 96 ? 4 : 8;
    return std::max(1, (p + step / 2) / step * step);
}

// Glyph indices of two faces are unrelated, so a pair is looked up only within one face; previous
// is -1 at the start of a line.
float TextLayout::Kerning(int index, int previous) const
{
    if (previous < 0)
        return 0.0f;
    const FontSet::Resolved& a = m_Glyphs[previous];
    const FontSet::Resolved& b = m_Glyphs[index];
    return a.font == b.font ? a.font->Kerning(a.glyph, b.glyph) : 0.0f;
}

float TextLayout::Advance(int index) const
{
    if (IsInvisible(m_Chars[index].codePoint))
        return 0.0f;
    const FontSet::Resolved& g = m_Glyphs[index];
    const float advance = g.font->Advance(g.glyph);
    return m_Chars[index].codePoint == U'\t' ? 4.0f * advance : advance;
}

bool TextLayout::SlashInNumber(int index) const
{
    const int count = static_cast<int>(m_Chars.size());
    return m_Chars[index].codePoint == U'/' && index > 0 && index + 1 < count &&
           IsDigit(m_Chars[index - 1].codePoint) && IsDigit(m_Chars[index + 1].codePoint);
}

// Greedy wrapping. pen counts trailing spaces, while ink stops at the last visible character, so
// the stored width leaves them out of the alignment. breakAt and inkAtBreak hold the last place to
// break and the width up to it. A line keeps the spaces at its end, so the next one starts with a
// word.
std::vector<TextLayout::Line> TextLayout::BreakLines(int fontSize, float wrapWidth)
{
    std::vector<Line> lines;
    const int count = static_cast<int>(m_Chars.size());
    const float size = static_cast<float>(fontSize);
    const float limit = wrapWidth + EPSILON;

    int start = 0;
    float pen = 0.0f, ink = 0.0f;
    int previous = -1;
    int breakAt = -1; // where the next line starts when breaking at the last opportunity
    float inkAtBreak = 0.0f;
    for (int i = 0; i < count;)
    {
        const char32_t c = m_Chars[i].codePoint;
        if (c == U'\n')
        {
            lines.push_back({start, i, ink});
            // The newline lies in neither line, and a text that ends in one gets an empty last
            // line from the final push.
            start = ++i;
            pen = ink = 0.0f;
            previous = breakAt = -1;
            continue;
        }
        const float kerning = Kerning(i, previous) * size;
        const float right = pen + kerning + Advance(i) * size;
        // Spaces hang past the edge; anything else wider than the room breaks the line, at the last opportunity
        // or, when the word alone is too wide, right here.
        if (!IsSpace(c) && right > limit && i > start)
        {
            // The test above demands i > start, so a wrapped line holds at least one character and
            // the loop advances even at zero width.
            if (breakAt > start)
            {
                // For "ab cd" at 10 units a character and room for 40, d would end at 50: the line
                // {0, 3, 20} is stored and c starts the next.
                lines.push_back({start, breakAt, inkAtBreak});
                start = breakAt;
            }
            else
            {
                lines.push_back({start, i, ink, true});
                start = i;
            }
            // Characters after the break are measured again, since they now start from pen 0 and
            // the first one has no kerning.
            i = start;
            pen = ink = 0.0f;
            previous = breakAt = -1;
            continue;
        }
        pen = right;
        previous = i;
        if (IsSpace(c))
        {
            breakAt = i + 1;
            inkAtBreak = ink;
        }
        else
        {
            if (!IsInvisible(c))
                ink = pen;
            if (BreaksAfter(c) && !SlashInNumber(i))
            {
                breakAt = i + 1;
                inkAtBreak = ink;
            }
        }
        ++i;
    }
    // Runs for an empty text too, so there is at least one line to carry a caret.
    lines.push_back({start, count, ink});
    return lines;
}

// The last line counts from ascender to descender, so line spacing affects only the steps between
// lines. With ascender 0.9, descender -0.2 and line height 1.2, two lines at size 10 and spacing 1
// take 11 + 12 = 23.
float TextLayout::BlockHeight(int lines, int fontSize) const
{
    if (lines <= 0)
        return 0.0f;
    const LineMetrics& m = m_Settings.fonts->Main().Metrics();
    const float size = static_cast<float>(fontSize);
    return (m.ascender - m.descender) * size +
           static_cast<float>(lines - 1) * m.lineHeight * size * m_Settings.lineSpacing;
}

float TextLayout::PreferredWidth()
{
    float width = 0.0f;
    for (const Line& line : BreakLines(m_Settings.fontSize, UNBOUNDED))
        width = std::max(width, line.width);
    return width;
}

float TextLayout::PreferredHeight(float width)
{
    if (m_Chars.empty())
        return 0.0f;
    const bool wrap = m_Settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const auto lines = BreakLines(m_Settings.fontSize, wrap ? width : UNBOUNDED);
    return BlockHeight(static_cast<int>(lines.size()), m_Settings.fontSize);
}

// Binary search for the largest size that fits, which presumes that sizes below a fitting one fit
// as well. The smallest size is returned even when it does not fit.
int TextLayout::FitSize(const TextRect& rect)
{
    const bool wrap = m_Settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const auto fits = [&](int size)
    {
        const auto lines = BreakLines(size, wrap ? rect.width : UNBOUNDED);
        if (BlockHeight(static_cast<int>(lines.size()), size) > rect.height + EPSILON)
            return false;
        // A size at which a word must be split across lines does not fit either: a smaller one that keeps the
        // words whole reads better.
        return std::all_of(lines.begin(), lines.end(),
                           [&](const Line& line) { return line.width <= rect.width + EPSILON && !line.splitsWord; });
    };
    int low = m_Settings.minSize, high = m_Settings.maxSize;
    if (!fits(low))
        return low;
    while (low < high)
    {
        // Rounds up, or low = 4 and high = 5 would test 4 over and over; this way the middle is 5.
        const int middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

TextLayoutResult TextLayout::Build(const TextRect& rect, GraphicMesh* mesh)
{
    TextLayoutResult result;
    const int fontSize = m_Settings.bestFit ? FitSize(rect) : m_Settings.fontSize;
    const float size = static_cast<float>(fontSize);
    const bool wrap = m_Settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const auto lines = BreakLines(fontSize, wrap ? rect.width : UNBOUNDED);
    const int lineCount = static_cast<int>(lines.size());

    const LineMetrics& metrics = m_Settings.fonts->Main().Metrics();
    const float step = metrics.lineHeight * size * m_Settings.lineSpacing;
    // Text units per bitmap pixel. Size 20 at a scale of 1.25 asks for 25 px, RasterSize makes
    // that 26, and a unit of 20 / 26 brings the bitmap back to the laid-out size.
    const float unit = size / static_cast<float>(RasterSize(size * m_Settings.pixelsPerUnit));

    int visible = lineCount;
    if (m_Settings.verticalOverflow == VerticalWrapMode::Truncate)
        while (visible > 1 && BlockHeight(visible, fontSize) > rect.height + EPSILON)
            --visible;
    const float block = BlockHeight(visible, fontSize);

    // The anchors count row by row from the upper left: MiddleRight is 5, hence column 2 and row
    // 1.
    const int column = static_cast<int>(m_Settings.alignment) % 3;
    const int row = static_cast<int>(m_Settings.alignment) / 3;
    const float top = row == 0   ? rect.y + rect.height
                      : row == 1 ? rect.y + (rect.height + block) * 0.5f
                                 : rect.y + block;

    result.fontSize = fontSize;
    result.height = m_Chars.empty() ? 0.0f : BlockHeight(lineCount, fontSize);
    result.lineHeight = (metrics.ascender - metrics.descender) * size;
    result.ascender = metrics.ascender * size;
    result.visibleLines = visible;
    result.carets.resize(m_Chars.size() + 1);
    for (int l = 0; l < lineCount; ++l)
    {
        const Line& line = lines[l];
        TextLine placed;
        placed.start = line.start;
        placed.end = line.end;
        placed.width = line.width;
        // Snapped to whole bitmap pixels, as EmitGlyphs does with each pen position, so that all
        // glyphs sit on one grid.
        placed.x = Snap(column == 0   ? rect.x
                        : column == 1 ? rect.x + (rect.width - line.width) * 0.5f
                                      : rect.x + rect.width - line.width,
                        unit);
        placed.baseline = Snap(top - metrics.ascender * size - static_cast<float>(l) * step, unit);
        result.width = std::max(result.width, line.width);

        float pen = 0.0f;
        for (int i = line.start, previous = -1; i < line.end; previous = i++)
        {
            pen += Kerning(i, previous) * size;
            m_PenX[i] = pen;
            result.carets[i] = {placed.x + pen, placed.baseline};
            pen += Advance(i) * size;
        }
        // After a wrap the next line starts at this same index and overwrites the caret; after a
        // newline the two indices differ and both stay.
        result.carets[line.end] = {placed.x + pen, placed.baseline};
        result.lines.push_back(placed);
    }
    if (mesh)
        EmitGlyphs(result, unit, *mesh);
    return result;
}

std::size_t TextLayoutResult::CaretIndexAt(const glm::vec2& local) const
{
    if (lines.empty() || carets.empty())
        return 0;
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t l = 0; l < lines.size(); ++l)
    {
        // Here lineHeight is the span from ascender to descender, not the step between baselines,
        // so this is the middle of the line's own box.
        const float middle = lines[l].baseline + ascender - lineHeight * 0.5f;
        if (const float d = std::abs(local.y - middle); d < bestDistance)
            bestDistance = d, best = l;
    }
    const TextLine& line = lines[best];
    // After a wrap the caret past the line's end stands at the start of the next line: it is not on this one.
    const bool wrapped = best + 1 < lines.size() && lines[best + 1].start == line.end;
    const int last = wrapped && line.end > line.start ? line.end - 1 : line.end;
    std::size_t index = static_cast<std::size_t>(line.start);
    bestDistance = std::numeric_limits<float>::infinity();
    for (int i = line.start; i <= last; ++i)
        if (const float d = std::abs(local.x - carets[static_cast<std::size_t>(i)].x); d < bestDistance)
            bestDistance = d, index = static_cast<std::size_t>(i);
    return index;
}

void TextLayout::EmitGlyphs(const TextLayoutResult& result, float unit, GraphicMesh& mesh)
{
    struct Quad
    {
        float x0, y0, x1, y1;
        glm::vec4 uv;
        glm::vec4 color;
    };
    // The mesh takes one texture, so the faces of a set must share the main face's atlas.
    GlyphAtlas& atlas = m_Settings.fonts->Main().Atlas();
    const int raster = RasterSize(static_cast<float>(result.fontSize) * m_Settings.pixelsPerUnit);
    std::vector<Quad> quads;
    // A glyph that does not fit clears the atlas, which makes the places taken before it stale: start again.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const int generation = atlas.Generation();
        quads.clear();
        for (int l = 0; l < result.visibleLines; ++l)
        {
            const TextLine& line = result.lines[l];
            for (int i = line.start; i < line.end; ++i)
            {
                const StyledChar& c = m_Chars[i];
                if (IsSpace(c.codePoint) || IsInvisible(c.codePoint))
                    continue;
                const Glyph& glyph = m_Glyphs[i].font->GetGlyph(m_Glyphs[i].glyph, raster);
                if (glyph.width == 0 || glyph.height == 0)
                    continue;
                const float x = line.x + Snap(m_PenX[i], unit) + static_cast<float>(glyph.left) * unit;
                // The bitmap's lower edge: a top of 15 and a height of 20 put it 5 pixels below
                // the baseline.
                const float y = line.baseline + static_cast<float>(glyph.top - glyph.height) * unit;
                glm::vec4 color = m_Settings.color;
                // A markup colour replaces the text's rgb, but the alphas multiply, so fading the
                // text fades its coloured words as well.
                if (c.colored)
                    color = glm::vec4(glm::vec3(c.color), c.color.a * m_Settings.color.a);
                quads.push_back({x, y, x + static_cast<float>(glyph.width) * unit,
                                 y + static_cast<float>(glyph.height) * unit, glyph.uv, color});
            }
        }
        if (atlas.Generation() == generation)
            break;
    }

    mesh.state.texture = atlas.GetTexture().get();
    mesh.state.alphaFromRed = true;
    mesh.state.blend = BlendMode::Alpha;
    // The outline is four copies shifted along the diagonals. They are all added before the first
    // real glyph, so that no outline lies over a neighbouring letter.
    if (m_Settings.outline && m_Settings.outlineWidth > 0.0f)
    {
        const float d = m_Settings.outlineWidth;
        const glm::vec4 color(glm::vec3(m_Settings.outlineColor), m_Settings.outlineColor.a * m_Settings.color.a);
        for (const glm::vec2 offset : {glm::vec2(d, d), glm::vec2(-d, d), glm::vec2(d, -d), glm::vec2(-d, -d)})
            for (const Quad& q : quads)
                mesh.AddQuad(q.x0 + offset.x, q.y0 + offset.y, q.x1 + offset.x, q.y1 + offset.y, q.uv, color);
    }
    for (const Quad& q : quads)
        mesh.AddQuad(q.x0, q.y0, q.x1, q.y1, q.uv, q.color);
}

} // namespace Engine
