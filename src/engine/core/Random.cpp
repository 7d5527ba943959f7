#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <random>

namespace Engine
{
namespace
{
std::mt19937_64& Generator()
{
    static std::mt19937_64 generator{0x5EEDu};
    return generator;
}

// Uniform in [0, 1) from the top 24 bits, so that a seed gives the same floats on every compiler.
float Unit()
{
    return static_cast<float>(Generator()() >> 40) / static_cast<float>(1u << 24);
}
} // namespace

void Random::Seed(std::uint64_t seed)
{
    Generator().seed(seed);
}

int Random::Range(int a, int b)
{
    if (a == b)
        return a;
    const bool reversed = b < a;
    const std::uint64_t span = reversed ? std::uint64_t(std::int64_t(a) - b) : std::uint64_t(std::int64_t(b) - a);
    const auto offset = static_cast<std::int64_t>(Generator()() % span);
    return reversed ? static_cast<int>(std::int64_t(a) - offset) : static_cast<int>(std::int64_t(a) + offset);
}

float Random::Range(float a, float b)
{
    // a + (b - a) can round past b; the ends are promised, so clamp to them.
    return std::clamp(a + (b - a) * Value(), std::min(a, b), std::max(a, b));
}

float Random::Value()
{
    return static_cast<float>(Generator()() >> 40) / static_cast<float>((1u << 24) - 1);
}

glm::vec2 Random::InsideUnitCircle()
{
    const float angle = Unit() * 2.0f * std::numbers::pi_v<float>;
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::OnUnitSphere()
{
    const float z = Range(-1.0f, 1.0f);
    const float angle = Unit() * 2.0f * std::numbers::pi_v<float>;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

glm::vec3 Random::InsideUnitSphere()
{
    return OnUnitSphere() * std::cbrt(Value());
}

} // namespace Engine
