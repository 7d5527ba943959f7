/*
 * Pins the exact sequence of the pseudo-random generator, the rules of its drop accumulator, and a
 * set of curve, distance and time rounding helpers. The generator keeps one static state that each
 * draw moves on, so results depend on the order of calls, and the fixture resets it before and
 * after each of its tests.
 */
#include "foundation/time/BrindleFunctions.h"
#include "foundation/time/BrindleRandom.h"

#include <gtest/gtest.h>

namespace
{

struct BrindleRandomTest : ::testing::Test
{
    void SetUp() override { BrindleRandom::Reset(); }
    void TearDown() override { BrindleRandom::Reset(); }
};

TEST_F(BrindleRandomTest, TheFirstStatesFromTheInitialSeed)
{
    const std::int64_t states[] = {22130, 8514, 5845, 124058, 59799};
    // Each value is its state divided by 127773: 22130 / 127773 is 0.173198.
    const float values[] = {0.173198f, 0.066634f, 0.045745f, 0.970925f, 0.468010f};
    for (int i = 0; i < 5; ++i)
    {
        // The draw comes first, because State then tells the number this draw was made from.
        EXPECT_NEAR(BrindleRandom::GetRandom(0, 1), values[i], 1e-6f);
        EXPECT_EQ(BrindleRandom::State(), states[i]);
    }
}

TEST_F(BrindleRandomTest, ReseedAndRanges)
{
    // The 64-bit argument selects the overload that reseeds; two plain integers would ask for a
    // range.
    EXPECT_NEAR(BrindleRandom::GetRandom(std::int64_t{0}), 0.131538f, 1e-6f);
    EXPECT_EQ(BrindleRandom::State(), 16807);
    // State 113726 gives 0.890. Spread over 5 to 8 that is 7.67, cut down to the whole number 7.
    EXPECT_EQ(BrindleRandom::GetRandom(5, 8), 7.0f);
    EXPECT_EQ(BrindleRandom::State(), 113726);
    // valueMax 1 gives the raw value whatever valueMin is.
    const float raw = BrindleRandom::GetRandom(-5, 1);
    EXPECT_GE(raw, 0.0f);
    EXPECT_LT(raw, 1.0f);
    // A negative seed gives negative states; the value is still taken from the magnitude.
    BrindleRandom::GetRandom(std::int64_t{-1000});
    EXPECT_LT(BrindleRandom::State(), 0);
    for (int i = 0; i < 200; ++i)
    {
        const float r = BrindleRandom::GetRandom(0, 100);
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 100.0f);
        EXPECT_EQ(r, static_cast<float>(static_cast<int>(r)));
    }
}

TEST_F(BrindleRandomTest, TheDropAccumulatorSpendsOneOnSuccessAndGrowsOnFailure)
{
    float current = 1.5f; // above any draw in [0, 1]: always a success
    EXPECT_TRUE(BrindleRandom::TryToDropRandom(0.25f, current, 0.0f));
    EXPECT_FLOAT_EQ(current, 0.5f);
    // Two failures add 0.25 each, from -1 to -0.5.
    current = -1.0f; // no draw is below 0: always a failure, and each failure adds the chance
    EXPECT_FALSE(BrindleRandom::TryToDropRandom(0.25f, current, 0.0f));
    EXPECT_FALSE(BrindleRandom::TryToDropRandom(0.25f, current, 0.0f));
    EXPECT_FLOAT_EQ(current, -0.5f);
    // With base 999 a draw must be below 0.999 / 1000, about one in a thousand, so ten successes
    // in 200 tries are far out of reach.
    current = 0.999f; // the base scales the draw: (base + 1) x draw must stay below the accumulator
    int successes = 0;
    for (int i = 0; i < 200; ++i)
    {
        // A copy, because the call changes its argument and a success would spend 1 from it.
        float c = current;
        successes += BrindleRandom::TryToDropRandom(0.0f, c, 999.0f) ? 1 : 0;
    }
    EXPECT_LT(successes, 10);
}

TEST(BrindleFunctions, CurveAndTimeForms)
{
    EXPECT_NEAR(BrindleFunctions::GetSinScaleFromTime(1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(BrindleFunctions::GetSinScaleFromTime(0.0f), 0.0f, 1e-6f);
    // The curve overshoots: it stands at the square root of 2 here and is back at 1 at the end.
    EXPECT_NEAR(BrindleFunctions::GetSinScaleFromTime(2.0f / 3.0f), 1.4142135f, 1e-5f);
    // The sum of the differences per axis, 1 + 2 + 3, and not the straight line of about 3.74.
    EXPECT_FLOAT_EQ(BrindleFunctions::Vector3Distance({1, 2, 3}, {0, 4, 0}), 6.0f);

    struct Case
    {
        int time, shortForm, single, longSingle;
    };
    // The single form cuts down to the largest unit and the long one rounds up to it: 90000 gives
    // one day and two days. The short form goes to the next step of the smaller unit even from an
    // exact value, so 3600 becomes 3660.
    const Case cases[] = {
        {59, 59, 59, 59},
        {61, 61, 60, 120},
        {3600, 3660, 3600, 3600},
        {90000, 93600, 86400, 172800},
        {604800, 691200, 604800, 604800},
        {700000, 777600, 604800, 1209600},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(BrindleFunctions::ConvertTimeToShortForm(c.time), c.shortForm) << c.time;
        EXPECT_EQ(BrindleFunctions::ConvertTimeToSingleForm(c.time), c.single) << c.time;
        EXPECT_EQ(BrindleFunctions::ConvertTimeToLongSingleForm(c.time), c.longSingle) << c.time;
    }
    // Halfway, the middle point weighs 0.5 and the ends 0.25 each, so y is 0.5 * 2 = 1.
    const glm::vec3 mid = BrindleFunctions::GetBeziePoint(glm::vec3(0), glm::vec3(1, 2, 0), glm::vec3(2, 0, 0), 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 1.0f);
    EXPECT_FLOAT_EQ(mid.y, 1.0f);
}

} // namespace
