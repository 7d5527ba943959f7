/*
 * Turns the text of a delay stamp into UTC seconds by moving one cursor, pos, from left to right
 * through the string. The two helpers advance the cursor only when they succeed, and
 * ParseDelayStamp chains them so that the first mismatch ends the parse with nullopt. The fields
 * are then range-checked, joined into a calendar time and corrected by the zone offset.
 */
#include "social/chat/XmppStanzas.h"

#include <charconv>
#include <ctime>

namespace Game::Network::Chat
{

namespace
{

/// Reads count digits at pos, moving pos on.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t count, int& value)
{
    if (pos + count > text.size())
        return false;
    const char* begin = text.data() + pos;
    const auto [end, error] = std::from_chars(begin, begin + count, value);
    // from_chars stops at the first non-digit without an error, so the end check is what refuses
    // "7:" where two digits are due.
    if (error != std::errc() || end != begin + count)
        return false;
    pos += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

} // namespace

std::optional<std::int64_t> ParseDelayStamp(std::string_view stamp)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // With dashes, index 8 holds the first digit of the day; only the undashed date puts the T
    // there.
    const bool legacy = stamp.size() > 8 && stamp[8] == 'T';
    if (!ReadNumber(stamp, pos, 4, year) || (!legacy && !Expect(stamp, pos, '-')) ||
        !ReadNumber(stamp, pos, 2, month) || (!legacy && !Expect(stamp, pos, '-')) || !ReadNumber(stamp, pos, 2, day) ||
        !Expect(stamp, pos, 'T') || !ReadNumber(stamp, pos, 2, hour) || !Expect(stamp, pos, ':') ||
        !ReadNumber(stamp, pos, 2, minute) || !Expect(stamp, pos, ':') || !ReadNumber(stamp, pos, 2, second))
        return std::nullopt;
    // Second 60 is let through for leap seconds; timegm carries it into the next minute.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    if (pos < stamp.size() && stamp[pos] == '.')
    {
        // Fraction digits are skipped, so the result is cut to whole seconds.
        ++pos;
        while (pos < stamp.size() && stamp[pos] >= '0' && stamp[pos] <= '9')
            ++pos;
    }
    int offset = 0;
    if (pos < stamp.size() && (stamp[pos] == '+' || stamp[pos] == '-'))
    {
        const int sign = stamp[pos] == '-' ? -1 : 1;
        ++pos;
        int hours = 0, minutes = 0;
        if (!ReadNumber(stamp, pos, 2, hours) || !Expect(stamp, pos, ':') || !ReadNumber(stamp, pos, 2, minutes))
            return std::nullopt;
        // "+03:00" gives 10800, which is subtracted at the end: 07:00 there is 04:00 UTC.
        offset = sign * (hours * 3600 + minutes * 60);
    }
    else if (pos < stamp.size() && stamp[pos] == 'Z')
        ++pos;
    if (pos != stamp.size())
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // timegm reads the fields as UTC, where mktime would apply the device's zone.
    return static_cast<std::int64_t>(timegm(&tm)) - offset;
}

} // namespace Game::Network::Chat
