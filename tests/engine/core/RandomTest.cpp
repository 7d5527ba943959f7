/*
 * Checks the promises of the random helpers: which ends a range includes, that a seed replays its
 * sequence, and that unit shapes keep their size. The generator is global, so each test seeds it
 * first and gets the same draws on every run.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace Engine;

namespace
{

constexpr int DRAWS = 4000;

TEST(Random, IntegerRangesExcludeTheirEndAndGiveTheStartWhenEmpty)
{
    Random::Seed(7);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-3, -3), -3);

    struct Case
    {
        int a, b, low, high; // every draw lies in [low, high], and both ends are reached
    };
    // The first argument is included and the second is not, even when they are reversed: Range(3,
    // 0) gives 3, 2 or 1, but not 0.
    const Case cases[] = {
        {0, 3, 0, 2}, {-2, 2, -2, 1}, {4, 5, 4, 4}, {3, 0, 1, 3}, {INT32_MIN, INT32_MIN + 2, INT32_MIN, INT32_MIN + 1}};
    for (const Case& c : cases)
    {
        std::set<int> seen;
        for (int i = 0; i < DRAWS; ++i)
        {
            const int r = Random::Range(c.a, c.b);
            ASSERT_GE(r, c.low) << c.a << ".." << c.b;
            ASSERT_LE(r, c.high) << c.a << ".." << c.b;
            seen.insert(r);
        }
        // With at most three possible values, 4000 draws will in practice hit both ends.
        EXPECT_EQ(*seen.begin(), c.low) << c.a << ".." << c.b;
        EXPECT_EQ(*seen.rbegin(), c.high) << c.a << ".." << c.b;
    }
    // The whole int span must not overflow.
    for (int i = 0; i < 100; ++i)
        (void)Random::Range(INT32_MIN, INT32_MAX);
}

TEST(Random, FloatRangesStayBetweenTheirEndsInEitherOrder)
{
    Random::Seed(11);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    // Unlike the integer version, both ends are allowed here. Near 1e7 floats are 1 apart, so the
    // last pair tests that rounding does not carry a draw past its end.
    const float ends[][2] = {{0.1f, 0.7f}, {0.7f, 0.1f}, {-1.0f, 1.0f}, {1e7f, 1e7f + 3.0f}};
    for (const auto& e : ends)
    {
        const float low = std::min(e[0], e[1]);
        const float high = std::max(e[0], e[1]);
        for (int i = 0; i < DRAWS; ++i)
        {
            const float r = Random::Range(e[0], e[1]);
            ASSERT_GE(r, low) << e[0] << ".." << e[1];
            ASSERT_LE(r, high) << e[0] << ".." << e[1];
        }
    }
    for (int i = 0; i < DRAWS; ++i)
    {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(Random, TheSameSeedReplaysTheSameDraws)
{
    // Mixes integer, float and sphere draws, so a replay matches only if all three kinds take
    // their numbers from the seeded generator.
    auto draw = []
    {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i)
        {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-5.0f, 5.0f));
            out.push_back(Random::InsideUnitSphere().x);
        }
        return out;
    };
    Random::Seed(42);
    const std::vector<float> first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
}

TEST(Random, UnitShapesKeepTheirBounds)
{
    Random::Seed(3);
    for (int i = 0; i < DRAWS; ++i)
    {
        // The slack allows for float rounding in the length of a point at the rim.
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f + 1e-5f);
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-5f);
        ASSERT_NEAR(glm::length(Random::OnUnitSphere()), 1.0f, 1e-5f);
    }
}

} // namespace
