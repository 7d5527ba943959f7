#include "ui/framework/GUIColors.h"

#include "engine/ui/Graphic.h"

namespace RUI
{

void GUIColors::Paint(Engine::Graphic* graphic, const glm::vec4& colour)
{
    // The tint is drawn without rebuilding the mesh, and the template's colour stays what the theme set.
    if (graphic)
        graphic->SetTint(colour);
}

glm::vec4 GUIColors::PaintOf(const Engine::Graphic& graphic)
{
    return graphic.Tint();
}

} // namespace RUI
