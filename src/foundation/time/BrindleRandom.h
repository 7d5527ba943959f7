#pragma once

#include <cstdint>

/// The one seeded generator of the game, a single global sequence. The planet reseeds it per hex so that its
/// textures repeat; the whole-percent rolls continue whatever sequence is current. The constants are the game's
/// own and not those of a textbook generator: they are kept because results depend on them.
class BrindleRandom
{
public:
    static constexpr std::int64_t INITIAL_SEED = 2147483647;
    static constexpr std::int64_t a = 16807;
    static constexpr std::int64_t c = 16807;
    static constexpr std::int64_t m = 127773;

    /// One step. With valueMax 1 the raw value in [0, 1) whatever valueMin is; otherwise the value scaled to
    /// [valueMin, valueMax) and cut toward zero, so GetRandom(5, 8) is 5, 6 or 7.
    static float GetRandom(int valueMin, int valueMax);
    /// Reseeds, then returns the first value of the new sequence in [0, 1).
    static float GetRandom(std::int64_t seed);
    /// A chance accumulator on the engine's random draw: succeeds when (baseValue + 1) x draw < currentChance;
    /// success takes 1 from currentChance, failure adds chance.
    static bool TryToDropRandom(float chance, float& currentChance, float baseValue);

    static std::int64_t State() { return seed; }
    /// Back to the first seed (tests and fresh runs).
    static void Reset() { seed = INITIAL_SEED; }

private:
    static inline std::int64_t seed = INITIAL_SEED;
};
