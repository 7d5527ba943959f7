#pragma once

#include "engine/core/Component.h"

namespace Engine
{

/// Lets pointers hit the graphics of its canvas (and of nested canvases without a raycaster of their own).
/// Switched off, the canvas still draws but takes no pointer.
class GraphicRaycaster final : public Component
{
public:
    const char* TypeName() const override { return "GraphicRaycaster"; }
};

} // namespace Engine
