/*
 * Draws lines into a small picture and checks single pixels and the frame counters. MakeLine puts
 * each line on a node of its own. The tests then change that line and draw again, so later checks
 * build on the state left by earlier ones.
 */
#include "engine/render/LineRenderer.h"

#include "DrawingFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::DrawingTest;
using TestSupport::Near;

namespace
{

LineRenderer* MakeLine(std::vector<glm::vec3> points)
{
    auto* line = Node::Create("trail")->AddComponent<LineRenderer>();
    line->SetPoints(std::move(points));
    line->SetWidth(0.5f);
    line->ColorGradient() = {{0.0f, glm::vec4(1, 0, 0, 1)}, {1.0f, glm::vec4(0, 0, 1, 1)}};
    return line;
}

TEST_F(DrawingTest, ALineDrawsAFacingStripWithItsGradientAndWidth)
{
    MakeCamera();
    // Three points make two segments of two triangles each, hence 4. At 32 pixels to a unit, x
    // from -1 to 1 spans the whole picture.
    LineRenderer* line = MakeLine({{-1, 0, 5}, {0, 0, 5}, {1, 0, 5}});
    Image image = Draw();
    EXPECT_EQ(gl->renderer->LastFrame().drawCalls, 1);
    EXPECT_EQ(gl->renderer->LastFrame().triangles, 4);
    EXPECT_GT(image.At(2, 32).r, 230);
    EXPECT_LT(image.At(2, 32).b, 25);
    EXPECT_GT(image.At(61, 32).b, 230);
    EXPECT_TRUE(Near(image.At(32, 32), {0.5f, 0, 0.5f, 1}, 6));
    // Half a width of 0.5 is 8 pixels either side.
    EXPECT_GT(image.At(32, 26).r, 100);
    EXPECT_TRUE(Near(image.At(32, 44), {0, 0, 0, 1}));

    // Tapered to a fifth: wide at its start, thin at its end.
    line->WidthCurve() = {{0.0f, 1.0f}, {1.0f, 0.2f}};
    image = Draw();
    // Six pixels off the middle row: the half width is still about 7.6 pixels at x = 4, but only
    // about 2 at x = 60.
    EXPECT_GT(image.At(4, 38).r, 100);
    EXPECT_TRUE(Near(image.At(60, 38), {0, 0, 0, 1}));
    EXPECT_GT(image.At(60, 32).b, 100);
}

TEST_F(DrawingTest, ALineInLocalSpaceFollowsItsNodeAndAPointDrawsNothing)
{
    MakeCamera();
    LineRenderer* line = MakeLine({{-1, 0, 0}, {1, 0, 0}});
    line->SetUseWorldSpace(false);
    line->GetTransform().SetPosition({0, 0.5f, 5});
    Image image = Draw();
    EXPECT_TRUE(Near(image.At(32, 32), {0, 0, 0, 1}));
    // Half a unit is 16 pixels off the middle row; the sum accepts either direction of y.
    EXPECT_GT(image.At(32, 16).r + image.At(32, 48).r, 100);

    // A copy draws the same strip.
    auto* copy = Node::Instantiate(line->GetNode())->GetComponent<LineRenderer>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Points(), line->Points());
    EXPECT_FALSE(copy->UseWorldSpace());
    EXPECT_EQ(copy->ColorGradient().size(), 2u);
    // With the source off, the lit pixels can only come from the copy.
    line->SetEnabled(false);
    image = Draw();
    EXPECT_GT(image.At(32, 16).r + image.At(32, 48).r, 100);
    // Left on, the copy's strip would add a draw call to the count below.
    copy->SetEnabled(false);
    line->SetEnabled(true);

    line->SetPoints({{0, 0, 0}});
    Draw();
    EXPECT_EQ(gl->renderer->LastFrame().drawCalls, 0);
}

} // namespace
