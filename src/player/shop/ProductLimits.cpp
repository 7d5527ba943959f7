/*
 * Picks the one limit that applies to a bundle, words it for display and tells whether the
 * calendar period of the last purchase has passed.
 */
#include "player/shop/ProductLimits.h"

#include "foundation/time/VeskTime.h"
#include "gamedata/json/JsonExt.h"
#include "gamedata/localization/LocalizeHelper.h"

#include <chrono>
#include <nlohmann/json.hpp>

using Game::Utils::Json::JsonExt;

ProductLimits::ProductLimits(const Game::JsonValue& params)
    : m_MaxPerMonth(JsonExt::AsInt(params, "max_per_month")), m_MaxPerWeek(JsonExt::AsInt(params, "max_per_week")),
      m_MaxPerDay(JsonExt::AsInt(params, "max_per_day"))
{
}

int ProductLimits::GetValue() const
{
    // With 30 per month and 5 per day the result is 30; zero and negative numbers count as unset.
    if (m_MaxPerMonth > 0)
        return m_MaxPerMonth;
    if (m_MaxPerWeek > 0)
        return m_MaxPerWeek;
    return m_MaxPerDay > 0 ? m_MaxPerDay : 0;
}

std::optional<std::string> ProductLimits::GetLocalization() const
{
    if (!AreAnyLimits())
        return std::nullopt;
    // Must test in the same order as GetValue, or the number would be shown with the wrong period.
    const char* key = m_MaxPerMonth > 0 ? "PerMonth" : m_MaxPerWeek > 0 ? "PerWeek" : "PerDay";
    return std::to_string(GetValue()) + " " + Game::LocalizeHelper::LocalizeString(key);
}

bool ProductLimits::WasTimeRangeChanged(std::int64_t lastPurchaseTime) const
{
    if (!AreAnyLimits())
        return false;
    using namespace std::chrono;
    const auto date = VeskTime::GetDateFromUnixTime(lastPurchaseTime);
    const year_month_day ymd{floor<days>(date)};
    // Counts from 1: 1 January is day 1 and 1 February is day 32.
    const int dayOfYear = (floor<days>(date) - sys_days{ymd.year() / January / 1}).count() + 1;
    if (m_MaxPerMonth > 0)
        return VeskTime::GetMonthNum() != static_cast<int>(static_cast<unsigned>(ymd.month()));
    // Integer division puts days 1 to 6 in week 0 and day 7 in week 1, so weeks follow the date,
    // not the weekday.
    if (m_MaxPerWeek > 0)
        return VeskTime::GetWeekNum() != dayOfYear / 7;
    return VeskTime::GetDayNum() != dayOfYear;
}
