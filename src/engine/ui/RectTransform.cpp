/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and into the node's
 * local position. The rectangle is worked out from the parent chain on each read; the last size is
 * kept just to notice changes. Setters end in Changed, which moves the node, marks the layout and
 * goes down to the children when the size differs. GetRect settles pending layout first, while
 * ComputeRect does not, which lets layout code read sizes during a pass.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScreenRay.h"

#include <glm/geometric.hpp>

namespace Engine
{

ORV_REGISTER_COMPONENT(RectTransform);

namespace
{

RectTransform* ParentRectOf(const Node& node)
{
    // Only the direct parent counts: a node without a rectangle in between makes the one below it
    // the top of its own tree.
    Node* parent = node.Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

} // namespace

RectTransform* RectTransform::ParentRect() const
{
    return ParentRectOf(GetNode());
}

void RectTransform::SetAnchorMin(const glm::vec2& v)
{
    SetAnchors(v, m_AnchorMax);
}

void RectTransform::SetAnchorMax(const glm::vec2& v)
{
    SetAnchors(m_AnchorMin, v);
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max)
{
    // Writing equal values stops here, so a layout pass that changes nothing causes no further
    // work.
    if (min == m_AnchorMin && max == m_AnchorMax)
        return;
    m_AnchorMin = min;
    m_AnchorMax = max;
    Changed();
}

void RectTransform::SetPivot(const glm::vec2& v)
{
    if (v == m_Pivot)
        return;
    m_Pivot = v;
    // The rectangle moves about the node's origin without changing size: its graphics must rebuild.
    for (const auto& component : GetNode().Components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
            graphic->SetDirty();
    Changed();
}

void RectTransform::SetSizeDelta(const glm::vec2& v)
{
    if (v == m_SizeDelta)
        return;
    m_SizeDelta = v;
    Changed();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& v)
{
    if (v == m_AnchoredPosition)
        return;
    m_AnchoredPosition = v;
    Changed();
}

glm::vec2 RectTransform::OffsetMin() const
{
    // Where the lower left corner lies from the lower left anchor: position 10, size delta 40 and
    // pivot 0.5 give -10, and OffsetMax gives 30.
    return m_AnchoredPosition - m_SizeDelta * m_Pivot;
}

glm::vec2 RectTransform::OffsetMax() const
{
    return m_AnchoredPosition + m_SizeDelta * (glm::vec2(1.0f) - m_Pivot);
}

void RectTransform::SetOffsetMin(const glm::vec2& v)
{
    const glm::vec2 change = v - OffsetMin();
    // Moves one corner and keeps the other. Raising the minimum from -10 to 0 in that example
    // makes the size delta 30 and the position 15, so OffsetMax is still 30.
    SetSizeAndPosition(m_SizeDelta - change, m_AnchoredPosition + change * (glm::vec2(1.0f) - m_Pivot));
}

void RectTransform::SetOffsetMax(const glm::vec2& v)
{
    const glm::vec2 change = v - OffsetMax();
    // The mirror case: the position moves by the pivot's share of the change, which leaves
    // OffsetMin as it was.
    SetSizeAndPosition(m_SizeDelta + change, m_AnchoredPosition + change * m_Pivot);
}

void RectTransform::SetSizeAndPosition(const glm::vec2& sizeDelta, const glm::vec2& anchoredPosition)
{
    if (sizeDelta == m_SizeDelta && anchoredPosition == m_AnchoredPosition)
        return;
    // Both values are stored before the single Changed call, so listeners do not see a new size
    // with an old position.
    m_SizeDelta = sizeDelta;
    m_AnchoredPosition = anchoredPosition;
    Changed();
}

glm::vec2 RectTransform::ParentSize() const
{
    const RectTransform* parent = ParentRect();
    return parent ? parent->ComputeRect().Size() : glm::vec2(0.0f);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    glm::vec2 sizeDelta = m_SizeDelta;
    // The anchors already contribute their span of the parent: a size of 150 in a parent of 200
    // with anchors 0 and 1 needs a size delta of -50. Without a parent the size delta is the size
    // itself.
    sizeDelta[axis] = size - ParentSize()[axis] * (m_AnchorMax[axis] - m_AnchorMin[axis]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    glm::vec2 anchorMin = m_AnchorMin, anchorMax = m_AnchorMax, sizeDelta = m_SizeDelta, position = m_AnchoredPosition;
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    // The position is that of the pivot, measured from the chosen edge: inset 10, size 40 and
    // pivot 0.5 give 30 from the left or bottom, and -30 from the right or top.
    position[axis] = fromEnd ? -inset - size * (1.0f - m_Pivot[axis]) : inset + size * m_Pivot[axis];
    if (anchorMin == m_AnchorMin && anchorMax == m_AnchorMax && sizeDelta == m_SizeDelta &&
        position == m_AnchoredPosition)
        return;
    m_AnchorMin = anchorMin;
    m_AnchorMax = anchorMax;
    m_SizeDelta = sizeDelta;
    m_AnchoredPosition = position;
    Changed();
}

void RectTransform::Stretch()
{
    if (m_AnchorMin == glm::vec2(0.0f) && m_AnchorMax == glm::vec2(1.0f) && m_SizeDelta == glm::vec2(0.0f) &&
        m_AnchoredPosition == glm::vec2(0.0f))
        return;
    m_AnchorMin = glm::vec2(0.0f);
    m_AnchorMax = glm::vec2(1.0f);
    m_SizeDelta = glm::vec2(0.0f);
    m_AnchoredPosition = glm::vec2(0.0f);
    Changed();
}

RectTransform::Rect RectTransform::ComputeRect() const
{
    const RectTransform* parent = ParentRect();
    // The canvas drives a top rectangle before the fields are read below, so what it sets counts
    // in this result.
    if (!parent)
        if (Canvas* canvas = GetNode().GetComponent<Canvas>())
            canvas->DriveRootRect();
    const glm::vec2 parentSize = parent ? parent->ComputeRect().Size() : glm::vec2(0.0f);
    const glm::vec2 size = parentSize * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    // The origin is the pivot: a size of 100 by 50 with pivot (0.5, 0) starts at (-50, 0).
    const Rect rect{-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
    // Reading the rectangle is also what detects a resize, so this const call can run listeners.
    CheckSize(rect.Size());
    return rect;
}

RectTransform::Rect RectTransform::GetRect() const
{
    LayoutRebuilder::SettleFor(*this);
    return ComputeRect();
}

void RectTransform::CheckSize(const glm::vec2& size) const
{
    if (size == m_LastSize)
        return;
    // A negative last width stands for no size seen yet; the first size is recorded without
    // notifying.
    const bool first = m_LastSize.x < 0.0f;
    // Stored before the listeners run, so one that reads the rectangle again finds the size
    // unchanged.
    m_LastSize = size;
    // A resize made from within a listener is recorded but starts no nested round of
    // notifications.
    if (first || m_Notifying)
        return;
    m_Notifying = true;
    struct Reset
    {
        bool& flag;
        // Lowers the flag even if a listener throws, or later resizes would go unreported.
        ~Reset() { flag = false; }
    } reset{m_Notifying};
    for (const auto& component : GetNode().Components())
        if (auto* listener = dynamic_cast<IRectSizeListener*>(component.get()); listener && component->IsAlive())
            listener->OnRectTransformDimensionsChange();
    OnSizeChanged.Raise();
}

void RectTransform::Apply() const
{
    const RectTransform* parent = ParentRect();
    Rect parentRect;
    if (parent)
        parentRect = parent->ComputeRect();
    // The node's position is relative to the parent's pivot, so anchors are measured from the
    // parent's lower left corner, not from zero.
    const glm::vec2 parentMin(parentRect.x, parentRect.y);
    const glm::vec2 parentSize = parentRect.Size();
    const glm::vec2 anchorMin = parentMin + parentSize * m_AnchorMin;
    const glm::vec2 anchorMax = parentMin + parentSize * m_AnchorMax;
    // With a parent 200 wide and pivot 0.5 the corner is at -100. Both anchors at 0 and position
    // 10 put the node at -90; anchors 0 and 1 with pivot 0.5 put it at 10.
    const glm::vec2 pivotAt = anchorMin + (anchorMax - anchorMin) * m_Pivot + m_AnchoredPosition;
    Transform& transform = GetNode().GetTransform();
    const glm::vec3& current = transform.LocalPosition();
    // Writes when x or y differs and keeps z, which this class does not control.
    if (current.x != pivotAt.x || current.y != pivotAt.y)
        transform.SetLocalPosition({pivotAt.x, pivotAt.y, current.z});
}

void RectTransform::Changed()
{
    // Copied first, because ComputeRect below overwrites the last size.
    const glm::vec2 before = m_LastSize;
    Apply();
    const glm::vec2 after = ComputeRect().Size();
    LayoutRebuilder::MarkDirty(*this);
    // The descent goes on only where a size changed; a child whose own size comes out the same
    // ends it for its branch.
    if (before == after)
        return;
    Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i)
        if (auto* child = node.Child(i)->GetComponent<RectTransform>())
            child->Changed();
}

void RectTransform::ApplyTree()
{
    Apply();
    // Called for its effect, not its result: it records the size and notifies listeners. Unlike
    // Changed, this walk goes down whether or not the size differs.
    ComputeRect();
    Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i)
        if (auto* child = node.Child(i)->GetComponent<RectTransform>())
            child->ApplyTree();
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const
{
    // Bring the chain up to date first, so that a parent resized this frame is already reflected.
    for (const RectTransform* rt = this; rt; rt = rt->ParentRect())
        rt->Apply();
    // May run a pending layout; rectangles moved by it are reapplied through their setters, before
    // the transform is used below.
    const Rect r = GetRect();
    const Transform& transform = GetNode().GetTransform();
    // Corners run lower left, upper left, upper right, lower right.
    corners[0] = transform.TransformPoint({r.x, r.y, 0.0f});
    corners[1] = transform.TransformPoint({r.x, r.y + r.height, 0.0f});
    corners[2] = transform.TransformPoint({r.x + r.width, r.y + r.height, 0.0f});
    corners[3] = transform.TransformPoint({r.x + r.width, r.y, 0.0f});
}

bool RectTransform::ScreenPointToLocal(const glm::vec2& screenPoint, const Camera* camera, glm::vec2& local) const
{
    // Apply reads the parent's rectangle, not its node position, so walking from child to top
    // brings the chain up to date in one go.
    for (const RectTransform* rt = this; rt; rt = rt->ParentRect())
        rt->Apply();
    return ScreenRay::ToLocalPlane(screenPoint, camera, GetNode().GetTransform(), local);
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screenPoint, const Camera* camera) const
{
    glm::vec2 local;
    // A point that cannot be converted counts as outside.
    if (!ScreenPointToLocal(screenPoint, camera, local))
        return false;
    const Rect r = GetRect();
    // Point and rectangle share the pivot as origin, so the test also holds for a rotated or
    // scaled node. Points exactly on an edge count as inside.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

void RectTransform::OnEnable()
{
    Apply();
    LayoutRebuilder::MarkDirty(*this);
    if (RectTransform* parent = ParentRect())
        LayoutRebuilder::MarkDirty(*parent);
}

void RectTransform::OnDisable()
{
    // The parent's tree must close the gap, since layout groups skip inactive children.
    if (RectTransform* parent = ParentRect())
        LayoutRebuilder::MarkDirty(*parent);
}

void RectTransform::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_AnchorMin", m_AnchorMin);
    visitor.Value("m_AnchorMax", m_AnchorMax);
    visitor.Value("m_Pivot", m_Pivot);
    visitor.Value("m_SizeDelta", m_SizeDelta);
    visitor.Value("m_AnchoredPosition", m_AnchoredPosition);
}

void RectTransform::OnFieldsLoaded()
{
    // Visited fields are handed over directly, past the setters, so the node position is derived
    // from them here.
    Apply();
}

} // namespace Engine
