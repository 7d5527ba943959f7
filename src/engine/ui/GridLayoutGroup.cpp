/*
 * Arranges children in a grid of equal cells. Sizes reports the space the grid wants, the
 * horizontal pass gives the children their cell size, and the vertical pass works out rows and
 * columns and places them. Placement waits for the vertical pass because a flexible grid derives
 * its columns from its final width. Every setter marks the layout dirty.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine
{

ORV_REGISTER_COMPONENT(GridLayoutGroup);

namespace
{

// The numbers must match the enumerators, and SetLayoutVertical does arithmetic on the corner
// values.
constexpr EnumName CORNER_NAMES[] = {
    {"UpperLeft", 0},
    {"UpperRight", 1},
    {"LowerLeft", 2},
    {"LowerRight", 3},
};
constexpr EnumName AXIS_NAMES[] = {{"Horizontal", 0}, {"Vertical", 1}};
constexpr EnumName CONSTRAINT_NAMES[] = {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};

int CeilDiv(int a, int b)
{
    // Rounds up: 7 children in lines of 3 need (7 + 3 - 1) / 3 = 3 lines.
    return b <= 0 ? 0 : (a + b - 1) / b;
}

} // namespace

void GridLayoutGroup::SetCellSize(const glm::vec2& size)
{
    m_CellSize = size;
    MarkDirty();
}

void GridLayoutGroup::SetSpacing(const glm::vec2& spacing)
{
    m_Spacing = spacing;
    MarkDirty();
}

void GridLayoutGroup::SetStartCorner(GridCorner corner)
{
    m_StartCorner = corner;
    MarkDirty();
}

void GridLayoutGroup::SetStartAxis(GridAxis axis)
{
    m_StartAxis = axis;
    MarkDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count)
{
    m_Constraint = constraint;
    // The count serves as a divisor and as a number of cells, so it is kept at 1 or more.
    m_ConstraintCount = std::max(1, count);
    MarkDirty();
}

int GridLayoutGroup::CellsThatFit(int axis, float size) const
{
    const float step = m_CellSize[axis] + m_Spacing[axis];
    if (step <= 0.0f)
        return INT_MAX;
    // n cells have only n - 1 gaps, so one spacing is added to the room before dividing. With
    // cells of 100, spacing 10 and padding 20, a size of 340 gives 330 / 110 = 3; without the
    // added spacing it would give 2. The small extra term keeps an exact fit from being rounded
    // down by float error.
    return std::max(1, static_cast<int>(std::floor((size - PaddingAlong(axis) + m_Spacing[axis] + 0.001f) / step)));
}

LayoutGroup::AxisSizes GridLayoutGroup::Sizes(int axis) const
{
    const int n = static_cast<int>(Children().size());
    const int count = std::max(1, m_ConstraintCount);
    int minCells = 1, preferredCells = 1;
    if (axis == 0)
    {
        // A fixed column count sets the width outright, while a fixed row count lets the children
        // decide it. A flexible grid can shrink to one column but prefers a roughly square shape:
        // 7 children ask for 3 columns.
        if (m_Constraint == GridConstraint::FixedColumnCount)
            minCells = preferredCells = count;
        else if (m_Constraint == GridConstraint::FixedRowCount)
            minCells = preferredCells = CeilDiv(n, count);
        else
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    else
    {
        // A flexible height follows from the columns that fit the current width, so the width must
        // be settled before this is asked.
        if (m_Constraint == GridConstraint::FixedColumnCount)
            minCells = CeilDiv(n, count);
        else if (m_Constraint == GridConstraint::FixedRowCount)
            minCells = count;
        else
            minCells = CeilDiv(n, CellsThatFit(0, OwnSize(0)));
        preferredCells = minCells;
    }
    const float step = m_CellSize[axis] + m_Spacing[axis];
    AxisSizes sizes;
    // The last cell has no gap after it, hence the spacing taken off: 3 cells of 100 with spacing
    // 10 and padding 20 need 20 + 330 - 10 = 340.
    sizes.min = PaddingAlong(axis) + step * static_cast<float>(minCells) - m_Spacing[axis];
    sizes.preferred = PaddingAlong(axis) + step * static_cast<float>(preferredCells) - m_Spacing[axis];
    sizes.flexible = -1.0f;
    return sizes;
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    for (RectTransform* child : Children())
    {
        // The position 0 is provisional; the vertical pass sets the real column.
        SetChildAlongAxis(*child, 0, 0.0f, m_CellSize.x);
        glm::vec2 sizeDelta = child->SizeDelta();
        sizeDelta.y = m_CellSize.y;
        child->SetSizeDelta(sizeDelta);
    }
}

void GridLayoutGroup::SetLayoutVertical()
{
    const auto& children = Children();
    const int n = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    if (m_Constraint == GridConstraint::FixedColumnCount)
    {
        columns = m_ConstraintCount;
        rows = std::max(1, CeilDiv(n, columns));
    }
    else if (m_Constraint == GridConstraint::FixedRowCount)
    {
        rows = m_ConstraintCount;
        columns = std::max(1, CeilDiv(n, rows));
    }
    else
    {
        columns = CellsThatFit(0, OwnSize(0));
        rows = CellsThatFit(1, OwnSize(1));
    }
    // Children per line along the start axis: a row's length when filling rows, a column's when
    // filling columns.
    const int perLine = m_StartAxis == GridAxis::Horizontal ? columns : rows;
    const int lines = std::max(1, CeilDiv(n, perLine));
    // Trims the grid to the cells in use, so that the alignment applies to the occupied block: 2
    // children in a row with room for 5 use 2 columns. The inner max keeps the clamp's upper bound
    // from falling below 1 when there are no children.
    int usedColumns, usedRows;
    if (m_StartAxis == GridAxis::Horizontal)
    {
        usedColumns = std::clamp(columns, 1, std::max(1, n));
        usedRows = std::clamp(rows, 1, lines);
    }
    else
    {
        usedRows = std::clamp(rows, 1, std::max(1, n));
        usedColumns = std::clamp(columns, 1, lines);
    }
    const glm::vec2 required(
        static_cast<float>(usedColumns) * m_CellSize.x + static_cast<float>(usedColumns - 1) * m_Spacing.x,
        static_cast<float>(usedRows) * m_CellSize.y + static_cast<float>(usedRows - 1) * m_Spacing.y);
    const glm::vec2 start(StartOffset(0, required.x), StartOffset(1, required.y));
    const int corner = static_cast<int>(m_StartCorner);
    for (int i = 0; i < n; ++i)
    {
        // Filling rows of 3, child 4 lands at x = 1, y = 1; filling columns of 2, it lands at x =
        // 2, y = 0.
        int x = m_StartAxis == GridAxis::Horizontal ? i % perLine : i / perLine;
        int y = m_StartAxis == GridAxis::Horizontal ? i / perLine : i % perLine;
        // Odd corner values are the right-hand ones and values from 2 up the lower ones.
        // LowerRight (3) mirrors both axes, so in a 3 by 2 grid child 0 moves from (0, 0) to (2,
        // 1).
        if (corner % 2 == 1)
            x = usedColumns - 1 - x;
        if (corner / 2 == 1)
            y = usedRows - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (m_CellSize.x + m_Spacing.x) * static_cast<float>(x), m_CellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(y), m_CellSize.y);
    }
}

void GridLayoutGroup::VisitFields(FieldVisitor& visitor)
{
    LayoutGroup::VisitFields(visitor);
    visitor.Value("m_CellSize", m_CellSize);
    visitor.Value("m_Spacing", m_Spacing);
    visitor.Enum("m_StartCorner", m_StartCorner, CORNER_NAMES);
    visitor.Enum("m_StartAxis", m_StartAxis, AXIS_NAMES);
    visitor.Enum("m_Constraint", m_Constraint, CONSTRAINT_NAMES);
    visitor.Value("m_ConstraintCount", m_ConstraintCount);
}

} // namespace Engine
