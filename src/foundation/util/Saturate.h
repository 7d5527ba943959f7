#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Game::Utils
{

/// Float to integer toward zero, clamped to the target's range; NaN gives 0.
template <class I>
constexpr I SaturateTo(double v)
{
    if (std::isnan(v))
        return 0;
    if (v <= static_cast<double>(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    if (v >= static_cast<double>(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    return static_cast<I>(v);
}

constexpr int SaturateToInt(double v)
{
    return SaturateTo<int>(v);
}
constexpr std::int64_t SaturateToInt64(double v)
{
    return SaturateTo<std::int64_t>(v);
}

} // namespace Game::Utils
