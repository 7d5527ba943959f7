#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine
{

/// A screen rectangle: anchors in the parent's rectangle, pivot, size delta and anchored position, as offsets
/// from the anchors. World units of screen-space canvases are pixels, y up. Values are correct when read in the
/// same frame, also on inactive nodes: the rectangle is computed from the parent's on demand.
class RectTransform final : public Component
{
public:
    const glm::vec2& AnchorMin() const { return m_AnchorMin; }
    const glm::vec2& AnchorMax() const { return m_AnchorMax; }
    const glm::vec2& Pivot() const { return m_Pivot; }
    const glm::vec2& SizeDelta() const { return m_SizeDelta; }
    const glm::vec2& AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchorMin(const glm::vec2& v);
    void SetAnchorMax(const glm::vec2& v);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& v);
    void SetSizeDelta(const glm::vec2& v);
    void SetAnchoredPosition(const glm::vec2& v);
    /// Offsets of the lower-left and upper-right corners from their anchors.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(const glm::vec2& v);
    void SetOffsetMax(const glm::vec2& v);
    /// Sets the size along one axis (0 = x, 1 = y) keeping the pivot in place.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Stretches over the whole parent.
    void Stretch();
    enum class Edge
    {
        Left,
        Right,
        Bottom,
        Top,
    };
    /// Anchors the rectangle to one edge of the parent, inset from it and with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// The rectangle in local space relative to the pivot: x, y (lower left), width, height.
    struct Rect
    {
        float x = 0, y = 0, width = 0, height = 0;
        glm::vec2 Size() const { return {width, height}; }
    };
    Rect GetRect() const;
    glm::vec2 Size() const
    {
        const Rect r = GetRect();
        return {r.width, r.height};
    }
    /// The four corners in world space: lower left, upper left, upper right, lower right.
    void GetWorldCorners(glm::vec3 corners[4]) const;
    /// True when the screen point (pixels, y up) falls inside, given the camera of a world-space canvas.
    bool ContainsScreenPoint(const glm::vec2& screenPoint, const class Camera* camera = nullptr) const;
    /// The screen point on the rectangle's plane in local space (pixels from the pivot); false when the camera's
    /// ray misses the plane.
    bool ScreenPointToLocal(const glm::vec2& screenPoint, const class Camera* camera, glm::vec2& local) const;
    /// The rectangle of the parent node, or null at the top of a rectangle tree.
    RectTransform* ParentRect() const;

    /// Raised when the rectangle's size changes (checked in the layout phase and on each read that finds it
    /// changed); components on the node also get OnRectTransformDimensionsChange.
    Signal<> OnSizeChanged;

    /// Brings the node's local position in line with the anchors; called by every setter and when the parent's
    /// rectangle changes.
    void Apply() const;
    /// Applies this rectangle and every one below it, noticing size changes (the layout phase).
    void ApplyTree();
    /// The rectangle without first settling pending layout (what layout itself reads).
    Rect ComputeRect() const;

    void VisitFields(FieldVisitor& visitor) override;
    void OnFieldsLoaded() override;
    const char* TypeName() const override { return "RectTransform"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 ParentSize() const;
    void SetSizeAndPosition(const glm::vec2& sizeDelta, const glm::vec2& anchoredPosition);
    /// Re-applies after a setter and passes a size change on to the children.
    void Changed();
    void CheckSize(const glm::vec2& size) const;

    glm::vec2 m_AnchorMin{0.5f, 0.5f};
    glm::vec2 m_AnchorMax{0.5f, 0.5f};
    glm::vec2 m_Pivot{0.5f, 0.5f};
    glm::vec2 m_SizeDelta{100.0f, 100.0f};
    glm::vec2 m_AnchoredPosition{0.0f, 0.0f};
    mutable glm::vec2 m_LastSize{-1.0f, -1.0f};
    mutable bool m_Notifying = false;
    mutable bool m_LayoutDirty = true; ///< on the top rectangle of a tree: its layout has pending changes
    friend class LayoutRebuilder;
};

/// Implemented by components that want to hear that their node's rectangle changed size.
class IRectSizeListener
{
public:
    virtual ~IRectSizeListener() = default;
    virtual void OnRectTransformDimensionsChange() = 0;
};

} // namespace Engine
