/*
 * Feeds hand-made strokes to GestureRecognizer::CheckGesture and compares the gesture it reports.
 * Most strokes come from a few corners that a helper fills with closely spaced points, so that
 * they resemble a finger's path; the degenerate ones are written out point by point. The limits
 * scale with the screen, so the fixture fixes its size before each test, and the pixel numbers
 * below hold only for that size.
 */
#include "battle/gestures/GestureRecognizer.h"

#include "engine/core/Input.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <vector>

namespace
{

using Type = GestureRecognizer::GestureType;

/// Points every 5 pixels through the corners, on the 1500x900 screen.
std::vector<glm::vec2> Stroke(std::vector<glm::vec2> corners)
{
    std::vector<glm::vec2> points{corners.front()};
    for (std::size_t i = 1; i < corners.size(); ++i)
    {
        const glm::vec2 from = corners[i - 1];
        // At least one step, so a segment shorter than 5 pixels still reaches its end corner. From
        // (100,100) to (127,100) the length 27 gives 5 steps of 5.4 pixels.
        const int count = std::max(1, static_cast<int>(glm::length(corners[i] - from) / 5.0f));
        for (int k = 1; k <= count; ++k)
            points.push_back(from + (corners[i] - from) * (static_cast<float>(k) / static_cast<float>(count)));
    }
    return points;
}

std::vector<glm::vec2> Reversed(std::vector<glm::vec2> points)
{
    return {points.rbegin(), points.rend()};
}

struct Case
{
    const char* what;
    std::vector<glm::vec2> corners;
    Type expected;
};

class GestureRecognizerTest : public ::testing::Test
{
protected:
    void SetUp() override { Engine::Screen::SetSize(1500, 900); }
};

TEST_F(GestureRecognizerTest, ShapesInBothDirections)
{
    // The limits come from the height of 900: 3 % is 27 pixels, so a line to x = 127 counts and
    // one to 126 does not. A bend needs more than 2 %, 18 pixels: a middle corner at y = 118 gives
    // nothing, 119 a tick. Y grows upwards, so the V with its low middle is TickDown.
    const std::vector<Case> cases = {
        {"a line of 3 % of the screen's height", {{100, 100}, {127, 100}}, Type::Line},
        {"a line just short of it", {{100, 100}, {126, 100}}, Type::None},
        {"a diagonal line", {{100, 100}, {400, 350}}, Type::Line},
        {"a V", {{100, 400}, {200, 250}, {300, 400}}, Type::TickDown},
        {"an upside-down V", {{100, 250}, {200, 400}, {300, 250}}, Type::TickUp},
        {"a corner pointing right", {{300, 100}, {450, 200}, {300, 300}}, Type::TickRight},
        {"a corner pointing left", {{300, 100}, {150, 200}, {300, 300}}, Type::TickLeft},
        {"a check mark with a short arm", {{100, 300}, {150, 230}, {350, 400}}, Type::TickDown},
        {"a corner near a diagonal", {{100, 300}, {300, 300}, {300, 100}}, Type::None},
        {"a zig-zag", {{100, 300}, {150, 450}, {250, 150}, {300, 300}}, Type::None},
        {"a bend of 2 % of the screen on a tiny chord", {{100, 100}, {115, 118}, {130, 100}}, Type::None},
        {"a bend a little above it", {{100, 100}, {115, 119}, {130, 100}}, Type::TickUp},
    };
    for (const Case& c : cases)
    {
        const std::vector<glm::vec2> stroke = Stroke(c.corners);
        EXPECT_EQ(GestureRecognizer::CheckGesture(stroke), c.expected) << c.what;
        EXPECT_EQ(GestureRecognizer::CheckGesture(Reversed(stroke)), c.expected) << c.what << ", drawn backwards";
    }
}

TEST_F(GestureRecognizerTest, DegenerateStrokesAreNothing)
{
    const std::vector<glm::vec2> one{{10, 10}};
    const std::vector<glm::vec2> still{{10, 10}, {10, 10}, {10, 10}, {10, 10}};
    // A loop back to its start has no chord.
    const std::vector<glm::vec2> loop = Stroke({{100, 100}, {300, 300}, {100, 100}});
    EXPECT_EQ(GestureRecognizer::CheckGesture({}), Type::None);
    EXPECT_EQ(GestureRecognizer::CheckGesture(one), Type::None);
    EXPECT_EQ(GestureRecognizer::CheckGesture(still), Type::None);
    EXPECT_EQ(GestureRecognizer::CheckGesture(loop), Type::None);
}

TEST_F(GestureRecognizerTest, TheLastTwoPointsAreNeverScanned)
{
    // A straight run whose hook lies only in its last two points stays a line: a finger's lift often hooks.
    std::vector<glm::vec2> stroke = Stroke({{100, 100}, {400, 100}});
    // The hook rises 60 pixels, far over the bend limit of 18, so the result would change if these
    // two points were scanned.
    stroke.push_back({405, 160});
    stroke.push_back({400, 100});
    EXPECT_EQ(GestureRecognizer::CheckGesture(stroke), Type::Line);
    // Two or three points: nothing is scanned, so a long enough bend is a line.
    const std::vector<glm::vec2> three{{100, 100}, {200, 300}, {300, 100}};
    EXPECT_EQ(GestureRecognizer::CheckGesture(three), Type::Line);
}

} // namespace
