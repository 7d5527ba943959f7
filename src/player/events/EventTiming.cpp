/*
 * Decides whether an event is going on now and finds the next date for a given time of day, for
 * daily, weekly, monthly and one-time schedules. ParseTiming picks the class, whose constructor
 * reads the shared fields and then its own. The periodic kinds share one window of hours and
 * minutes, to which the weekly and monthly ones add a test of the day. Every reading of the
 * present comes from VeskTime, and WriteJson stores the same keys that the constructors read.
 */
#include "player/events/EventTiming.h"

#include "foundation/util/EnumHelper.h"
#include "gamedata/converters/SplitText.h"
#include "gamedata/converters/StringToDateConverter.h"
#include "player/ListFields.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Events
{

namespace
{

using namespace std::chrono;

const Game::Utils::Json::Converters::StringToDateConverter& DateConverter()
{
    // Built on first use and then shared by parsing and formatting, so both keep to one format.
    static const Game::Utils::Json::Converters::StringToDateConverter converter(EventTiming::DEF_DATE_TIME_FORMAT);
    return converter;
}

EventTiming::DateTime ToDateTime(Game::Utils::Json::Converters::DateTime local)
{
    // Only the clock type changes: the count since the epoch is carried over with no time zone
    // shift. FormatDate does the reverse, so a date read as 12:00 is written as 12:00 again.
    return EventTiming::DateTime(local.time_since_epoch());
}

std::string FormatDate(EventTiming::DateTime date)
{
    return DateConverter().Format(Game::Utils::Json::Converters::DateTime(date.time_since_epoch()));
}

int ParseInt(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "08" gives 8, while "8h", " 8" and an empty text throw.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("an event period holds \"" + std::string(text) + "\", which is no integer");
    return value;
}

/// The day's start and the time of day of a reading.
sys_days Day(EventTiming::DateTime time)
{
    // Rounds down, so that times before 1970 also give the start of their own day; a plain
    // duration_cast would round those towards zero, to the following midnight.
    return floor<days>(time);
}

EventTiming::DateTime At(sys_days day, int hour, int minute)
{
    return EventTiming::DateTime(day) + hours(hour) + minutes(minute);
}

int WeekDayFromSunday(EventTiming::DateTime time)
{
    // Counts from 0 for Sunday to 6 for Saturday, one less than the numbers used in m_WeekDay.
    return static_cast<int>(weekday(Day(time)).c_encoding());
}

} // namespace

std::string EventTiming::ToString() const
{
    return fmt::format("Event with periodicity {}", Game::Utils::ToStringCached(m_Timing));
}

void EventTiming::WriteJson(JsonValue& out) const
{
    out["gameEventPeriodicity"] = Game::Utils::ToStringCached(m_Timing);
    out["days"] = m_Days;
    out["fromNow"] = m_FromNow;
}

bool EventTiming::HasDaysDuration() const
{
    // A value of -1, the default in ReadBase, means that no duration in days is set. The tolerance
    // absorbs float rounding: -1 gives 0 and so false, 3 gives 4 and so true.
    return std::abs(m_Days + 1.0f) > 0.001f;
}

void EventTiming::ReadBase(const JsonValue& pms)
{
    // Without a text under this key m_Timing keeps the value it had.
    if (const auto found = pms.find("gameEventPeriodicity"); found != pms.end() && found->is_string())
        m_Timing = Game::Utils::EnumHelper::ParseEnum<GameEventPeriodicity>(found->get<std::string>());
    m_Days = Game::Player::ListValue<float>(pms, "days", -1.0f);
    m_FromNow = Game::Player::ListValue<bool>(pms, "fromNow", false);
}

// The class follows the periodicity argument, not the key inside the parameters. A value outside
// the four cases throws, as do malformed periods in the constructors.
std::shared_ptr<EventTiming> EventTiming::ParseTiming(GameEventPeriodicity periodicity, const JsonValue& pms)
{
    static const JsonValue empty = JsonValue::object();
    // Anything but an object is replaced by an empty one, so the constructors can look up keys and
    // fall back to their defaults.
    const JsonValue& params = pms.is_object() ? pms : empty;
    switch (periodicity)
    {
    case GameEventPeriodicity::Daily:
        return std::make_shared<DailyEventTiming>(params);
    case GameEventPeriodicity::Weekly:
        return std::make_shared<WeeklyEventTiming>(params);
    case GameEventPeriodicity::Monthly:
        return std::make_shared<MonthlyEventTiming>(params);
    case GameEventPeriodicity::OneTime:
        return std::make_shared<OneTimeEventTiming>(params);
    }
    throw std::out_of_range("eventPeriodicity");
}

// "10:00-12:30" is split at the dash and then at the colons, giving 10, 0, 12 and 30. The text
// itself is kept too, and WriteJson stores it as it was read.
void PeriodicEventTiming::ReadPeriod(const JsonValue& pms)
{
    ReadBase(pms);
    m_TimePeriod = Game::Player::ListValue<std::string>(pms, "eventTimePeriod", DEF_PERIOD);
    const auto ends = Game::Utils::Json::Converters::SplitText(m_TimePeriod, '-');
    if (ends.size() != 2)
        throw std::invalid_argument("the event period \"" + m_TimePeriod + "\" is no \"HH:mm-HH:mm\"");
    const auto from = Game::Utils::Json::Converters::SplitText(ends[0], ':');
    const auto to = Game::Utils::Json::Converters::SplitText(ends[1], ':');
    if (from.size() != 2 || to.size() != 2)
        throw std::invalid_argument("the event period \"" + m_TimePeriod + "\" is no \"HH:mm-HH:mm\"");
    m_HourFrom = ParseInt(from[0]);
    m_MinuteFrom = ParseInt(from[1]);
    m_HourTo = ParseInt(to[0]);
    m_MinuteTo = ParseInt(to[1]);
}

std::string PeriodicEventTiming::ToString() const
{
    return EventTiming::ToString() + " " + fmt::format(" and time period {}", m_TimePeriod);
}

bool PeriodicEventTiming::IsGoingOn() const
{
    const DateTime now = VeskTime::GetTimeNow();
    const hh_mm_ss<seconds> time{now - Day(now)};
    const int hour = static_cast<int>(time.hours().count());
    const int minute = static_cast<int>(time.minutes().count());
    const bool started = hour > m_HourFrom || (hour == m_HourFrom && minute >= m_MinuteFrom);
    // The end minute belongs to the window in full: with an end of 12:30 the event is still on at
    // 12:30:59 and off at 12:31:00.
    const bool notEnded = hour < m_HourTo || (hour == m_HourTo && minute <= m_MinuteTo);
    return started && notEnded;
}

void PeriodicEventTiming::WriteJson(JsonValue& out) const
{
    EventTiming::WriteJson(out);
    out["eventTimePeriod"] = m_TimePeriod;
}

// A fallback that ignores the time asked for; the daily, weekly and monthly kinds override it.
PeriodicEventTiming::DateTime PeriodicEventTiming::GetDate(int, int) const
{
    return VeskTime::GetTimeNow();
}

DailyEventTiming::DailyEventTiming(const JsonValue& pms)
{
    ReadPeriod(pms);
}

std::string DailyEventTiming::ToString() const
{
    return PeriodicEventTiming::ToString() + "  each day";
}

DailyEventTiming::DateTime DailyEventTiming::GetDate(int hour, int minute) const
{
    const DateTime now = VeskTime::GetTimeNow();
    const DateTime today = At(Day(now), hour, minute);
    // A time already past moves to tomorrow, while one equal to now stays. At 10:00, asking for
    // 9:00 gives tomorrow 9:00.
    return today < now ? today + days(1) : today;
}

WeeklyEventTiming::WeeklyEventTiming(const JsonValue& pms)
{
    ReadPeriod(pms);
    m_WeekDay = Game::Player::ListValue<int>(pms, "weekDay", 0);
}

std::string WeeklyEventTiming::ToString() const
{
    return PeriodicEventTiming::ToString() + " " + fmt::format(" on {} day of each week", m_WeekDay);
}

bool WeeklyEventTiming::IsGoingOn() const
{
    // m_WeekDay runs from 1 for Sunday to 7 for Saturday, hence the + 1. The default 0 matches no
    // day.
    return PeriodicEventTiming::IsGoingOn() && m_WeekDay == WeekDayFromSunday(VeskTime::GetTimeNow()) + 1;
}

WeeklyEventTiming::DateTime WeeklyEventTiming::GetDate(int hour, int minute) const
{
    const DateTime now = VeskTime::GetTimeNow();
    // First finds the wanted day within the present week counted from Sunday, which may lie in the
    // past. On a Wednesday (3) with m_WeekDay 2 the shift is 2 - 1 - 3 = -2, this week's Monday;
    // the next line then adds 7 days.
    const DateTime date = At(Day(now), hour, minute) + days(m_WeekDay - 1 - WeekDayFromSunday(now));
    return date < now ? date + days(7) : date;
}

void WeeklyEventTiming::WriteJson(JsonValue& out) const
{
    PeriodicEventTiming::WriteJson(out);
    out["weekDay"] = m_WeekDay;
}

MonthlyEventTiming::MonthlyEventTiming(const JsonValue& pms)
{
    ReadPeriod(pms);
    m_MonthDay = Game::Player::ListValue<int>(pms, "monthDay", 0);
}

std::string MonthlyEventTiming::ToString() const
{
    return PeriodicEventTiming::ToString() + " " + fmt::format(" on {} each month", m_MonthDay);
}

bool MonthlyEventTiming::IsGoingOn() const
{
    const year_month_day today{Day(VeskTime::GetTimeNow())};
    return PeriodicEventTiming::IsGoingOn() && static_cast<int>(static_cast<unsigned>(today.day())) == m_MonthDay;
}

MonthlyEventTiming::DateTime MonthlyEventTiming::GetDate(int hour, int minute) const
{
    const DateTime now = VeskTime::GetTimeNow();
    const year_month_day today{Day(now)};
    const auto inMonth = [&](year_month month)
    {
        const unsigned last =
            static_cast<unsigned>(year_month_day_last(month.year(), month_day_last(month.month())).day());
        // A day the month lacks becomes its last day: 31 gives 30 in April. Without the limit,
        // sys_days would roll over to May 1.
        const unsigned wanted = static_cast<unsigned>(std::clamp(m_MonthDay, 1, 31));
        return At(sys_days(month / day(std::min(wanted, last))), hour, minute);
    };
    const year_month thisMonth = today.year() / today.month();
    const DateTime date = inMonth(thisMonth);
    // The next month is worked out afresh so that its own length applies: from January 31 with
    // m_MonthDay 31 it gives the last day of February. Adding a month to December carries into the
    // next year.
    return date < now ? inMonth(thisMonth + months(1)) : date;
}

void MonthlyEventTiming::WriteJson(JsonValue& out) const
{
    PeriodicEventTiming::WriteJson(out);
    out["monthDay"] = m_MonthDay;
}

OneTimeEventTiming::OneTimeEventTiming(const JsonValue& pms)
{
    ReadBase(pms);
    // A missing or null date leaves the member at its initial value; the same holds for the end
    // date.
    if (const auto found = pms.find("dateFrom"); found != pms.end() && !found->is_null())
        m_From = ToDateTime(DateConverter().Parse(found->get<std::string>()));
    if (const auto found = pms.find("dateTo"); found != pms.end() && !found->is_null())
        m_To = ToDateTime(DateConverter().Parse(found->get<std::string>()));
}

OneTimeEventTiming::OneTimeEventTiming(DateTime from, DateTime to, float days, bool fromNow) : m_From(from), m_To(to)
{
    // Set by hand, since no JSON is read on this path and WriteJson stores the value.
    m_Timing = GameEventPeriodicity::OneTime;
    m_Days = days;
    m_FromNow = fromNow;
}

OneTimeEventTiming::DateTime OneTimeEventTiming::FirstDate()
{
    return DateTime(sys_days(year(1) / January / 1));
}

std::string OneTimeEventTiming::ToString() const
{
    return EventTiming::ToString() + " " + fmt::format("{} - {}", FormatDate(m_From), FormatDate(m_To));
}

bool OneTimeEventTiming::IsGoingOn() const
{
    const DateTime now = VeskTime::GetTimeNow();
    // Both ends are included, so the event is still on at the exact moment of m_To.
    return m_From <= now && now <= m_To;
}

void OneTimeEventTiming::WriteJson(JsonValue& out) const
{
    EventTiming::WriteJson(out);
    out["dateFrom"] = FormatDate(m_From);
    out["dateTo"] = FormatDate(m_To);
}

} // namespace Game::Events
