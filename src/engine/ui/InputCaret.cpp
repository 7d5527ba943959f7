/*
 * Builds the quads for an input field's selection or its blinking caret from the label's text
 * layout. A selection takes the place of the caret. The field decides focus and blink phase and
 * marks this graphic dirty when either changes; Rebuild only reads that state.
 */
#include "engine/ui/InputCaret.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine
{

ORV_REGISTER_COMPONENT(InputCaret);

void InputCaret::SetSelectionColor(const glm::vec4& color)
{
    m_SelectionColor = color;
    SetDirty();
}

void InputCaret::VisitFields(FieldVisitor& visitor)
{
    Graphic::VisitFields(visitor);
    visitor.Ref("m_Field", m_Field);
    visitor.Value("m_SelectionColor", m_SelectionColor);
}

void InputCaret::Rebuild(GraphicMesh& mesh)
{
    InputField* field = m_Field.Get();
    Text* text = field ? field->TextComponent() : nullptr;
    // Returning without adding quads draws nothing, since Mesh() has already emptied the mesh.
    if (!text || !field->IsFocused())
        return;
    const TextLayoutResult& layout = text->Layout();
    if (layout.carets.empty())
        return;
    // Both indices are held to the last caret position, so the lookups below stay inside the
    // layout.
    const std::size_t last = layout.carets.size() - 1;
    const std::size_t caret = std::min(field->Buffer().CaretIndex(), last);
    const std::size_t anchor = std::min(field->Buffer().AnchorIndex(), last);
    const glm::vec4 noUv(0.0f, 0.0f, 1.0f, 1.0f);

    if (caret != anchor)
    {
        const int from = static_cast<int>(std::min(caret, anchor)), to = static_cast<int>(std::max(caret, anchor));
        for (const TextLine& line : layout.lines)
        {
            const int a = std::max(from, line.start), b = std::min(to, line.end);
            if (a >= b)
                continue;
            const float top = line.baseline + layout.ascender;
            mesh.AddQuad(layout.carets[a].x, top - layout.lineHeight, layout.carets[b].x, top, noUv, m_SelectionColor);
        }
        return;
    }
    if (!field->CaretBlinkOn())
        return;
    const glm::vec2 at = layout.carets[caret];
    const float top = at.y + layout.ascender;
    mesh.AddQuad(at.x, top - layout.lineHeight, at.x + WIDTH, top, noUv, text->Color());
}

} // namespace Engine
