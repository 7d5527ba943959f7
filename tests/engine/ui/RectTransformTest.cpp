/*
 * Checks the geometry of RectTransform by placing children under a parent whose screen position is
 * known and comparing their corners with numbers worked out by hand. The fixture builds the parent
 * on the canvas from UiFixture, Child hangs a configured rectangle under it, and ExpectCorners
 * compares two opposite corners in screen coordinates. The expected values therefore depend on the
 * parent spanning 100 to 500 across and 50 to 250 up, so changing SetUp shifts nearly all of them.
 * Most reads follow a setter with no frame step between, which requires sizes and positions to be
 * current on demand.
 */
#include "engine/ui/RectTransform.h"

#include "support/UiFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

// Counts the resize callbacks its node receives, so a test can tell one notification from none or
// from a repeated one.
struct SizeListener : Component, IRectSizeListener
{
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

class RectTransformTest : public UiFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the parent is created under its m_Canvas.
        UiFixture::SetUp();
        // A 400 x 200 parent whose lower left corner lies at (100, 50) on screen.
        m_Parent = MakeRect("Parent", m_Canvas, {-450.0f, -300.0f}, {400.0f, 200.0f})->GetComponent<RectTransform>();
    }
    // Every call adds another node under m_Parent and leaves earlier ones in place, so a loop
    // piles up siblings; they don't affect one another, as each is placed from the parent's
    // rectangle alone.
    RectTransform* Child(const glm::vec2& anchorMin, const glm::vec2& anchorMax, const glm::vec2& sizeDelta,
                         const glm::vec2& pivot = {0.5f, 0.5f}, const glm::vec2& position = {0.0f, 0.0f})
    {
        auto* rect = Node::Create("Child", &m_Parent->GetNode())->AddComponent<RectTransform>();
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(sizeDelta);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    /// The lower left and upper right corners on screen.
    static void ExpectCorners(const RectTransform& rect, float x0, float y0, float x1, float y1)
    {
        // Index 0 is the lower left corner and index 2 the one diagonally opposite. Two corners
        // pin down an upright rectangle but not a turned one, which is why the rotation test reads
        // a corner itself.
        glm::vec3 c[4];
        rect.GetWorldCorners(c);
        EXPECT_NEAR(c[0].x, x0, 1e-3f);
        EXPECT_NEAR(c[0].y, y0, 1e-3f);
        EXPECT_NEAR(c[2].x, x1, 1e-3f);
        EXPECT_NEAR(c[2].y, y1, 1e-3f);
    }

    RectTransform* m_Parent = nullptr;
};

TEST_F(RectTransformTest, AllSixteenAnchorPresetsPlaceTheChild)
{
    // Per axis: anchors, the size delta (negative insets when stretched) and the expected screen span.
    struct AxisCase
    {
        const char* name;
        // With a centred pivot and no offset, lo and hi lie evenly about the midpoint of the
        // anchors.
        float anchorMin, anchorMax, sizeDelta, lo, hi;
    };
    // The parent spans 100 to 500 here. "left" puts both anchors at 100, so a width of 40 covers
    // 80 to 120; "stretch" takes the full 400 less 20, which is 380 about the centre 300, or 110
    // to 490.
    const AxisCase xs[] = {
        {"left", 0.0f, 0.0f, 40.0f, 80.0f, 120.0f},
        {"centre", 0.5f, 0.5f, 40.0f, 280.0f, 320.0f},
        {"right", 1.0f, 1.0f, 40.0f, 480.0f, 520.0f},
        {"stretch", 0.0f, 1.0f, -20.0f, 110.0f, 490.0f},
    };
    // The same sums over 50 to 250: "top" anchors at 250, so a height of 20 reaches 10 beyond the
    // parent's edge, to 260.
    const AxisCase ys[] = {
        {"bottom", 0.0f, 0.0f, 20.0f, 40.0f, 60.0f},
        {"middle", 0.5f, 0.5f, 20.0f, 140.0f, 160.0f},
        {"top", 1.0f, 1.0f, 20.0f, 240.0f, 260.0f},
        {"stretch", 0.0f, 1.0f, -20.0f, 60.0f, 240.0f},
    };
    for (const AxisCase& x : xs)
        for (const AxisCase& y : ys)
        {
            // Names the combination in a failure message, such as "left top", since the loops
            // share the same assertions.
            SCOPED_TRACE(std::string(x.name) + " " + y.name);
            RectTransform* rect =
                Child({x.anchorMin, y.anchorMin}, {x.anchorMax, y.anchorMax}, {x.sizeDelta, y.sizeDelta});
            ExpectCorners(*rect, x.lo, y.lo, x.hi, y.hi);
            EXPECT_NEAR(rect->Size().x, x.hi - x.lo, 1e-3f);
            EXPECT_NEAR(rect->Size().y, y.hi - y.lo, 1e-3f);
        }
}

TEST_F(RectTransformTest, PivotSetsWhichPointTheAnchoredPositionMoves)
{
    struct Case
    {
        glm::vec2 pivot;
        // Left, bottom, right and top on screen, in the order ExpectCorners takes them.
        glm::vec4 expected;
    };
    // The anchors meet at the parent's centre (300, 150) and the position adds (10, 5), so the
    // pivot lands on (310, 155) in every case. Pivot (1, 1) makes that the upper right corner, and
    // the 40 x 20 rectangle reaches back to (270, 135).
    const Case cases[] = {
        {{0.0f, 0.0f}, {310.0f, 155.0f, 350.0f, 175.0f}},
        {{0.5f, 0.5f}, {290.0f, 145.0f, 330.0f, 165.0f}},
        {{1.0f, 1.0f}, {270.0f, 135.0f, 310.0f, 155.0f}},
        {{0.0f, 1.0f}, {310.0f, 135.0f, 350.0f, 155.0f}},
    };
    for (const Case& c : cases)
    {
        RectTransform* rect = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, 20.0f}, c.pivot, {10.0f, 5.0f});
        ExpectCorners(*rect, c.expected.x, c.expected.y, c.expected.z, c.expected.w);
        // GetRect is relative to the pivot, so its left edge is minus the pivot's share of the
        // width: -20 for a pivot of 0.5.
        EXPECT_NEAR(rect->GetRect().x, -c.pivot.x * 40.0f, 1e-4f);
    }
    // Offsets are the corners' distances from the anchors, whatever the pivot.
    RectTransform* stretched = Child({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 1.0f});
    // The lower left becomes (100 + 10, 50 + 10) and the upper right (500 - 30, 250 - 20); insets
    // from the upper right are negative.
    stretched->SetOffsetMin({10.0f, 10.0f});
    stretched->SetOffsetMax({-30.0f, -20.0f});
    ExpectCorners(*stretched, 110.0f, 60.0f, 470.0f, 230.0f);
    EXPECT_EQ(stretched->OffsetMin(), glm::vec2(10.0f, 10.0f));
    EXPECT_EQ(stretched->OffsetMax(), glm::vec2(-30.0f, -20.0f));
}

TEST_F(RectTransformTest, ScaleAndRotationTurnAboutThePivot)
{
    RectTransform* rect = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, 20.0f});
    // Scaling doubles 40 x 20 to 80 x 40 about the centred pivot at (300, 150), giving 260 to 340
    // and 130 to 170.
    rect->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    ExpectCorners(*rect, 260.0f, 130.0f, 340.0f, 170.0f);
    // The scale goes back to one first, or the turned corner would lie twice as far from the
    // pivot.
    rect->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    glm::vec3 c[4];
    rect->GetWorldCorners(c);
    // A quarter turn counter-clockwise (y up): the lower left corner goes to the lower right.
    EXPECT_NEAR(c[0].x, 310.0f, 1e-3f);
    // The corner starts at (-20, -10) from the pivot and turns to (10, -20), hence (310, 130).
    EXPECT_NEAR(c[0].y, 130.0f, 1e-3f);
}

TEST_F(RectTransformTest, ReadsAreCurrentAtOnceAlsoOnInactiveNodes)
{
    RectTransform* rect = Child({0.0f, 0.0f}, {1.0f, 1.0f}, {-20.0f, -20.0f});
    // Deactivated before the parent grows, so the new size has to reach a node that is already
    // inactive.
    rect->GetNode().SetActive(false);
    m_Parent->SetSizeDelta({600.0f, 300.0f});
    // The parent grew about its centre (300, 150): it now spans 0..600 by 0..300, less the insets.
    ExpectCorners(*rect, 10.0f, 10.0f, 590.0f, 290.0f);
    EXPECT_EQ(rect->Size(), glm::vec2(580.0f, 280.0f));
    // The node's own transform follows too, for code that reads it directly.
    EXPECT_NEAR(rect->GetTransform().Position().x, 300.0f, 1e-3f);
}

TEST_F(RectTransformTest, SizeChangesReachTheRectangleAndItsComponentsOnly)
{
    RectTransform* stretched = Child({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    RectTransform* fixed = Child({0.5f, 0.5f}, {0.5f, 0.5f}, {40.0f, 20.0f});
    auto* stretchedListener = stretched->GetNode().AddComponent<SizeListener>();
    auto* fixedListener = fixed->GetNode().AddComponent<SizeListener>();
    int raised = 0;
    stretched->OnSizeChanged.Add(nullptr, [&] { ++raised; });
    // Listeners added after the rectangles were set up hear nothing from a frame in which no size
    // changes.
    Step();
    EXPECT_EQ(stretchedListener->changes, 0);

    // The width grows from 400 to 500. The stretched child follows and is notified within the
    // call, before any frame step; the fixed one keeps its 40 x 20.
    m_Parent->SetSizeDelta({500.0f, 200.0f});
    EXPECT_EQ(stretchedListener->changes, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(fixedListener->changes, 0);
    m_Parent->SetAnchoredPosition({0.0f, 0.0f}); // a move is no resize
    // Axis 0 is the horizontal one: the width goes from 40 to 60 and the height stays 20.
    fixed->SetSizeWithCurrentAnchors(0, 60.0f);
    // Counting after a frame also shows that the step does not report the same change twice.
    Step();
    EXPECT_EQ(stretchedListener->changes, 1);
    EXPECT_EQ(fixedListener->changes, 1);
    EXPECT_EQ(fixed->Size(), glm::vec2(60.0f, 20.0f));
}

TEST_F(RectTransformTest, ScalerMatchesTheReferenceWidth)
{
    Node* canvas = MakeCanvas("Scaled", 1);
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({500.0f, 900.0f});
    auto* full = Node::Create("Full", canvas)->AddComponent<RectTransform>();
    full->Stretch();
    // 1500 pixels over 500 reference units give 3, and the canvas is then 900 / 3 = 300 units
    // high. The reference height of 900 plays no part.
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 3.0f);
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->Size(), glm::vec2(500.0f, 300.0f));
    ExpectCorners(*full, 0.0f, 0.0f, 1500.0f, 900.0f);

    // No step follows the resize: the factor 1000 / 500 = 2 and the height 900 / 2 = 450 must be
    // there on the next read.
    Screen::SetSize(1000, 900);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
    EXPECT_EQ(full->Size(), glm::vec2(500.0f, 450.0f));
    ExpectCorners(*full, 0.0f, 0.0f, 1000.0f, 900.0f);
}

} // namespace
