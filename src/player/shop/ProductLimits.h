#pragma once

#include "gamedata/json/JsonValue.h"
#include "player/profile/IPurchaseLimits.h"

#include <optional>
#include <string>

/// A bundle's purchase limit: the first positive of month, week and day; the others are ignored. Aliased as
/// ShopParameters::ProductLimits.
class ProductLimits : public IPurchaseLimits
{
public:
    ProductLimits() = default;
    /// Reads "max_per_month", "max_per_week" and "max_per_day" (missing: 0).
    explicit ProductLimits(const Game::JsonValue& params);
    ProductLimits(int perMonth, int perWeek, int perDay)
        : m_MaxPerMonth(perMonth), m_MaxPerWeek(perWeek), m_MaxPerDay(perDay)
    {
    }

    bool AreAnyLimits() const { return GetValue() > 0; }
    /// The limit, 0 without one.
    int GetValue() const;
    /// "{limit} {PerMonth|PerWeek|PerDay}" localised; none without limits.
    std::optional<std::string> GetLocalization() const;

    bool HasLimits() const override { return AreAnyLimits(); }
    /// The limit's month, week (day of the year / 7) or day of the year differs between now and the given time;
    /// the year is not compared.
    bool WasTimeRangeChanged(std::int64_t lastPurchaseTime) const override;
    bool CanBuyMore(int count) const override { return AreAnyLimits() && count < GetValue(); }

    int m_MaxPerMonth = 0;
    int m_MaxPerWeek = 0;
    int m_MaxPerDay = 0;
};
