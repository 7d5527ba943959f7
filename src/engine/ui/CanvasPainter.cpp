/*
 * Builds the canvas layers, filters them by space, and turns each visible item into renderer
 * submissions. DrawLayer is the shared path: it resolves an item's scissor through ClipRect,
 * transforms and tints the mesh into a scratch vertex buffer, then submits it. The scissor cache
 * belongs to the layer being drawn, so ClipRect relies on DrawLayer having sized and cleared it
 * first.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void CanvasPainter::DrawScreenSpace(Renderer2D& renderer)
{
    for (const CanvasLayer& layer : m_Layers.Build())
        if (!layer.worldSpace)
            DrawLayer(layer, renderer);
}

// Layers are matched by their root canvas, so nested canvases with their own sort slot are drawn
// along with it.
void CanvasPainter::DrawWorldCanvas(Canvas& canvas, Renderer2D& renderer)
{
    static CanvasPainter painter;
    for (const CanvasLayer& layer : painter.m_Layers.Build())
        if (layer.worldSpace && layer.canvas->RootCanvas() == &canvas)
            painter.DrawLayer(layer, renderer);
}

// Clip must be a valid index, not -1. Parents are resolved by recursion, so sibling masks share
// the cached outer result.
const glm::ivec4& CanvasPainter::ClipRect(const CanvasLayer& layer, int clip, Renderer2D& renderer)
{
    auto& cached = m_ClipRects[static_cast<std::size_t>(clip)];
    if (cached)
        return *cached;
    const CanvasClip& entry = layer.clips[static_cast<std::size_t>(clip)];
    glm::vec3 corners[4];
    entry.mask->GetWorldCorners(corners);
    const glm::vec2 target(renderer.TargetSize());
    // Starting from the opposite extremes also clamps: on an 800 wide target a mask spanning 900
    // to 1000 gives lo 800, and its width ends up 0.
    glm::vec2 lo(target), hi(0.0f);
    for (const glm::vec3& corner : corners)
    {
        const glm::vec4 clipPos = renderer.ViewProjection() * glm::vec4(corner, 1.0f);
        const float w = std::abs(clipPos.w) > 1e-6f ? clipPos.w : 1.0f;
        // Maps -1..1 to pixels: x 0.25 with w 1 on an 800 wide target gives 500.
        const glm::vec2 pixel = (glm::vec2(clipPos) / w * 0.5f + 0.5f) * target;
        lo = glm::min(lo, pixel);
        hi = glm::max(hi, pixel);
    }
    // A hair of slack keeps rounding noise of the projection from adding a pixel row.
    constexpr float SLACK = 1e-3f;
    glm::ivec4 rect(static_cast<int>(std::floor(std::max(lo.x + SLACK, 0.0f))),
                    static_cast<int>(std::floor(std::max(lo.y + SLACK, 0.0f))),
                    static_cast<int>(std::ceil(std::min(hi.x - SLACK, target.x))),
                    static_cast<int>(std::ceil(std::min(hi.y - SLACK, target.y))));
    if (entry.parent >= 0)
    {
        const glm::ivec4 outer = ClipRect(layer, entry.parent, renderer);
        // Until the cache is written, rect holds min and max corners while outer holds origin and
        // size. A rect from 250 to 400 inside an outer of x 100, width 200 becomes 250 to 300.
        rect = {std::max(rect.x, outer.x), std::max(rect.y, outer.y), std::min(rect.z, outer.x + outer.z),
                std::min(rect.w, outer.y + outer.w)};
    }
    // Disjoint masks give a negative extent, which becomes 0 so that DrawLayer skips the item.
    cached = glm::ivec4(rect.x, rect.y, std::max(0, rect.z - rect.x), std::max(0, rect.w - rect.y));
    return *cached;
}

void CanvasPainter::DrawLayer(const CanvasLayer& layer, Renderer2D& renderer)
{
    m_ClipRects.assign(layer.clips.size(), std::nullopt);
    for (const CanvasItem& item : layer.items)
    {
        Graphic& graphic = *item.graphic;
        const glm::vec4 multiplier = graphic.Tint() * glm::vec4(1.0f, 1.0f, 1.0f, item.alpha);
        if (multiplier.a <= 0.0f)
            continue;
        std::optional<glm::ivec4> scissor;
        if (item.clip >= 0)
        {
            scissor = ClipRect(layer, item.clip, renderer);
            if (scissor->z == 0 || scissor->w == 0)
                continue;
        }
        const GraphicMesh& mesh = graphic.Mesh();
        if (mesh.indices.empty())
            continue;
        const glm::mat4& toWorld = graphic.GetNode().GetTransform().LocalToWorld();
        m_Vertices.resize(mesh.vertices.size());
        // A pure white multiplier copies the colours unchanged and skips the float conversion for
        // each vertex.
        const bool tinted = multiplier != glm::vec4(1.0f);
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        {
            const Vertex2D& source = mesh.vertices[i];
            Vertex2D& v = m_Vertices[i];
            v.position = glm::vec3(toWorld * glm::vec4(source.position, 1.0f));
            v.uv = source.uv;
            v.color = tinted ? ToColor32(glm::vec4(source.color) / 255.0f * multiplier) : source.color;
        }
        if (mesh.runs.empty())
        {
            DrawState2D state = mesh.state;
            state.scissor = scissor;
            renderer.Submit(state, m_Vertices, mesh.indices);
            continue;
        }
        // Runs share the one vertex buffer and differ in state and index range, so each is its own
        // submission.
        for (const GraphicMesh::Run& run : mesh.runs)
        {
            DrawState2D state = run.state;
            state.scissor = scissor;
            renderer.Submit(state, m_Vertices, std::span(mesh.indices).subspan(run.firstIndex, run.indexCount));
        }
    }
}

} // namespace Engine
