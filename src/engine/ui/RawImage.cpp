/*
 * Emits one quad covering the rectangle, showing a chosen part of a texture. The setters mark the
 * graphic dirty, and Rebuild reads the current values.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/render/Texture.h"

namespace Engine
{

ORV_REGISTER_COMPONENT(RawImage);
ORV_REGISTER_COMPONENT(HitArea);

void RawImage::SetTexture(std::shared_ptr<Texture> texture)
{
    m_Texture = std::move(texture);
    SetDirty();
}

void RawImage::SetUvRect(const glm::vec4& rect)
{
    m_UvRect = rect;
    SetDirty();
}

void RawImage::Rebuild(GraphicMesh& mesh)
{
    // A raw pointer: ownership stays with m_Texture.
    mesh.state.texture = m_Texture.get();
    const RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    const RectTransform::Rect r = rect->ComputeRect();
    // Turns corner and size into two corners: (0.25, 0, 0.5, 1) becomes (0.25, 0, 0.75, 1).
    const glm::vec4 uv(m_UvRect.x, m_UvRect.y, m_UvRect.x + m_UvRect.z, m_UvRect.y + m_UvRect.w);
    mesh.AddQuad(r.x, r.y, r.x + r.width, r.y + r.height, uv, Color());
}

void RawImage::VisitFields(FieldVisitor& visitor)
{
    Graphic::VisitFields(visitor);
    visitor.Value("m_UvRect", m_UvRect);
}

} // namespace Engine
