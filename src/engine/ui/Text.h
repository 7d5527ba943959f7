#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <memory>
#include <string>

namespace Engine
{

class FontSet;

/// A text label: UTF-8 with optional colour and bold markup, set in its rectangle and drawn from the shared glyph
/// atlas at the pixel size it covers on screen. Its preferred size is known as soon as the text is set.
class Text : public Graphic, public ILayoutElement
{
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);

    /// A family of the font registry ("Lato", "Comfortaa"); glyphs it lacks come from the fallback family.
    const std::string& FontFamily() const { return m_FontFamily; }
    void SetFontFamily(std::string family);
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { Assign(m_FontSize, size); }
    bool Bold() const { return m_Bold; }
    void SetBold(bool bold) { Assign(m_Bold, bold); }
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { Assign(m_LineSpacing, spacing); }
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment) { Assign(m_Alignment, alignment); }
    /// Markup on: `<color=…>` and `<b>` style the text. Off for texts from other players, which show `<` as typed.
    bool RichText() const { return m_RichText; }
    void SetRichText(bool on) { Assign(m_RichText, on); }
    HorizontalWrapMode HorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { Assign(m_HorizontalOverflow, mode); }
    VerticalWrapMode VerticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { Assign(m_VerticalOverflow, mode); }
    bool BestFit() const { return m_BestFit; }
    /// Shrinks the text to the largest size in [minSize, maxSize] at which it fits the rectangle.
    void SetBestFit(bool on, int minSize, int maxSize);
    int MinSize() const { return m_MinSize; }
    int MaxSize() const { return m_MaxSize; }
    bool Outline() const { return m_Outline; }
    void SetOutline(bool on, const glm::vec4& color = {0.0f, 0.0f, 0.0f, 0.5f}, float width = 1.0f);
    const glm::vec4& OutlineColor() const { return m_OutlineColor; }
    float OutlineWidth() const { return m_OutlineWidth; }

    /// The widest line unwrapped, and the height wrapped at the rectangle's width; both in local units.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    /// The layout of the last rebuild (lines, carets, the size best fit chose), made now if none is current.
    const TextLayoutResult& Layout();
    /// Screen pixels per local unit, from the canvas scale and the scales below it.
    float PixelsPerUnit() const;

    void Rebuild(GraphicMesh& mesh) override;
    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsLoaded() override;
    const char* TypeName() const override { return "Text"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    TextSettings Settings() const;
    TextLayout& Measurer() const;
    /// The text or a setting changed: drop the measurements, redraw and relayout the tree.
    void Changed();
    template <class T>
    void Assign(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        Changed();
    }
    void OnAtlasCleared() { SetDirty(); }
    TextRect Rect() const;

    std::string m_Text;
    std::string m_FontFamily = "Lato";
    int m_FontSize = 14;
    bool m_Bold = false;
    float m_LineSpacing = 1.0f;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_RichText = true;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    bool m_BestFit = false;
    int m_MinSize = 10;
    int m_MaxSize = 40;
    bool m_Outline = false;
    glm::vec4 m_OutlineColor{0.0f, 0.0f, 0.0f, 0.5f};
    float m_OutlineWidth = 1.0f;

    mutable std::shared_ptr<FontSet> m_Fonts;
    mutable std::unique_ptr<TextLayout> m_Measurer; ///< for the current text and settings
    mutable float m_PreferredWidth = -1.0f;
    mutable float m_PreferredHeight = -1.0f;
    mutable float m_PreferredHeightFor = -1.0f; ///< the width m_PreferredHeight was measured at
    TextLayoutResult m_Result;
    bool m_ResultCurrent = false;
    float m_BuiltScale = 0.0f;
};

} // namespace Engine
