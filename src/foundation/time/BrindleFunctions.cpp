/*
 * Offers stateless helpers for distances, Bezier curves, rounding of times in seconds and a sine
 * pop-in curve. The two single-form conversions share SingleUnit, while the short form picks its
 * own, smaller unit.
 */
#include "foundation/time/BrindleFunctions.h"

#include <cmath>

namespace
{

constexpr int MINUTE = 60;
constexpr int HOUR = 3600;
constexpr int DAY = 86400;
constexpr int WEEK = 604800;

// Gives 1 below a minute, zero and negative times included, so callers can divide by the result.
int SingleUnit(int time)
{
    if (time >= WEEK)
        return WEEK;
    if (time >= DAY)
        return DAY;
    if (time >= HOUR)
        return HOUR;
    if (time >= MINUTE)
        return MINUTE;
    return 1;
}

} // namespace

// Computed at start-up, so another file's static initialiser may run before it is set.
const float BrindleFunctions::SinAnimationScale = 1.0f / std::sin(BrindleFunctions::SinAnimationAngle);

float BrindleFunctions::Vector3Distance(const glm::vec3& a, const glm::vec3& b)
{
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
}

// Compares axis by axis, limits included: an offset of (1, 1, 1) is close for gresh 1, although
// Vector3Distance gives 3.
bool BrindleFunctions::IsVector3Close(const glm::vec3& a, const glm::vec3& b, float gresh)
{
    return std::fabs(a.x - b.x) <= gresh && std::fabs(a.y - b.y) <= gresh && std::fabs(a.z - b.z) <= gresh;
}

// The weights add up to 1; at t = 0.5 they are 0.25, 0.5 and 0.25. Nothing clamps t.
glm::vec3 BrindleFunctions::GetBeziePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t)
{
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * t * u * p1 + t * t * p2;
}

glm::vec3 BrindleFunctions::GetBeziePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                          const glm::vec3& p3, float t)
{
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

glm::vec3 BrindleFunctions::GetBeziePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                          const glm::vec3& p3, const glm::vec3& p4, float t)
{
    const float u = 1.0f - t;
    return u * u * u * u * p0 + 4.0f * u * u * u * t * p1 + 6.0f * u * u * t * t * p2 + 4.0f * u * t * t * t * p3 +
           t * t * t * t * p4;
}

float BrindleFunctions::GetBeziePoint(float p0, float p1, float p2, float p3, float p4, float t)
{
    const float u = 1.0f - t;
    return u * u * u * u * p0 + 4.0f * u * u * u * t * p1 + 6.0f * u * u * t * t * p2 + 4.0f * u * t * t * t * p3 +
           t * t * t * t * p4;
}

// Exact multiples move up too: 7200 becomes 121 minutes, 7260. Times under a minute stay
// unchanged.
int BrindleFunctions::ConvertTimeToShortForm(int time)
{
    if (time >= WEEK)
        return (time / DAY + 1) * DAY;
    if (time >= DAY)
        return (time / HOUR + 1) * HOUR;
    if (time >= HOUR)
        return (time / MINUTE + 1) * MINUTE;
    return time;
}

// Integer division drops the remainder: 90000 becomes 86400.
int BrindleFunctions::ConvertTimeToSingleForm(int time)
{
    const int unit = SingleUnit(time);
    return time / unit * unit;
}

// Here 90000 becomes 172800, while an exact 86400 stays.
int BrindleFunctions::ConvertTimeToLongSingleForm(int time)
{
    const int unit = SingleUnit(time);
    return (time / unit + (time % unit != 0 ? 1 : 0)) * unit;
}

// The scale cancels the sine at t = 1, so the angle and scale must change together. Just past t =
// 4/3 the result turns negative.
float BrindleFunctions::GetSinScaleFromTime(float t)
{
    return std::sin(SinAnimationAngle * t) * SinAnimationScale;
}
