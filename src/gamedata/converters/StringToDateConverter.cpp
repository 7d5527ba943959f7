#include "gamedata/converters/StringToDateConverter.h"

#include <array>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace Game::Utils::Json::Converters
{

namespace
{
enum Field
{
    DAY,
    MONTH,
    YEAR,
    HOUR,
    MINUTE,
    SECOND,
    FIELD_COUNT
};

struct Token
{
    std::string_view pattern;
    Field field;
};
constexpr std::array<Token, FIELD_COUNT> TOKENS = {{
    {"yyyy", YEAR},
    {"dd", DAY},
    {"MM", MONTH},
    {"HH", HOUR},
    {"mm", MINUTE},
    {"ss", SECOND},
}};

const Token* TokenAt(std::string_view format, std::size_t i)
{
    for (const auto& token : TOKENS)
        if (format.substr(i, token.pattern.size()) == token.pattern)
            return &token;
    return nullptr;
}
} // namespace

DateTime StringToDateConverter::Parse(const std::string& text) const
{
    std::array<int, FIELD_COUNT> values = {1, 1, 1, 0, 0, 0};
    std::size_t t = 0;
    const std::string_view format = m_DateFormat;
    auto fail = [&] {
        return std::invalid_argument(
            fmt::format("the date \"{}\" does not match the format \"{}\"", text, m_DateFormat));
    };
    for (std::size_t f = 0; f < format.size();)
    {
        if (const Token* token = TokenAt(format, f))
        {
            int value = 0;
            for (std::size_t k = 0; k < token->pattern.size(); ++k, ++t)
            {
                if (t >= text.size() || text[t] < '0' || text[t] > '9')
                    throw fail();
                value = value * 10 + (text[t] - '0');
            }
            values[token->field] = value;
            f += token->pattern.size();
            continue;
        }
        if (t >= text.size() || text[t] != format[f])
            throw fail();
        ++t;
        ++f;
    }
    if (t != text.size())
        throw fail();
    const std::chrono::year_month_day day{std::chrono::year(values[YEAR]),
                                          std::chrono::month(static_cast<unsigned>(values[MONTH])),
                                          std::chrono::day(static_cast<unsigned>(values[DAY]))};
    if (!day.ok() || values[HOUR] > 23 || values[MINUTE] > 59 || values[SECOND] > 59)
        throw fail();
    return std::chrono::local_days(day) + std::chrono::hours(values[HOUR]) + std::chrono::minutes(values[MINUTE]) +
           std::chrono::seconds(values[SECOND]);
}

std::string StringToDateConverter::Format(DateTime date) const
{
    const auto days = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{days};
    const std::chrono::hh_mm_ss time{date - days};
    const std::array<int, FIELD_COUNT> values = {static_cast<int>(static_cast<unsigned>(ymd.day())),
                                                 static_cast<int>(static_cast<unsigned>(ymd.month())),
                                                 static_cast<int>(ymd.year()),
                                                 static_cast<int>(time.hours().count()),
                                                 static_cast<int>(time.minutes().count()),
                                                 static_cast<int>(time.seconds().count())};
    std::string out;
    const std::string_view format = m_DateFormat;
    for (std::size_t f = 0; f < format.size();)
    {
        if (const Token* token = TokenAt(format, f))
        {
            out += fmt::format("{:0{}d}", values[token->field], token->pattern.size());
            f += token->pattern.size();
        }
        else
            out += format[f++];
    }
    return out;
}

DateTime StringToDateConverter::ReadJson(const JsonValue& value) const
{
    if (!value.is_string())
        throw std::invalid_argument("a date must be written as a text");
    return Parse(value.get<std::string>());
}

JsonValue StringToDateConverter::WriteJson(DateTime date) const
{
    return Format(date);
}

} // namespace Game::Utils::Json::Converters
