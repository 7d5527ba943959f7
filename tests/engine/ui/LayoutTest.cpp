#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "support/UiFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// Stands in for a wrapped text: it would like one long line, and grows taller as it is made narrower.
struct WrappedBlock : Component, ILayoutElement
{
    float area = 6000.0f;
    float PreferredWidth() const override { return 300.0f; }
    float PreferredHeight() const override
    {
        const float width = GetComponent<RectTransform>()->ComputeRect().width;
        return width > 0.0f ? area / width : 0.0f;
    }
    void Grow(float newArea)
    {
        area = newArea;
        LayoutRebuilder::MarkDirty(*GetComponent<RectTransform>());
    }
};

/// Counts the layout passes that reach its node.
struct PassCounter : Component, ILayoutController
{
    int passes = 0;
    void SetLayoutHorizontal() override { ++passes; }
    void SetLayoutVertical() override {}
};

class Layout : public UiFixture
{
protected:
    Node* Child(Node* parent, glm::vec2 preferred, glm::vec2 flexible = {-1, -1})
    {
        Node* node = MakeRect("item", parent, {0, 0}, {10, 10});
        auto* element = node->AddComponent<LayoutElement>();
        element->SetPreferredSize(preferred.x, preferred.y);
        element->SetFlexibleSize(flexible.x, flexible.y);
        return node;
    }
    /// The child's rectangle in the parent's space, from the parent's top left: left, top, width, height.
    static glm::vec4 Placed(Node* child)
    {
        const auto* rect = child->GetComponent<RectTransform>();
        const auto* parent = rect->ParentRect();
        const RectTransform::Rect p = parent->GetRect();
        const RectTransform::Rect r = rect->GetRect();
        const glm::vec3 at = child->GetTransform().LocalPosition();
        return {at.x + r.x - p.x, (p.y + p.height) - (at.y + r.y + r.height), r.width, r.height};
    }
};

TEST_F(Layout, RowGivesPreferredSizesAndSharesTheRestByFlexibility)
{
    Node* row = MakeRect("row", m_Canvas, {0, 0}, {400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 10, 5, 5});
    group->SetSpacing(10);
    group->SetChildForceExpand(0, false);
    group->SetChildForceExpand(1, false);
    Node* a = Child(row, {50, 30});
    Node* b = Child(row, {100, 30});
    Node* c = Child(row, {50, 30}, {1, 1});
    Step();
    EXPECT_EQ(Placed(a), glm::vec4(10, 5, 50, 30));
    EXPECT_EQ(Placed(b), glm::vec4(70, 5, 100, 30));
    // 160 left over all goes to the flexible one, which also fills the height.
    EXPECT_EQ(Placed(c), glm::vec4(180, 5, 210, 90));
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 240.0f);

    // Too little room: everyone shrinks from preferred toward minimum (0) alike.
    row->GetComponent<RectTransform>()->SetSizeDelta({140, 100});
    Step();
    EXPECT_FLOAT_EQ(Placed(a).z, 25.0f);
    EXPECT_FLOAT_EQ(Placed(b).z, 50.0f);
    // An inactive child takes no room.
    b->SetActive(false);
    Step();
    EXPECT_EQ(Placed(c).x, 70.0f);
}

TEST_F(Layout, ColumnAlignsChildrenItDoesNotSize)
{
    Node* column = MakeRect("column", m_Canvas, {0, 0}, {200, 300});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->SetChildControlSize(0, false);
    group->SetChildControlSize(1, false);
    group->SetChildForceExpand(1, false);
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    group->SetSpacing(20);
    Node* a = MakeRect("a", column, {0, 0}, {100, 40});
    Node* b = MakeRect("b", column, {0, 0}, {60, 80});
    Step();
    // 140 high in 300: 80 above and below; each child centred across.
    EXPECT_EQ(Placed(a), glm::vec4(50, 80, 100, 40));
    EXPECT_EQ(Placed(b), glm::vec4(70, 140, 60, 80));
}

TEST_F(Layout, GridFillsRowsAndAFitterTakesItsHeight)
{
    Node* grid = MakeRect("grid", m_Canvas, {0, 0}, {400, 10});
    auto* group = grid->AddComponent<GridLayoutGroup>();
    group->SetCellSize({100, 50});
    group->SetSpacing({10, 10});
    group->SetConstraint(GridConstraint::FixedColumnCount, 3);
    grid->AddComponent<ContentSizeFitter>()->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    std::vector<Node*> cells;
    for (int i = 0; i < 7; ++i)
        cells.push_back(MakeRect("cell", grid, {0, 0}, {1, 1}));
    Step();
    EXPECT_FLOAT_EQ(grid->GetComponent<RectTransform>()->Size().y, 170.0f);
    EXPECT_EQ(Placed(cells[0]), glm::vec4(0, 0, 100, 50));
    EXPECT_EQ(Placed(cells[4]), glm::vec4(110, 60, 100, 50));
    EXPECT_EQ(Placed(cells[6]), glm::vec4(0, 120, 100, 50));
    group->SetStartCorner(GridCorner::UpperRight);
    Step();
    EXPECT_EQ(Placed(cells[0]), glm::vec4(220, 0, 100, 50));
}

TEST_F(Layout, AFitterSizesFromAnyLayoutElementAndSettlesWhenRead)
{
    Node* label = MakeRect("label", m_Canvas, {0, 0}, {10, 10});
    auto* block = label->AddComponent<WrappedBlock>();
    auto* fitter = label->AddComponent<ContentSizeFitter>();
    fitter->SetFit(FitMode::PreferredSize, FitMode::PreferredSize);
    // No frame has run: the read itself settles the layout, width first, then the height at that width.
    EXPECT_EQ(label->GetComponent<RectTransform>()->Size(), glm::vec2(300, 20));
    block->Grow(9000.0f);
    EXPECT_EQ(label->GetComponent<RectTransform>()->Size(), glm::vec2(300, 30));

    // A list that fits its rows: a row added is counted at the next read.
    Node* list = MakeRect("list", m_Canvas, {0, 0}, {200, 10});
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(4);
    list->AddComponent<ContentSizeFitter>()->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    Child(list, {50, 30});
    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->Size().y, 30.0f);
    Child(list, {50, 30});
    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->Size().y, 64.0f);
    // A child that ignores layout is not counted.
    Child(list, {50, 30})->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->Size().y, 64.0f);
}

TEST_F(Layout, AnIdleCanvasIsNotLaidOutAgainButEveryChangeLaysItOut)
{
    Node* row = MakeRect("row", m_Canvas, {0, 0}, {400, 100});
    row->AddComponent<HorizontalLayoutGroup>();
    Node* a = Child(row, {50, 30});
    Node* b = Child(row, {100, 30});
    Node* spare = MakeRect("spare", m_Canvas, {0, 0}, {10, 10});
    auto* counter = m_Canvas->AddComponent<PassCounter>();
    Step();
    const int settled = counter->passes;
    Step();
    Step();
    EXPECT_EQ(counter->passes, settled) << "nothing changed";

    const struct
    {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a size",
         [&] {
             a->GetComponent<RectTransform>()->SetSizeDelta({20, 20});
         }},
        {"a position",
         [&] {
             spare->GetComponent<RectTransform>()->SetAnchoredPosition({5, 5});
         }},
        {"a preferred size", [&] { a->GetComponent<LayoutElement>()->SetPreferredSize(70, 30); }},
        {"a group setting", [&] { row->GetComponent<HorizontalLayoutGroup>()->SetSpacing(6); }},
        {"a node switched off", [&] { b->SetActive(false); }},
        {"a node switched on", [&] { b->SetActive(true); }},
        {"a node reordered", [&] { b->SetAsFirstSibling(); }},
        {"a node moved", [&] { spare->SetParent(row, false); }},
        {"a node added",
         [&] {
             Child(row, {10, 10});
         }},
        {"a node destroyed", [&] { Node::Destroy(spare); }},
        {"the screen size", [&] { Screen::SetSize(1200, 900); }},
    };
    for (const auto& change : changes)
    {
        const int before = counter->passes;
        change.make();
        Step();
        EXPECT_GT(counter->passes, before) << change.change;
        // A destroyed node leaves at the end of its frame, and the layout after that runs in the next one.
        Step();
        const int after = counter->passes;
        Step();
        EXPECT_EQ(counter->passes, after) << change.change << " settles";
    }
    // The layout that ran is right: b went first, then a at its new preferred width.
    EXPECT_EQ(Placed(b).x, 0.0f);
    EXPECT_EQ(Placed(a).x, Placed(b).z + 6.0f);
}

} // namespace
