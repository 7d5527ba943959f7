/*
 * Works out the room a line of children needs, then hands out the room there is, one axis per
 * call. Both steps take each child's numbers from ChildSizes, so the size reported to the parent
 * and the placement follow the same rules. The layout pass enters through SetChildrenAlongAxis,
 * while size queries from outside enter through Sizes.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine
{

ORV_REGISTER_COMPONENT(HorizontalLayoutGroup);
ORV_REGISTER_COMPONENT(VerticalLayoutGroup);

void LinearLayoutGroup::SetSpacing(float spacing)
{
    m_Spacing = spacing;
    MarkDirty();
}

void LinearLayoutGroup::SetChildControlSize(int axis, bool on)
{
    // The axis indexes a two-element array unchecked, so it must be 0 or 1.
    m_ChildControl[axis] = on;
    MarkDirty();
}

void LinearLayoutGroup::SetChildForceExpand(int axis, bool on)
{
    m_ChildForceExpand[axis] = on;
    MarkDirty();
}

void LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis, AxisSizes& sizes) const
{
    if (m_ChildControl[axis])
    {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    else
    {
        // A child that keeps its own size has equal minimum and preferred sizes, so a tight line
        // does not shrink its slot.
        sizes.min = sizes.preferred = child.ComputeRect().Size()[axis];
        sizes.flexible = 0.0f;
    }
    if (m_ChildForceExpand[axis])
        sizes.flexible = std::max(sizes.flexible, 1.0f);
}

LayoutGroup::AxisSizes LinearLayoutGroup::Sizes(int axis) const
{
    const float padding = PaddingAlong(axis);
    AxisSizes total{padding, padding, 0.0f};
    // True when the axis runs across the line: a column on axis 0, or a row on axis 1. Across, the
    // largest child counts; along, the children add up.
    const bool across = m_Vertical != (axis == 1);
    const auto& children = Children();
    for (const RectTransform* child : children)
    {
        AxisSizes c;
        ChildSizes(*child, axis, c);
        if (across)
        {
            total.min = std::max(total.min, c.min + padding);
            total.preferred = std::max(total.preferred, c.preferred + padding);
            total.flexible = std::max(total.flexible, c.flexible);
        }
        else
        {
            total.min += c.min + m_Spacing;
            total.preferred += c.preferred + m_Spacing;
            total.flexible += c.flexible;
        }
    }
    if (!across && !children.empty())
    {
        // The loop adds one spacing per child, one more than there are gaps: three children of 20
        // with spacing 5 reach 75, corrected to 70.
        total.min -= m_Spacing;
        total.preferred -= m_Spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void LinearLayoutGroup::SetChildrenAlongAxis(int axis)
{
    const float size = OwnSize(axis);
    const bool control = m_ChildControl[axis];
    const float alignment = AlignmentOnAxis(axis);
    const bool across = m_Vertical != (axis == 1);
    if (across)
    {
        const float inner = size - PaddingAlong(axis);
        for (RectTransform* child : Children())
        {
            AxisSizes c;
            ChildSizes(*child, axis, c);
            // With size 100, padding 20, minimum 0 and preferred 50, the slot is 50 for a child
            // without flexible size and 80 for a flexible one.
            const float required = std::clamp(inner, c.min, c.flexible > 0.0f ? size : c.preferred);
            const float start = StartOffset(axis, required);
            if (control)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - c.preferred) * alignment);
        }
        return;
    }
    const AxisSizes total = Sizes(axis);
    float pos = axis == 0 ? Padding().x : Padding().z;
    float flexibleShare = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f)
    {
        // With nothing flexible the line moves as one block by the alignment. Otherwise the
        // flexible children use up the surplus and the line starts at the padding. StartOffset
        // adds the padding itself, so it is taken off here.
        if (total.flexible == 0.0f)
            pos = StartOffset(axis, total.preferred - PaddingAlong(axis));
        else
            flexibleShare = surplus / total.flexible;
    }
    float toPreferred = 0.0f;
    // How far every child grows from minimum to preferred: totals of 60 and 100 in a size of 80
    // give 0.5. Below the total minimum it stays 0 and the line overflows. The test above avoids
    // dividing by zero.
    if (total.min != total.preferred)
        toPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    // Taken after Sizes, which fills the same list.
    for (RectTransform* child : Children())
    {
        AxisSizes c;
        ChildSizes(*child, axis, c);
        // A surplus of 60 over a flexible total of 3 makes the share 20, so a child with preferred
        // 40 and flexible 1 gets 60.
        const float childSize = c.min + (c.preferred - c.min) * toPreferred + c.flexible * flexibleShare;
        if (control)
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
            SetChildAlongAxis(*child, axis, pos + (childSize - c.preferred) * alignment);
        // Advances by the slot, not by the child's own size, so a child that keeps its size still
        // takes its whole share.
        pos += childSize + m_Spacing;
    }
}

void LinearLayoutGroup::VisitFields(FieldVisitor& visitor)
{
    LayoutGroup::VisitFields(visitor);
    visitor.Value("m_Spacing", m_Spacing);
    visitor.Value("m_ChildControlWidth", m_ChildControl[0]);
    visitor.Value("m_ChildControlHeight", m_ChildControl[1]);
    visitor.Value("m_ChildForceExpandWidth", m_ChildForceExpand[0]);
    visitor.Value("m_ChildForceExpandHeight", m_ChildForceExpand[1]);
}

} // namespace Engine
