#pragma once

#include "foundation/time/VeskTime.h"
#include "gamedata/json/JsonValue.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Game::Events
{

enum class GameEventPeriodicity : int
{
    Daily = 0,
    Weekly = 1,
    Monthly = 2,
    OneTime = 3,
};

inline constexpr std::string_view GAME_EVENT_PERIODICITY_NAMES[] = {"Daily", "Weekly", "Monthly", "OneTime"};
constexpr std::span<const std::string_view> EnumNames(GameEventPeriodicity)
{
    return GAME_EVENT_PERIODICITY_NAMES;
}

/// When a timed event is on, in the device's local wall-clock time. The base is always on.
class EventTiming
{
public:
    using DateTime = VeskTime::DateTime;
    static constexpr const char* DEF_DATE_TIME_FORMAT = "dd.MM.yyyy HH:mm";

    virtual ~EventTiming() = default;

    virtual std::string ToString() const;
    virtual bool IsGoingOn() const { return true; }
    virtual DateTime GetEventStartTime() const { return VeskTime::GetTimeNow(); }
    virtual DateTime GetEventEndTime() const { return VeskTime::GetTimeNow(); }
    /// The fields of the kind under their keys.
    virtual void WriteJson(JsonValue& out) const;

    bool HasDaysDuration() const;
    GameEventPeriodicity GetTiming() const { return m_Timing; }
    float GetDays() const { return m_Days; }
    bool IsFromNow() const { return m_FromNow; }

    /// Reads a kind's timing from a parameters object; unknown keys are ignored. Throws on a malformed period or
    /// date, and std::out_of_range for a value that is no kind.
    static std::shared_ptr<EventTiming> ParseTiming(GameEventPeriodicity periodicity, const JsonValue& pms);

protected:
    void ReadBase(const JsonValue& pms);

    GameEventPeriodicity m_Timing = GameEventPeriodicity::Daily;
    float m_Days = -1.0f;
    bool m_FromNow = false;
};

/// A daily window "HH:mm-HH:mm", both ends inclusive to the minute; it never wraps past midnight.
class PeriodicEventTiming : public EventTiming
{
public:
    static constexpr const char* DEF_PERIOD = "00:00-23:59";

    std::string ToString() const override;
    bool IsGoingOn() const override;
    DateTime GetEventStartTime() const override { return GetDate(m_HourFrom, m_MinuteFrom); }
    DateTime GetEventEndTime() const override { return GetDate(m_HourTo, m_MinuteTo); }
    void WriteJson(JsonValue& out) const override;
    /// The next time of day at hour:minute for this kind; the base answers now.
    virtual DateTime GetDate(int hour, int minute) const;

    const std::string& GetTimePeriod() const { return m_TimePeriod; }

protected:
    void ReadPeriod(const JsonValue& pms);

    std::string m_TimePeriod = DEF_PERIOD;
    int m_HourFrom = 0;
    int m_MinuteFrom = 0;
    int m_HourTo = 23;
    int m_MinuteTo = 59;
};

class DailyEventTiming : public PeriodicEventTiming
{
public:
    explicit DailyEventTiming(const JsonValue& pms);
    std::string ToString() const override;
    DateTime GetDate(int hour, int minute) const override;
};

class WeeklyEventTiming : public PeriodicEventTiming
{
public:
    explicit WeeklyEventTiming(const JsonValue& pms);
    std::string ToString() const override;
    bool IsGoingOn() const override;
    DateTime GetDate(int hour, int minute) const override;
    void WriteJson(JsonValue& out) const override;

    /// 1 Sunday ... 7 Saturday; 0 matches no day.
    int m_WeekDay = 0;
};

class MonthlyEventTiming : public PeriodicEventTiming
{
public:
    explicit MonthlyEventTiming(const JsonValue& pms);
    std::string ToString() const override;
    bool IsGoingOn() const override;
    /// A day the month does not have is clamped to the month's last day.
    DateTime GetDate(int hour, int minute) const override;
    void WriteJson(JsonValue& out) const override;

    int m_MonthDay = 0;
};

/// A window between two dates, both inclusive.
class OneTimeEventTiming : public EventTiming
{
public:
    explicit OneTimeEventTiming(const JsonValue& pms);
    OneTimeEventTiming(DateTime from, DateTime to, float days, bool fromNow);

    std::string ToString() const override;
    bool IsGoingOn() const override;
    DateTime GetEventStartTime() const override { return m_From; }
    DateTime GetEventEndTime() const override { return m_To; }
    void WriteJson(JsonValue& out) const override;

    /// 0001-01-01 00:00 when not given.
    static DateTime FirstDate();

    DateTime m_From = FirstDate();
    DateTime m_To = FirstDate();
};

} // namespace Game::Events
