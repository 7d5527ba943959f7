#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

namespace Engine
{

/// A small random source of its own (xorshift64*), so that an effect seeded the same draws the same on any
/// machine and whatever else uses the global Random meanwhile.
class SeededRandom
{
public:
    explicit SeededRandom(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed) { m_State = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; }

    /// In [0, 1).
    float Value()
    {
        m_State ^= m_State >> 12;
        m_State ^= m_State << 25;
        m_State ^= m_State >> 27;
        return static_cast<float>((m_State * 0x2545F4914F6CDD1Dull) >> 40) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Value(); }
    glm::vec3 InsideUnitSphere()
    {
        for (;;)
        {
            const glm::vec3 p(Range(-1, 1), Range(-1, 1), Range(-1, 1));
            if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f)
                return p;
        }
    }

private:
    std::uint64_t m_State = 0;
};

} // namespace Engine
