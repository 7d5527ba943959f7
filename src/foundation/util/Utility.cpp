#include "foundation/util/Utility.h"

#include <algorithm>

namespace Game::Utils
{

std::int64_t Utility::Max(std::span<const std::int64_t> arr)
{
    return arr.empty() ? 0 : *std::max_element(arr.begin(), arr.end());
}

std::int64_t Utility::Power(int x, int power)
{
    // Unsigned arithmetic wraps where signed overflow would be undefined; the bits are the same.
    std::uint32_t base = static_cast<std::uint32_t>(x);
    std::uint32_t result = 1;
    for (int p = power; p > 0; p >>= 1)
    {
        if (p & 1)
            result *= base;
        base *= base;
    }
    return static_cast<std::int32_t>(result);
}

} // namespace Game::Utils
