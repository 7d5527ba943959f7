#pragma once

#include "engine/ui/Graphic.h"

namespace Engine
{

class InputField;

/// Draws a focused input field's caret and selection over its text label. The field makes one as a child of the
/// label, sharing the label's local space.
class InputCaret final : public Graphic
{
public:
    static constexpr float WIDTH = 2.0f;

    void SetField(InputField* field) { m_Field = field; }
    const glm::vec4& SelectionColor() const { return m_SelectionColor; }
    void SetSelectionColor(const glm::vec4& color);

    void Rebuild(GraphicMesh& mesh) override;
    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "InputCaret"; }

private:
    Handle<InputField> m_Field;
    glm::vec4 m_SelectionColor{0.65f, 0.8f, 1.0f, 0.6f};
};

} // namespace Engine
