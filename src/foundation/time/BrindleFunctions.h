#pragma once

#include <glm/vec3.hpp>

/// Small maths and time-display helpers; the game uses the pop-in curve GetSinScaleFromTime.
class BrindleFunctions
{
public:
    static constexpr float SinAnimationAngle = 2.3561945f; // three quarters of pi
    static const float SinAnimationScale;                  // 1 / sin(SinAnimationAngle)

    static float Sqr(float a) { return a * a; }
    /// The city-block distance: the sum of the absolute axis differences.
    static float Vector3Distance(const glm::vec3& a, const glm::vec3& b);
    static bool IsVector3Close(const glm::vec3& a, const glm::vec3& b, float gresh);
    static glm::vec3 GetBeziePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);
    static glm::vec3 GetBeziePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                   float t);
    static glm::vec3 GetBeziePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                   const glm::vec3& p4, float t);
    static float GetBeziePoint(float p0, float p1, float p2, float p3, float p4, float t);

    /// Seconds moved up to the next whole unit below the largest one shown.
    static int ConvertTimeToShortForm(int time);
    /// Seconds cut down to the largest whole unit (weeks, days, hours, minutes).
    static int ConvertTimeToSingleForm(int time);
    /// As ConvertTimeToSingleForm, rounded up when a remainder is left.
    static int ConvertTimeToLongSingleForm(int time);
    static int GetDays(int time) { return time / 86400; }
    /// The overshooting pop-in curve: 0 at 0, about 1.414 at 2/3, 1 at 1.
    static float GetSinScaleFromTime(float t);
};
