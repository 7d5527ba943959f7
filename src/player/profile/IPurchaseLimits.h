#pragma once

#include <cstdint>

/// What the statistics ask of a shop bundle's purchase limits; the shop's limits implement it.
class IPurchaseLimits
{
public:
    virtual ~IPurchaseLimits() = default;
    virtual bool HasLimits() const = 0;
    /// The limits' time range has changed since a window opened at openedAt (clock seconds).
    virtual bool WasTimeRangeChanged(std::int64_t openedAt) const = 0;
    virtual bool CanBuyMore(int windowCount) const = 0;
};
