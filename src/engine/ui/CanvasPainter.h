#pragma once

#include "engine/render/Renderer2D.h"
#include "engine/ui/CanvasLayers.h"

#include <optional>
#include <vector>

namespace Engine
{

/// Draws canvas layers through a Renderer2D: each graphic's local mesh moved to the world, tinted by its
/// groups and cut by the scissor of the masks around it. Equal states batch in the renderer.
class CanvasPainter
{
public:
    /// Every enabled screen-space canvas, lowest sort order first.
    void DrawScreenSpace(Renderer2D& renderer);
    void DrawLayer(const CanvasLayer& layer, Renderer2D& renderer);
    /// The layers of one world-space root canvas (its camera pass).
    static void DrawWorldCanvas(Canvas& canvas, Renderer2D& renderer);

private:
    /// The scissor of a clip in target pixels (width 0 when nothing shows), computed once per layer.
    const glm::ivec4& ClipRect(const CanvasLayer& layer, int clip, Renderer2D& renderer);

    CanvasLayers m_Layers;
    std::vector<Vertex2D> m_Vertices;
    std::vector<std::optional<glm::ivec4>> m_ClipRects;
};

} // namespace Engine
