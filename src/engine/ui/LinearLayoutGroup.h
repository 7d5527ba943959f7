#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine
{

/// Children in a row or a column, with spacing between them. Along the line, controlled children get their
/// minimum size, growing towards the preferred size and then sharing what is left by their flexible sizes
/// (force-expand makes every child at least 1 flexible); across it, they fill the inner size or keep their own.
class LinearLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    /// Axis 0: width, 1: height.
    bool ChildControlsSize(int axis) const { return m_ChildControl[axis]; }
    void SetChildControlSize(int axis, bool on);
    bool ChildForceExpand(int axis) const { return m_ChildForceExpand[axis]; }
    void SetChildForceExpand(int axis, bool on);

    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

    void VisitFields(FieldVisitor& visitor) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : m_Vertical(vertical) {}
    AxisSizes Sizes(int axis) const override;

private:
    void ChildSizes(const RectTransform& child, int axis, AxisSizes& sizes) const;
    void SetChildrenAlongAxis(int axis);

    bool m_Vertical;
    float m_Spacing = 0.0f;
    bool m_ChildControl[2] = {true, true};
    bool m_ChildForceExpand[2] = {true, true};
};

class HorizontalLayoutGroup final : public LinearLayoutGroup
{
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
    const char* TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup final : public LinearLayoutGroup
{
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
    const char* TypeName() const override { return "VerticalLayoutGroup"; }
};

} // namespace Engine
