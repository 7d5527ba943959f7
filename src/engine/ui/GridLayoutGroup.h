#pragma once

#include "engine/ui/LayoutGroup.h"

#include <glm/vec2.hpp>

namespace Engine
{

enum class GridCorner
{
    UpperLeft,
    UpperRight,
    LowerLeft,
    LowerRight,
};

enum class GridAxis
{
    Horizontal, ///< fill rows first
    Vertical,   ///< fill columns first
};

enum class GridConstraint
{
    Flexible, ///< as many columns as fit the width
    FixedColumnCount,
    FixedRowCount,
};

/// Children in cells of one size, filled from a corner along rows or columns.
class GridLayoutGroup final : public LayoutGroup
{
public:
    const glm::vec2& CellSize() const { return m_CellSize; }
    void SetCellSize(const glm::vec2& size);
    const glm::vec2& Spacing() const { return m_Spacing; }
    void SetSpacing(const glm::vec2& spacing);
    void SetStartCorner(GridCorner corner);
    void SetStartAxis(GridAxis axis);
    void SetConstraint(GridConstraint constraint, int count);

    /// Cells are sized in the horizontal pass and placed in the vertical one, once the width is known.
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GridLayoutGroup"; }

protected:
    AxisSizes Sizes(int axis) const override;

private:
    /// Cells that fit along an axis of the given size.
    int CellsThatFit(int axis, float size) const;

    glm::vec2 m_CellSize{100.0f, 100.0f};
    glm::vec2 m_Spacing{0.0f};
    GridCorner m_StartCorner = GridCorner::UpperLeft;
    GridAxis m_StartAxis = GridAxis::Horizontal;
    GridConstraint m_Constraint = GridConstraint::Flexible;
    int m_ConstraintCount = 2;
};

} // namespace Engine
