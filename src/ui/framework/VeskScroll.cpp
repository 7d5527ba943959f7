/*
 * Lays out and recycles the widgets of a long list. InitScroll stores the sizes and count, and
 * Fill then measures the view, clears the old widgets and requests new ones from item 0 until they
 * reach past the view. Scrolling moves a window of data indices, m_LowerBorder to m_UpperBorder,
 * one item at a time: a widget is released at one end and another requested at the other. Entry k
 * of m_VisibleElements belongs to item m_LowerBorder + k, which is why null entries are kept in
 * the list. Positions are computed from the data index alone, so an item has a place even without
 * a widget.
 */
#include "ui/framework/VeskScroll.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/PrefabObjectUI.h"
#include "ui/framework/WidgetInterfaces.h"

#include <algorithm>
#include <cmath>

ORV_REGISTER_COMPONENT_AS(RUI::VeskScroll, "VeskScroll");
ORV_REGISTER_COMPONENT_AS(RUI::SmartScroll, "SmartScroll");

namespace RUI
{

namespace
{

constexpr Engine::EnumName PLACEMENT_NAMES[] = {
    {"Grid", static_cast<int>(VeskScroll::DataPlacement::Grid)},
    {"Single", static_cast<int>(VeskScroll::DataPlacement::Single)},
};
constexpr float SIZE_EPSILON = 0.001f;

} // namespace

void VeskScroll::InitScroll(IScrollHost* parent, int elemWidth, int elemHeight, int elementCount, int /*border*/,
                            int displacement)
{
    m_ScrollInit = true;
    m_Parent = parent;
    m_Displacement = displacement;
    m_ElementCount = elementCount;
    m_ElementWidth = elemWidth;
    m_ElementHeight = elemHeight;
    m_ElementHalfWidth = elemWidth / 2;
    m_ElementHalfHeight = elemHeight / 2;
    if (m_ShowLogs)
        Engine::Log::Info("InitScroll {} x {}, {} items", elemWidth, elemHeight, elementCount);
    Fill();
}

// The stored setup survives, so a later size change fills the list again with the same count.
void VeskScroll::ClearScroll()
{
    if (m_Parent)
        ClearAllElements();
}

// Starts over from item 0: the fill resets the borders and puts the content back at its beginning.
void VeskScroll::RecalculateAllElements(int elementsCount)
{
    m_ElementCount = elementsCount;
    ScrollSizeChange();
}

void VeskScroll::ScrollSizeChange()
{
    if (m_ShowLogs)
        Engine::Log::Info("ScrollSizeChange");
    Fill();
}

// Used as a divisor, so a missing host or a scale of zero or less counts as 1.
float VeskScroll::Scale() const
{
    const float s = m_Parent ? m_Parent->GetScale() : 1.0f;
    return s > 0.0f ? s : 1.0f;
}

// Whole tiles that fit the view's height, gaps not counted: a height of 350 with tiles of 100
// gives 3. A tile height of 0 gives no rows instead of a division by zero.
int VeskScroll::Rows() const
{
    return m_ElementHeight > 0 ? static_cast<int>(m_LastHeight / static_cast<float>(m_ElementHeight)) : 0;
}

void VeskScroll::MeasureView()
{
    // Measured at every fill and every recycling: a change of layout can move the view without resizing it.
    Engine::RectTransform* view = m_RectTransform();
    if (!view)
        return;
    glm::vec3 corners[4];
    view->GetWorldCorners(corners);
    // World corners divided by the host's scale come out in the same units as the element sizes,
    // so MoveForward can compare them directly.
    const float s = Scale();
    const glm::vec2 low = glm::vec2(corners[0]) / s;
    const glm::vec2 high = glm::vec2(corners[2]) / s;
    const glm::vec2 size = view->Size();
    if (IsHorizontal())
    {
        m_ScrollLength = size.x;
        m_ElementDimension = static_cast<float>(m_ElementWidth);
        m_VisibleMin = low.x;
        m_VisibleMax = high.x;
    }
    else
    {
        m_ScrollLength = size.y;
        m_ElementDimension = static_cast<float>(m_ElementHeight);
        // World y grows upwards while a vertical list runs down, so here m_VisibleMin is the
        // larger number. MoveForward turns its comparisons round for this case.
        m_VisibleMin = high.y; // the top
        m_VisibleMax = low.y;
    }
    m_ScrollHalfLength = m_ScrollLength * 0.5f;
    m_ElementHalfDimension = m_ElementDimension * 0.5f;
}

void VeskScroll::ClearAllElements()
{
    if (m_ShowLogs)
        Engine::Log::Info("ClearAllElements");
    if (m_Parent)
        m_Parent->ClearScrollElements(*this);
    m_VisibleElements.clear();
    m_LowerBorder = 0;
    m_UpperBorder = 0;
    m_ViewWindow = 0;
}

void VeskScroll::Fill()
{
    // Until the view has a size there is nothing to fill; the values stored by InitScroll wait for
    // the next call, such as the one from ScrollSizeChange.
    if (!m_ScrollInit || std::abs(m_LastWidth) < SIZE_EPSILON || std::abs(m_LastHeight) < SIZE_EPSILON)
        return;
    // Measuring has to come first, since the bound, the item positions and the content size below
    // all use its results.
    MeasureView();
    ClearAllElements();
    const float bound = m_ScrollLength + m_ElementDimension * 0.5f;
    if (m_DPType == DataPlacement::Grid)
        FillGrid(bound);
    else if (bound >= 0.0f)
        FillSingle(bound);
    const int displayed = static_cast<int>(m_VisibleElements.size());
    m_LowerBorder = 0;
    m_UpperBorder = std::max(0, std::min(displayed - 1, m_ElementCount));
    m_ViewWindow = m_UpperBorder - m_LowerBorder + 1;
    SetContentSize();
    // The fill moved the content: the next move is measured from here, not from before the fill.
    m_PrevValue = ContentOffset();
    m_CurrValue = m_PrevValue;
}

// The test follows the request, so one item past the bound is included as a reserve for scrolling.
// With a view of 300, items of 100 and gaps of 10 the bound is 350 and the centres are 60, 170,
// 280 and 390: items 0 to 3 are requested.
void VeskScroll::FillSingle(float bound)
{
    for (int i = 0; i < m_ElementCount; ++i)
    {
        Request(i, false);
        if (AxisPosition(i) > bound)
            break;
    }
}

void VeskScroll::FillGrid(float bound)
{
    const int rows = Rows();
    if (rows < 1)
    {
        if (m_ShowLogs)
            Engine::Log::Error("ROWS = 0. Not enought space for scrol!!!!");
        return;
    }
    // The height left over by the rows is shared among the rows + 1 gaps, none larger than
    // m_Displacement. For a height of 350, tiles of 100 and a displacement of 20, 3 rows leave 50,
    // less than the 80 wanted, and 50 / 4 is cut to 12.
    const float left = std::fmod(m_LastHeight, static_cast<float>(m_ElementHeight));
    m_VertDispl = static_cast<int>(std::min(left, static_cast<float>(m_Displacement * (rows + 1))) /
                                   static_cast<float>(rows + 1));
    const int g = m_Displacement;
    const int w = m_ElementWidth;
    for (int i = 0; i < m_ElementCount; ++i)
    {
        Request(i, false);
        // Tiles come column by column. The fill ends with the first tile of a column whose left
        // neighbour has its centre beyond the bound, so that neighbour is complete.
        const int column = i / rows;
        const float previousColumn =
            column == 0 ? 0.0f : static_cast<float>(g + m_ElementHalfWidth + (column - 1) * (g + w));
        if (i == m_ElementCount - 1 || previousColumn > bound)
            break;
    }
}

// One gap precedes each item: with a size of 100 and a gap of 10, item 2 is centred at 200 + 50 +
// 30 = 280.
float VeskScroll::AxisPosition(int index) const
{
    const float d = m_ElementDimension;
    const float i = static_cast<float>(index);
    return d * i + m_ElementHalfDimension + static_cast<float>(m_Displacement) * (i + 1.0f);
}

glm::vec2 VeskScroll::PositionOf(int index) const
{
    if (m_DPType == DataPlacement::Grid)
    {
        // Index 7 with 3 rows is column 2, row 1. Columns are spaced by m_Displacement and rows by
        // m_VertDispl, which FillGrid must have computed before tiles are placed. At least one row
        // is assumed, to keep the division valid.
        const int rows = std::max(1, Rows());
        const int column = index / rows;
        const int row = index % rows;
        const int g = m_Displacement;
        const int v = m_VertDispl;
        return {static_cast<float>(g + m_ElementHalfWidth + column * (g + m_ElementWidth)),
                -static_cast<float>(v + m_ElementHalfHeight + row * (v + m_ElementHeight))};
    }
    const float p = AxisPosition(index);
    return IsHorizontal() ? glm::vec2(p, 0.0f) : glm::vec2(0.0f, -p);
}

namespace
{
/// Grid tiles hang from the content's top left; a vertical list's rows from its top centre and a horizontal list's
/// from its left middle, so that the cross axis, which the placement leaves at 0, centres them.
glm::vec2 AnchorFor(VeskScroll::DataPlacement placement, bool horizontal)
{
    if (placement == VeskScroll::DataPlacement::Grid)
        return {0.0f, 1.0f};
    return horizontal ? glm::vec2(0.0f, 0.5f) : glm::vec2(0.5f, 1.0f);
}
} // namespace

void VeskScroll::Place(PrefabObjectUI* widget, int index)
{
    Engine::RectTransform* rect = widget ? widget->m_RectTransform() : nullptr;
    if (!rect)
        return;
    const glm::vec2 anchor = AnchorFor(m_DPType, IsHorizontal());
    rect->SetAnchors(anchor, anchor);
    // PositionOf returns centres, so the pivot must be the widget's middle.
    rect->SetPivot({0.5f, 0.5f});
    m_Position = PositionOf(index);
    rect->SetAnchoredPosition(m_Position);
}

void VeskScroll::Request(int index, bool atFront)
{
    if (!m_Parent)
        return;
    // The host's own list holds only the widgets it gave, so its position skips the empty entries.
    const int visIndex = atFront ? 0
                                 : static_cast<int>(std::count_if(m_VisibleElements.begin(), m_VisibleElements.end(),
                                                                  [](PrefabObjectUI* w) { return w != nullptr; }));
    PrefabObjectUI* widget = m_Parent->ShowScrollElement(index, visIndex, *this);
    if (atFront)
        m_VisibleElements.insert(m_VisibleElements.begin(), widget);
    else
        m_VisibleElements.push_back(widget);
    // Placed after the host has parented the widget, because the anchors refer to the parent. A
    // null widget keeps its entry but is not placed.
    Place(widget, index);
}

void VeskScroll::Release(std::size_t position)
{
    if (position >= m_VisibleElements.size())
        return;
    // The host never received the null entries, so they are left out of its index: in {A, null,
    // B}, B is at position 2 here and at 1 in the host's list. The count must be taken before the
    // entry is erased.
    if (m_VisibleElements[position] && m_Parent)
    {
        const auto hostIndex =
            std::count_if(m_VisibleElements.begin(), m_VisibleElements.begin() + static_cast<std::ptrdiff_t>(position),
                          [](PrefabObjectUI* w) { return w != nullptr; });
        m_Parent->HideScrollElement(static_cast<int>(hostIndex), *this);
    }
    m_VisibleElements.erase(m_VisibleElements.begin() + static_cast<std::ptrdiff_t>(position));
}

void VeskScroll::SetContentSize()
{
    Engine::RectTransform* content = Content();
    if (!content)
        return;
    const float g = static_cast<float>(m_Displacement);
    const float n = static_cast<float>(m_ElementCount);
    float length = 0.0f;
    if (m_DPType == DataPlacement::Single)
        length = m_ElementDimension * n + g * (n + 1.0f);
    else
    {
        const int rows = Rows();
        // Rounded up, so that a partly filled last column has room: 7 items in 3 rows take 3
        // columns.
        const int columns = rows < 1 ? 0 : (m_ElementCount + rows - 1) / rows;
        const float c = static_cast<float>(columns);
        length = columns < 1 ? 0.0f : g * (c + 1.0f) + c * static_cast<float>(m_ElementWidth);
    }
    StopMovement();
    if (IsHorizontal())
    {
        content->SetOffsetMin({0.0f, 0.0f});
        // The offsets hold the difference from the view's length: content of 1000 in a view of 300
        // gets 700 on the far side, while the leading edge stays at 0.
        content->SetOffsetMax({length - m_ScrollLength, 0.0f});
    }
    else
    {
        content->SetOffsetMin({0.0f, m_ScrollLength - length});
        content->SetOffsetMax({0.0f, 0.0f});
    }
}

float VeskScroll::ContentOffset() const
{
    const Engine::RectTransform* content = Content();
    if (!content)
        return 0.0f;
    return IsHorizontal() ? content->OffsetMax().x : content->OffsetMax().y;
}

float VeskScroll::AxisCentreOf(int index) const
{
    // Where the item is, from its data index: an empty entry has a place too.
    const Engine::RectTransform* content = Content();
    if (!content)
        return 0.0f;
    const Engine::RectTransform::Rect r = content->GetRect();
    const glm::vec2 anchor = AnchorFor(m_DPType, IsHorizontal());
    // The anchor's point in the content's rectangle plus the anchored position gives the centre in
    // local space; the transform then includes the current scroll.
    const glm::vec2 local = glm::vec2(r.x + anchor.x * r.width, r.y + anchor.y * r.height) + PositionOf(index);
    const glm::vec3 world = content->GetTransform().TransformPoint(glm::vec3(local, 0.0f));
    return (IsHorizontal() ? world.x : world.y) / Scale();
}

// Tells whether one more step is due: the item at the trailing end must lie wholly outside the
// view, its centre more than half an item past the edge, and there must be data left on the other
// side. With the left edge at 0 and items of 100, the first item goes once its centre is below
// -50.
bool VeskScroll::MoveForward(bool forward) const
{
    if (m_VisibleElements.empty())
        return false;
    if (IsHorizontal())
        return forward ? AxisCentreOf(m_LowerBorder) < m_VisibleMin - m_ElementHalfDimension &&
                             m_UpperBorder < m_ElementCount - 1
                       : AxisCentreOf(m_UpperBorder) > m_VisibleMax + m_ElementHalfDimension && m_LowerBorder > 0;
    if (IsVertical())
        return forward ? AxisCentreOf(m_LowerBorder) > m_VisibleMin + m_ElementHalfDimension &&
                             m_UpperBorder < m_ElementCount - 1
                       : AxisCentreOf(m_UpperBorder) < m_VisibleMax - m_ElementHalfDimension && m_LowerBorder > 0;
    return false;
}

void VeskScroll::OnScrollValueChanged(glm::vec2)
{
    // After ChangeElementsCount has lowered the count below the number of entries, recycling stops
    // until the list is filled again.
    if (m_VisibleElements.empty() || m_ElementCount < static_cast<int>(m_VisibleElements.size()))
        return;
    MeasureView();
    m_CurrValue = ContentOffset();
    const bool horizontal = IsHorizontal();
    // Positive means towards later items: the content's offset falls in a horizontal list and
    // rises in a vertical one.
    const float moved = horizontal ? m_PrevValue - m_CurrValue : m_CurrValue - m_PrevValue;
    // m_PrevValue is kept on this path: two moves of 3 give 3, then 6, and the second one
    // recycles.
    if (std::abs(moved) <= MOVE_THRESHOLD)
        return; // slow drags add up until they pass the threshold
    if (moved > 0.0f)
    {
        while (MoveForward(true))
        {
            if (m_ShowLogs)
                Engine::Log::Info("Jump forward {}", m_UpperBorder + 1);
            // Releasing first puts the widget back in the host's pool before the next one is asked
            // for. Both borders move together, so the window keeps its length, and the loop ends
            // at the last item at the latest.
            Release(0);
            ++m_LowerBorder;
            ++m_UpperBorder;
            Request(m_UpperBorder, false);
        }
    }
    else
    {
        while (MoveForward(false))
        {
            if (m_ShowLogs)
                Engine::Log::Info("Jump back {}", m_LowerBorder - 1);
            Release(m_VisibleElements.size() - 1);
            --m_LowerBorder;
            --m_UpperBorder;
            // m_LowerBorder is already lowered here, so it names the item that enters at the
            // front.
            Request(m_LowerBorder, true);
        }
    }
    m_ViewWindow = m_UpperBorder - m_LowerBorder + 1;
    m_PrevValue = m_CurrValue;
}

void VeskScroll::VisitFields(Engine::FieldVisitor& visitor)
{
    ComplexScroll::VisitFields(visitor);
    visitor.Enum("m_DPType", m_DPType, PLACEMENT_NAMES);
}

void SmartScroll::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_Border", m_Border);
    visitor.Value("m_Disp", m_Disp);
    visitor.Ref("m_ScrollRect", m_ScrollRect);
    visitor.Ref("m_RTrsScrollView", m_RTrsScrollView);
    visitor.Ref("m_RTrsContent", m_RTrsContent);
    visitor.Value("m_Down", m_Down);
    visitor.Value("m_TestScale", m_TestScale);
}

} // namespace RUI
