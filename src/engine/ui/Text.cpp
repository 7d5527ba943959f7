/*
 * Keeps a label's text and style, and derives its preferred size and its mesh from them on demand.
 * Setters that affect measurement go through Changed, which drops the cached sizes and marks both
 * graphic and layout dirty; the next size query measures afresh. Rebuild lays the text out again
 * for drawing, at the current pixel scale, and remembers that scale. Update compares it with the
 * present one, and a clearing of the shared glyph atlas also asks for a redraw.
 */
#include "engine/ui/Text.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

ORV_REGISTER_COMPONENT(Text);

namespace
{
float UniformScale(const Node& node)
{
    const glm::vec3 s = node.GetTransform().LossyScale();
    return std::max(std::abs(s.x), std::abs(s.y));
}
} // namespace

Text::Text() = default;

Text::~Text() = default;

void Text::Changed()
{
    m_Measurer.reset();
    // Negative means not measured yet; the size getters test for it.
    m_PreferredWidth = m_PreferredHeight = m_PreferredHeightFor = -1.0f;
    SetDirty();
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkDirty(*rect);
}

void Text::SetText(std::string text)
{
    if (text == m_Text)
        return;
    m_Text = std::move(text);
    Changed();
}

void Text::SetFontFamily(std::string family)
{
    if (family == m_FontFamily)
        return;
    m_FontFamily = std::move(family);
    // The cached set belongs to the old family; Settings fetches the new one when next needed.
    m_Fonts.reset();
    Changed();
}

void Text::SetBestFit(bool on, int minSize, int maxSize)
{
    m_BestFit = on;
    m_MinSize = minSize;
    m_MaxSize = maxSize;
    Changed();
}

// Only redraws: the measurer and the cached sizes stay, so the outline has no part in the
// preferred size.
void Text::SetOutline(bool on, const glm::vec4& color, float width)
{
    m_Outline = on;
    m_OutlineColor = color;
    m_OutlineWidth = width;
    SetDirty();
}

float Text::PixelsPerUnit() const
{
    float scale = UniformScale(GetNode());
    if (Canvas* canvas = GetCanvas())
    {
        // Canvas units become pixels through the root's scale factor; only the scales below the root add to it.
        Canvas* root = canvas->RootCanvas();
        const float rootScale = UniformScale(root->GetNode());
        // Dividing by the root's own scale keeps it from counting twice. With a label scale of 3,
        // a root scale of 2 and a scale factor of 1.5, the result is 1.5 * 3 / 2 = 2.25. A root
        // scaled to zero contributes just its factor.
        scale = root->ScaleFactor() * (rootScale > 0.0f ? scale / rootScale : 1.0f);
    }
    // The bounds keep a tiny or huge transform from asking for extreme glyph sizes; an infinite or
    // NaN scale falls back to 1.
    return std::isfinite(scale) ? std::clamp(scale, 0.25f, 8.0f) : 1.0f;
}

TextSettings Text::Settings() const
{
    if (!m_Fonts)
        m_Fonts = FontRegistry::Shared().GetFontSet(m_FontFamily);
    TextSettings s;
    // A raw pointer, kept alive by m_Fonts. Wherever m_Fonts is reset, Changed must follow, so
    // that no measurer built with the old set remains.
    s.fonts = m_Fonts.get();
    s.fontSize = m_FontSize;
    s.lineSpacing = m_LineSpacing;
    s.alignment = m_Alignment;
    s.horizontalOverflow = m_HorizontalOverflow;
    s.verticalOverflow = m_VerticalOverflow;
    s.markup = m_RichText;
    s.bold = m_Bold;
    s.bestFit = m_BestFit;
    s.minSize = m_MinSize;
    s.maxSize = m_MaxSize;
    s.color = Color();
    s.outline = m_Outline;
    s.outlineColor = m_OutlineColor;
    s.outlineWidth = m_OutlineWidth;
    return s;
}

// Built without a pixel scale, unlike the layout in Rebuild, so a change of canvas scale alone
// doesn't discard the measurements.
TextLayout& Text::Measurer() const
{
    if (!m_Measurer)
        m_Measurer = std::make_unique<TextLayout>(m_Text, Settings());
    return *m_Measurer;
}

TextRect Text::Rect() const
{
    const RectTransform* rect = GetRectTransform();
    if (!rect)
        return {};
    const RectTransform::Rect r = rect->GetRect();
    return {r.x, r.y, r.width, r.height};
}

float Text::PreferredWidth() const
{
    if (m_PreferredWidth < 0.0f)
        m_PreferredWidth = Measurer().PreferredWidth();
    return m_PreferredWidth;
}

float Text::PreferredHeight() const
{
    const float width = Rect().width;
    // The height depends on where lines wrap, so a resized rectangle is measured again even though
    // Changed was not called: a height taken at width 200 is not reused at 150.
    if (m_PreferredHeight < 0.0f || width != m_PreferredHeightFor)
    {
        m_PreferredHeight = Measurer().PreferredHeight(width);
        m_PreferredHeightFor = width;
    }
    return m_PreferredHeight;
}

const TextLayoutResult& Text::Layout()
{
    // The flag turns true at the first Rebuild and stays so; later changes reach the result
    // through the dirty mark.
    if (!m_ResultCurrent)
        SetDirty();
    Mesh();
    return m_Result;
}

void Text::Rebuild(GraphicMesh& mesh)
{
    TextSettings settings = Settings();
    settings.pixelsPerUnit = PixelsPerUnit();
    m_Result = TextLayout(m_Text, settings).Build(Rect(), &mesh);
    m_ResultCurrent = true;
    m_BuiltScale = settings.pixelsPerUnit;
}

void Text::Update()
{
    // A new canvas scale (the window was resized) asks for glyphs rasterised at the new size.
    if (m_ResultCurrent && std::abs(PixelsPerUnit() - m_BuiltScale) > 0.001f)
        SetDirty();
}

void Text::OnEnable()
{
    Graphic::OnEnable();
    // Subscribed only while enabled; OnDisable removes the same pair, in the reverse order of the
    // base call.
    GlyphAtlas::Shared().OnCleared.Add(this, &Text::OnAtlasCleared);
}

void Text::OnDisable()
{
    GlyphAtlas::Shared().OnCleared.Remove(this, &Text::OnAtlasCleared);
    Graphic::OnDisable();
}

void Text::VisitFields(FieldVisitor& visitor)
{
    Graphic::VisitFields(visitor);
    visitor.Value("m_Text", m_Text);
    visitor.Value("m_Font", m_FontFamily);
    visitor.Value("m_FontSize", m_FontSize);
    visitor.Value("m_Bold", m_Bold);
    visitor.Value("m_LineSpacing", m_LineSpacing);
    visitor.Enum("m_Alignment", m_Alignment, TEXT_ANCHOR_NAMES);
    visitor.Value("m_RichText", m_RichText);
    visitor.Enum("m_HorizontalOverflow", m_HorizontalOverflow, HORIZONTAL_WRAP_MODE_NAMES);
    visitor.Enum("m_VerticalOverflow", m_VerticalOverflow, VERTICAL_WRAP_MODE_NAMES);
    visitor.Value("m_BestFit", m_BestFit);
    visitor.Value("m_MinSize", m_MinSize);
    visitor.Value("m_MaxSize", m_MaxSize);
    visitor.Value("m_Outline", m_Outline);
    visitor.Value("m_OutlineColor", m_OutlineColor);
    visitor.Value("m_OutlineWidth", m_OutlineWidth);
}

// Loading writes the fields directly, past the setters, so the font set and all measurements are
// dropped here once.
void Text::OnFieldsLoaded()
{
    m_Fonts.reset();
    Changed();
}

} // namespace Engine
