#pragma once

#include "ui/framework/ComplexScroll.h"

#include <span>
#include <vector>

namespace RUI
{

class IScrollHost;
class PrefabObjectUI;

/// A recycling list: its host owns the data and the widget pools. The list asks for the widgets of the items in
/// and next to the view, places them, and as the content scrolls gives back the widget that left on one side and
/// asks for the next item on the other, so the number of live widgets depends on the view, not on the list.
/// Items lie in one line along the scroll axis (Single) or in columns filled top to bottom (Grid, horizontal).
class VeskScroll : public ComplexScroll
{
public:
    enum class DataPlacement
    {
        Grid = 0,
        Single = 1,
    };
    /// A move smaller than this is added to the next one.
    static constexpr float MOVE_THRESHOLD = 5.0f;

    DataPlacement m_DPType = DataPlacement::Single;

    /// Remembers the host, sizes and count, then lays the list out (once the view's size is known).
    void InitScroll(IScrollHost* parent, int elemWidth, int elemHeight, int elementCount, int border, int displacement);
    void ClearScroll();
    /// Stores a new count without laying anything out again.
    void ChangeElementsCount(int elementsCount) { m_ElementCount = elementsCount; }
    void RecalculateAllElements(int elementsCount) override;
    void ScrollSizeChange() override;
    void OnScrollValueChanged(glm::vec2 value) override;

    /// The displayed widgets in data order; an entry is null where the host gave none.
    std::span<PrefabObjectUI* const> VisibleElements() const { return m_VisibleElements; }
    int LowerBorder() const { return m_LowerBorder; }
    int UpperBorder() const { return m_UpperBorder; }
    int ElementCount() const { return m_ElementCount; }
    int RowGap() const { return m_VertDispl; }
    /// Where data item index sits in the content: its anchored position under the anchor of its placement.
    glm::vec2 PositionOf(int index) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "VeskScroll"; }

private:
    bool IsHorizontal() const { return Horizontal(); }
    bool IsVertical() const { return !Horizontal() && Vertical(); }
    int Rows() const;
    float Scale() const;
    void MeasureView();
    void ClearAllElements();
    void Fill();
    void FillSingle(float bound);
    void FillGrid(float bound);
    void SetContentSize();
    /// Asks the host for the widget of index at the front or the back and places it.
    void Request(int index, bool atFront);
    void Place(PrefabObjectUI* widget, int index);
    /// p(i), the centre of item i along the scroll axis from the content's leading edge.
    float AxisPosition(int index) const;
    /// Gives the entry at a display position back to the host.
    void Release(std::size_t position);
    bool MoveForward(bool forward) const;
    /// The centre of data item index on the scroll axis, in the units of the view's edges.
    float AxisCentreOf(int index) const;
    float ContentOffset() const;

    float m_VisibleMin = 0.0f;
    float m_VisibleMax = 0.0f;
    float m_ScrollLength = 0.0f;
    float m_ScrollHalfLength = 0.0f;
    float m_ElementDimension = 0.0f;
    float m_ElementHalfDimension = 0.0f;
    std::vector<PrefabObjectUI*> m_VisibleElements;
    IScrollHost* m_Parent = nullptr;
    int m_Displacement = 0;
    int m_VertDispl = 0;
    int m_ElementCount = 0;
    int m_ElementWidth = 0;
    int m_ElementHeight = 0;
    int m_ElementHalfWidth = 0;
    int m_ElementHalfHeight = 0;
    int m_LowerBorder = 0;
    int m_UpperBorder = 0;
    int m_ViewWindow = 0;
    bool m_ScrollInit = false;
    float m_CurrValue = 0.0f;
    float m_PrevValue = 0.0f;
    glm::vec2 m_Position{0.0f};
};

/// A settings holder placed in scenes; no code reads it.
class SmartScroll : public Engine::Component
{
public:
    float m_Border = 0.0f;
    float m_Disp = 0.0f;
    Engine::Handle<Engine::ScrollRect> m_ScrollRect;
    Engine::Handle<Engine::RectTransform> m_RTrsScrollView;
    Engine::Handle<Engine::RectTransform> m_RTrsContent;
    bool m_Down = false;
    float m_TestScale = 3.0f;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "SmartScroll"; }
};

} // namespace RUI
