#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Engine
{

class Canvas;
class RectTransform;

/// A colour as the bytes of a vertex (channels clamped to 0..1 and rounded).
glm::u8vec4 ToColor32(const glm::vec4& color);

/// The vertices one graphic contributes to its canvas, in the node's local space (pixels, y up).
struct GraphicMesh
{
    /// A stretch of the indices drawn with its own state (a text whose glyphs come from two atlas pages).
    struct Run
    {
        DrawState2D state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    DrawState2D state;
    /// Empty: every index is drawn with `state`.
    std::vector<Run> runs;
    void Clear()
    {
        vertices.clear();
        indices.clear();
        runs.clear();
    }
    /// Adds a quad from lower-left (x0, y0) to upper-right (x1, y1) with uv rectangle (u0, v0, u1, v1).
    void AddQuad(float x0, float y0, float x1, float y1, const glm::vec4& uv, const glm::vec4& color);
};

/// Base of everything a canvas draws (images, texts). Drawn in hierarchy order; a graphic is a raycast target
/// when RaycastTarget() is set and its node is active.
class Graphic : public Component, public IRectSizeListener
{
public:
    const glm::vec4& Color() const { return m_Color; }
    void SetColor(const glm::vec4& color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha);
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }
    /// A colour the canvas multiplies in when drawing, without rebuilding (a button's state tint).
    const glm::vec4& Tint() const { return m_Tint; }
    void SetTint(const glm::vec4& tint) { m_Tint = tint; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    /// The canvas asks for fresh vertices after SetDirty.
    void SetDirty() { m_Dirty = true; }
    bool IsDirty() const { return m_Dirty; }
    /// Fills the mesh; called by the canvas when dirty or when the rectangle changed.
    virtual void Rebuild(GraphicMesh& mesh) = 0;
    /// The local-space mesh, rebuilt first when dirty.
    const GraphicMesh& Mesh();
    /// Whether a screen point hits the graphic (rectangle test by default).
    virtual bool HitTest(const glm::vec2& screenPoint, const class Camera* camera) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    GraphicMesh m_Mesh;
    glm::vec4 m_Color{1.0f};
    glm::vec4 m_Tint{1.0f};
    bool m_RaycastTarget = true;
    bool m_Dirty = true;
};

} // namespace Engine
