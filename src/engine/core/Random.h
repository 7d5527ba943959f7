#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine
{

/// The engine's global random source, seedable so that the same seed replays the same run.
class Random
{
public:
    static void Seed(std::uint64_t seed);
    /// In [a, b); a when a == b; for b < a, in (b, a].
    static int Range(int a, int b);
    /// In [a, b]; b may be below a.
    static float Range(float a, float b);
    /// In [0, 1].
    static float Value();
    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
    static glm::vec3 OnUnitSphere();
};

} // namespace Engine
