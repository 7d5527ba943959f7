#pragma once

#include <cstdint>
#include <span>

namespace Game::Utils
{

class Utility
{
public:
    /// The largest element; the array must not be empty (0 when it is).
    static std::int64_t Max(std::span<const std::int64_t> arr);
    static std::int64_t Pow(int x, int power) { return Power(x, power); }
    /// x to a power of 0 or more. The product wraps at 32 bits as it always did and is widened afterwards, so
    /// Power(2, 31) is negative.
    static std::int64_t Power(int x, int power);
};

} // namespace Game::Utils
