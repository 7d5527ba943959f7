/*
 * Implements stepping, damping and rotation helpers for floats, glm vectors and quaternions. They
 * share no state; what SmoothDamp carries from call to call lives in the caller's velocity.
 * Directions too short to use get a neutral result, such as a zero angle or the identity, instead
 * of a division by nearly zero. The rotation helpers build on each other: RotateTowards measures
 * with Angle and turns with SlerpUnclamped, and LookRotation falls back on FromToRotation.
 */
#include "engine/core/MathUtil.h"

#include <glm/mat3x3.hpp>

namespace Engine
{

namespace
{
template <class V>
V MoveVectorTowards(const V& current, const V& target, float maxDistance)
{
    const V delta = target - current;
    const float distance = glm::length(delta);
    // The zero test matters when maxDistance is negative: the first test then fails even at the
    // target, and the division below would be by zero. Normally (0, 0) toward (3, 4) by 2 has
    // distance 5 and gives (1.2, 1.6).
    if (distance <= maxDistance || distance == 0.0f)
        return target;
    return current + delta / distance * maxDistance;
}
} // namespace

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance)
{
    return MoveVectorTowards(current, target, maxDistance);
}

glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistance)
{
    return MoveVectorTowards(current, target, maxDistance);
}

// Goes the short way round and does not wrap the result: 358 toward 10 by at most 5 has a delta of
// 12 and gives 363. Once the delta is within reach, target comes back exactly as passed in.
float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // The floor keeps omega finite for a smoothTime of zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed: a far target is replaced by a nearer goal on the
    // same side.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target))
    {
        result = target;
        velocity = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed)
{
    glm::vec3 result;
    // Each axis is damped on its own, so maxSpeed bounds the components and not the length of the
    // velocity.
    for (int i = 0; i < 3; ++i)
        result[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    return result;
}

float Angle(const glm::vec3& from, const glm::vec3& to)
{
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    return std::acos(Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * RAD_TO_DEG;
}

glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& normal)
{
    const float square = glm::dot(normal, normal);
    if (square < 1e-15f)
        return v;
    // Dividing by the squared length lets normal have any length: (1, 2, 3) with normal (0, 2, 0)
    // gives (1, 0, 3).
    return v - normal * (glm::dot(v, normal) / square);
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis)
{
    const glm::vec3 unit = Normalized(axis);
    if (unit == glm::vec3(0.0f))
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(degrees * DEG_TO_RAD, unit);
}

glm::quat Euler(const glm::vec3& degrees)
{
    const glm::quat x = glm::angleAxis(degrees.x * DEG_TO_RAD, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(degrees.y * DEG_TO_RAD, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(degrees.z * DEG_TO_RAD, glm::vec3(0, 0, 1));
    // The rightmost factor acts first. EulerAngles takes apart exactly this product, so the two
    // must change together.
    return y * x * z;
}

glm::vec3 EulerAngles(const glm::quat& rotation)
{
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // In this product, row 1 of column 2 is -sin x. The arcsine keeps x within a quarter turn of
    // zero, so other inputs return as an equal rotation with different angles: (100, 0, 0) comes
    // back as (80, 180, 180).
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::fabs(sinX) < 0.99999f)
    {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Looking straight up or down: y and z turn about the same axis, so z carries nothing.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * RAD_TO_DEG), WrapDegrees(y * RAD_TO_DEG), WrapDegrees(z * RAD_TO_DEG)};
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to)
{
    const glm::vec3 a = Normalized(from);
    const glm::vec3 b = Normalized(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f))
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const float cosine = glm::dot(a, b);
    if (cosine < -0.999999f)
    {
        // Opposite directions: half a turn about any axis perpendicular to from.
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        // The x axis gives no perpendicular when from lies along it, so the y axis takes over.
        if (glm::dot(axis, axis) < 1e-6f)
            axis = glm::cross(glm::vec3(0, 1, 0), a);
        return glm::angleAxis(3.14159265358979f, glm::normalize(axis));
    }
    const glm::vec3 axis = glm::cross(a, b);
    // Normalising (1 + cos, cross product) yields the half-angle quaternion without trigonometry.
    // For a right angle, w is 1 and the axis has length 1, which gives cos 45 and sin 45 degrees.
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up)
{
    const glm::vec3 z = Normalized(forward);
    if (z == glm::vec3(0.0f))
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 x = Normalized(glm::cross(up, z));
    if (x == glm::vec3(0.0f))
        return FromToRotation(glm::vec3(0, 0, 1), z);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t)
{
    return glm::normalize(glm::slerp(a, b, t));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t)
{
    return SlerpUnclamped(a, b, Clamp01(t));
}

float Angle(const glm::quat& a, const glm::quat& b)
{
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart count as equal.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * RAD_TO_DEG;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // Avoids dividing by zero below, and snaps to the target when Angle reports the two as equal.
    if (angle == 0.0f)
        return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

} // namespace Engine
