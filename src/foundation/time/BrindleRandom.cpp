/*
 * Advances one shared linear congruential sequence, maps its state to a float, and separately runs
 * a drop roll on the engine's own random source.
 */
#include "foundation/time/BrindleRandom.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

#include <cmath>

float BrindleRandom::GetRandom(int valueMin, int valueMax)
{
    // Signed 64-bit arithmetic that wraps: done unsigned, where wrapping is defined.
    const auto t = static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * static_cast<std::uint64_t>(a) +
                                             static_cast<std::uint64_t>(c));
    // After one step the state lies within -127772..127772, which a float holds exactly; a
    // negative seed or a wrapped product gives the negative half.
    seed = t % m; // the remainder keeps the sign of t
    const float value = std::fabs(static_cast<float>(seed)) / static_cast<float>(m);
    if (valueMax == 1)
        return value;
    // Widening valueMax first keeps the span from overflowing int.
    const float r =
        value * static_cast<float>(static_cast<std::int64_t>(valueMax) - valueMin) + static_cast<float>(valueMin);
    return static_cast<float>(Engine::SaturateToInt64(r));
}

float BrindleRandom::GetRandom(std::int64_t newSeed)
{
    seed = newSeed;
    return GetRandom(0, 1);
}

bool BrindleRandom::TryToDropRandom(float chance, float& currentChance, float baseValue)
{
    const float draw = Engine::Random::Value();
    if ((baseValue + 1.0f) * draw < currentChance)
    {
        // The remainder carries over: success at 0.3 leaves -0.7.
        currentChance -= 1.0f;
        return true;
    }
    currentChance += chance;
    return false;
}
