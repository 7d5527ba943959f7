/*
 * Keeps the cached mesh and colour that drawn UI components share. Setters and callbacks only
 * raise a dirty flag; the next Mesh() call empties the cache and has the subclass refill it
 * through Rebuild, so several changes between two calls cost one rebuild. Enabling or disabling
 * also marks the rectangle for a new layout.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

std::uint8_t ToByte(float channel)
{
    // Halves round away from zero: 0.5 gives 127.5 and so 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

glm::u8vec4 ToColor32(const glm::vec4& color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void GraphicMesh::AddQuad(float x0, float y0, float x1, float y1, const glm::vec4& uv, const glm::vec4& color)
{
    // Taken before the vertices go in, so that a second quad indexes 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const glm::u8vec4 c = ToColor32(color);
    vertices.push_back({{x0, y0, 0.0f}, {uv.x, uv.y}, c});
    vertices.push_back({{x0, y1, 0.0f}, {uv.x, uv.w}, c});
    vertices.push_back({{x1, y1, 0.0f}, {uv.z, uv.w}, c});
    vertices.push_back({{x1, y0, 0.0f}, {uv.z, uv.y}, c});
    // Clockwise on screen (y up): lower left, upper left, upper right is the front.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + i);
}

void Graphic::SetColor(const glm::vec4& color)
{
    if (color == m_Color)
        return;
    m_Color = color;
    SetDirty();
}

void Graphic::SetAlpha(float alpha)
{
    SetColor({m_Color.r, m_Color.g, m_Color.b, alpha});
}

RectTransform* Graphic::GetRectTransform() const
{
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const
{
    return GetComponentInParent<Canvas>();
}

const GraphicMesh& Graphic::Mesh()
{
    if (m_Dirty)
    {
        // Cleared before Rebuild, so that a SetDirty raised during it survives to the next call.
        m_Dirty = false;
        m_Mesh.Clear();
        // Clear() leaves the state alone, so it is reset here.
        m_Mesh.state = DrawState2D{};
        Rebuild(m_Mesh);
    }
    return m_Mesh;
}

bool Graphic::HitTest(const glm::vec2& screenPoint, const Camera* camera) const
{
    const RectTransform* rect = GetRectTransform();
    return rect && rect->ContainsScreenPoint(screenPoint, camera);
}

void Graphic::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_Color", m_Color);
    visitor.Value("m_RaycastTarget", m_RaycastTarget);
    // The visitor may have written a new colour.
    SetDirty();
}

void Graphic::OnEnable()
{
    SetDirty();
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkDirty(*rect);
}

void Graphic::OnDisable()
{
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkDirty(*rect);
}

} // namespace Engine
