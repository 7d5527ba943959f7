/*
 * Gathers the children that take part in a layout, turns padding and alignment into offsets, and
 * writes a child's anchors, size and position one axis at a time. The setters here store a value
 * and mark the rectangle tree; placing happens later, when the rebuilder runs the group. Derived
 * groups supply the sizes and call the placement helpers.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

void LayoutGroup::SetPadding(const glm::vec4& padding)
{
    m_Padding = padding;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment)
{
    m_ChildAlignment = alignment;
    MarkDirty();
}

void LayoutGroup::MarkDirty()
{
    if (RectTransform* rect = GetComponent<RectTransform>())
        LayoutRebuilder::MarkDirty(*rect);
}

const std::vector<RectTransform*>& LayoutGroup::Children() const
{
    std::vector<RectTransform*>& children = m_Children;
    children.clear();
    const Node& node = GetNode();
    for (int i = 0; i < node.ChildCount(); ++i)
    {
        Node* child = node.Child(i);
        if (!child->ActiveInHierarchy())
            continue;
        if (auto* rect = child->GetComponent<RectTransform>(); rect && !LayoutUtility::IgnoresLayout(*rect))
            children.push_back(rect);
    }
    return children;
}

float LayoutGroup::OwnSize(int axis) const
{
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect ? rect->ComputeRect().Size()[axis] : 0.0f;
}

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    // Reads the alignment as a cell of a grid three wide, row by row, so the enumerators must keep
    // that order: value 5 is column 2, row 1, giving 1 across and 0.5 down.
    const int a = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    // Negative when the content is too big: 100 of room for 140, centred, moves the start by -20,
    // so it overflows both sides equally.
    const float surplus = OwnSize(axis) - required;
    return (axis == 0 ? m_Padding.x : m_Padding.z) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, std::optional<float> size)
{
    // Read before the anchors collapse, since a stretched child's size depends on them.
    const float own = size ? *size : child.ComputeRect().Size()[axis];
    glm::vec2 sizeDelta = child.SizeDelta(), position = child.AnchoredPosition();
    glm::vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    sizeDelta[axis] = own;
    // The vertical anchor is the top edge and y points up, hence the negation: pos 10, size 40,
    // pivot 0.5 gives -30.
    position[axis] = axis == 0 ? pos + own * child.Pivot()[axis] : -pos - own * (1.0f - child.Pivot()[axis]);
    child.SetAnchors(anchorMin, anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(position);
}

void LayoutGroup::VisitFields(FieldVisitor& visitor)
{
    visitor.Value("m_Padding", m_Padding);
    visitor.Enum("m_ChildAlignment", m_ChildAlignment, TEXT_ANCHOR_NAMES);
}

} // namespace Engine
