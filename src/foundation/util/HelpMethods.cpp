/*
 * Small numeric helpers for rounding, percentage rolls, damage scaling and number text; the
 * percentage rolls advance BrindleRandom's shared sequence.
 */
#include "foundation/util/HelpMethods.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "foundation/time/BrindleRandom.h"

#include <cmath>

int HelpMethods::Round(float v)
{
    return Engine::SaturateToInt(v + 0.5f);
}

int HelpMethods::RoundPercentage(float v)
{
    return Engine::SaturateToInt(v * 100.0f + 0.5f);
}

int HelpMethods::GetRandom()
{
    return Engine::SaturateToInt(BrindleRandom::GetRandom(0, 100));
}

bool HelpMethods::CheckProbability(int chance)
{
    // The roll is 0 to 99, so a chance of 0 never succeeds and 100 always does.
    return GetRandom() < chance;
}

bool HelpMethods::IsEqual(float v1, float v2)
{
    return std::fabs(v1 - v2) < 0.001f;
}

void HelpMethods::ChangeDamageWithKoef(int& damage, int koef)
{
    // Koef is a percentage change: 25 scales by 1.25, and -100 scales to zero.
    const float scale = static_cast<float>(koef) * 0.01f + 1.0f;
    damage = Engine::SaturateToInt(scale * static_cast<float>(damage) + 0.5f);
}

float HelpMethods::GetHeightForParabolicMove(float g, float t, float time)
{
    // Zero at time 0 and at t, highest halfway: g 10 and t 2 give 5 at time 1.
    return g * 0.5f * time * (t - time);
}

std::string HelpMethods::GetStringWithCommas(int value)
{
    // Widened because the smallest int has no positive counterpart.
    const long long wide = value;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    if (wide < 0)
        grouped.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i)
    {
        // A comma goes in wherever a multiple of three digits remains: 1234567 becomes 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

bool HelpMethods::CanAnimateCamera(float chance)
{
    return Engine::Random::Value() <= chance;
}
