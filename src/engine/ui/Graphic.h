#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer2D.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Engine
{

class Canvas;
class RectTransform;

/// The vertices one graphic contributes to its canvas, in the node's local space (pixels, y up).
struct GraphicMesh
{
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    DrawState2D state;
    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
    /// Adds a quad from lower-left (x0, y0) to upper-right (x1, y1) with uv rectangle (u0, v0, u1, v1).
    void AddQuad(float x0, float y0, float x1, float y1, const glm::vec4& uv, const glm::vec4& color);
};

/// Base of everything a canvas draws (images, texts). Drawn in hierarchy order; a graphic is a raycast target
/// when RaycastTarget() is set and its node is active.
class Graphic : public Component
{
public:
    const glm::vec4& Color() const { return m_Color; }
    void SetColor(const glm::vec4& color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha);
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    /// The canvas asks for fresh vertices after SetDirty.
    void SetDirty() { m_Dirty = true; }
    bool IsDirty() const { return m_Dirty; }
    /// Fills the mesh; called by the canvas when dirty or when the rectangle changed.
    virtual void Rebuild(GraphicMesh& mesh) = 0;
    /// Whether a screen point hits the graphic (rectangle test by default).
    virtual bool HitTest(const glm::vec2& screenPoint, const class Camera* camera) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec4 m_Color{1.0f};
    bool m_RaycastTarget = true;
    bool m_Dirty = true;
};

} // namespace Engine
