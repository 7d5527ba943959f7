#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

namespace Engine
{

/// Below this length a vector has no direction: it normalises to zero.
constexpr float NORMALIZE_EPSILON = 1e-5f;
constexpr float DEG_TO_RAD = 0.017453292519943295f;
constexpr float RAD_TO_DEG = 57.29577951308232f;

/// The one float-to-int conversion: truncates toward zero, saturates at the type's limits, maps NaN to 0.
template <class Int = int, class Float>
Int SaturateTo(Float value)
{
    static_assert(std::is_integral_v<Int> && std::is_floating_point_v<Float>);
    if (std::isnan(value))
        return 0;
    // The limits as floats round up for 32- and 64-bit types, so compare with >= on the upper side.
    constexpr auto LOW = static_cast<Float>(std::numeric_limits<Int>::min());
    constexpr auto HIGH = static_cast<Float>(std::numeric_limits<Int>::max());
    if (value <= LOW)
        return std::numeric_limits<Int>::min();
    if (value >= HIGH)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}
template <class Float>
int SaturateToInt(Float value)
{
    return SaturateTo<int>(value);
}
template <class Float>
std::int64_t SaturateToInt64(Float value)
{
    return SaturateTo<std::int64_t>(value);
}
/// Nearest integer, halves to even, saturated.
inline int RoundToInt(float value)
{
    return SaturateToInt(std::nearbyint(value));
}
inline int FloorToInt(float value)
{
    return SaturateToInt(std::floor(value));
}
inline int CeilToInt(float value)
{
    return SaturateToInt(std::ceil(value));
}

inline float Clamp(float value, float low, float high)
{
    return value < low ? low : (value > high ? high : value);
}
inline int Clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}
inline float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// Interpolates with t clamped to 0..1.
inline float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}
inline glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t)
{
    return a + (b - a) * Clamp01(t);
}
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t)
{
    return a + (b - a) * Clamp01(t);
}
inline glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t)
{
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
/// Where value lies between a and b, clamped to 0..1; 0 when a == b.
inline float InverseLerp(float a, float b, float value)
{
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
/// Hermite ease between from and to, t clamped.
inline float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

/// Wraps value into [0, length).
inline float Repeat(float value, float length)
{
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}
/// Goes 0..length..0 as value grows.
inline float PingPong(float value, float length)
{
    value = Repeat(value, length * 2.0f);
    return length - std::fabs(value - length);
}
/// The shortest signed difference between two angles in degrees, in [-180, 180).
inline float DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}
/// Degrees wrapped into [0, 360).
inline float WrapDegrees(float degrees)
{
    const float wrapped = Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
inline float LerpAngle(float a, float b, float t)
{
    return a + DeltaAngle(a, b) * Clamp01(t);
}

/// Steps current toward target by at most maxDelta, never past it.
inline float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDistance);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// A critically damped spring toward target; velocity carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

inline bool Approximately(float a, float b)
{
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * 1.1754944e-38f);
}

/// The unit vector, or zero for a vector too short to have a direction.
inline glm::vec3 Normalized(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length > NORMALIZE_EPSILON ? v / length : glm::vec3(0.0f);
}
inline glm::vec2 Normalized(const glm::vec2& v)
{
    const float length = glm::length(v);
    return length > NORMALIZE_EPSILON ? v / length : glm::vec2(0.0f);
}
/// Unsigned angle in degrees between two directions; 0 when either is too short.
float Angle(const glm::vec3& from, const glm::vec3& to);
/// Projects v onto the plane with that normal.
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& normal);

/// Rotation by Euler angles in degrees: about z, then x, then y.
glm::quat Euler(const glm::vec3& degrees);
/// The Euler angles of a rotation, each in [0, 360).
glm::vec3 EulerAngles(const glm::quat& rotation);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
/// The rotation that turns forward (z) to look along forward with up as close to up as it can. A zero forward
/// gives the identity; an up parallel to forward is replaced by the shortest turn from z.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0.0f, 1.0f, 0.0f});
/// The shortest rotation from one direction to another; identity when either is zero.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
/// Spherical interpolation along the shorter arc, t clamped.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
/// Angle in degrees between two rotations.
float Angle(const glm::quat& a, const glm::quat& b);
/// Turns from toward to by at most maxDegrees.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

} // namespace Engine
