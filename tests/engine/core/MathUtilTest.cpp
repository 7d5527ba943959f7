/*
 * Pins down the edge cases of the math helpers: conversions that must not overflow, interpolation
 * outside 0 to 1, degenerate vectors, angle wrapping and damping. Exact comparison is used where
 * the result is representable, and a tolerance for rotations.
 */
#include "engine/core/MathUtil.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

TEST(MathUtil, SaturatingConversionsTruncateAndClamp)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        float in;
        int expected;
    };
    // 3e9 lies above INT32_MAX, about 2.147e9, and clamps. 2147483520 is the largest float below
    // 2^31, so it must pass unchanged.
    const Case cases[] = {{2.9f, 2},         {-2.9f, -2},       {nan, 0},           {inf, INT32_MAX},
                          {-inf, INT32_MIN}, {3e9f, INT32_MAX}, {-3e9f, INT32_MIN}, {2147483520.0f, 2147483520}};
    for (const Case& c : cases)
        EXPECT_EQ(SaturateToInt(c.in), c.expected) << c.in;
    EXPECT_EQ(SaturateToInt64(1e30), INT64_MAX);
    EXPECT_EQ(SaturateToInt64(-1e30f), INT64_MIN);
    // The literal is 2^53 + 1, which a double cannot hold; it is already rounded to the even
    // neighbour before the call.
    EXPECT_EQ(SaturateToInt64(9007199254740993.0), 9007199254740992);
    EXPECT_EQ(RoundToInt(2.5f), 2); // halves go to even
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
}

TEST(MathUtil, InterpolationClampsAndStepsStopAtTheTarget)
{
    EXPECT_EQ(Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    // Equal ends give 0 where the plain formula would divide by zero.
    EXPECT_EQ(InverseLerp(3.0f, 3.0f, 5.0f), 0.0f);
    EXPECT_EQ(MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    // The distance is 5, so a step of 1 covers a fifth of (3, 4, 0).
    EXPECT_EQ(MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 1.0f), glm::vec3(0.6f, 0.8f, 0));
    EXPECT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_EQ(WrapDegrees(-0.0f), 0.0f);
    EXPECT_EQ(WrapDegrees(-1e-8f), 0.0f); // rounds to 360, which reads as 0
    EXPECT_EQ(Normalized(glm::vec3(1e-6f, 0, 0)), glm::vec3(0));
    EXPECT_EQ(Normalized(glm::vec3(0, 2, 0)), glm::vec3(0, 1, 0));

    const glm::quat a = Euler({0, 0, 0});
    const glm::quat b = Euler({0, 90, 0});
    EXPECT_NEAR(Angle(Slerp(a, b, 0.5f), a), 45.0f, 1e-3f);
    EXPECT_NEAR(Angle(Slerp(a, b, 7.0f), b), 0.0f, 1e-3f);
    EXPECT_NEAR(Angle(RotateTowards(a, b, 30.0f), a), 30.0f, 1e-3f);
    // The shorter arc, also when the quaternions lie in opposite hemispheres.
    EXPECT_NEAR(Angle(Slerp(a, -b, 0.5f), a), 45.0f, 1e-3f);

    float velocity = 0.0f;
    float x = 0.0f;
    for (int i = 0; i < 300; ++i)
    {
        // velocity is carried from call to call by reference. Ten seconds against a smooth time of
        // 0.3 s is ample to arrive, and x must not overshoot on the way.
        x = SmoothDamp(x, 1.0f, velocity, 0.3f, 1.0f / 30.0f);
        ASSERT_LE(x, 1.0f);
    }
    EXPECT_NEAR(x, 1.0f, 1e-3f);
}

} // namespace
