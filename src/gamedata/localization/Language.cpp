/*
 * Translates between Language values, their stored names and their two-letter codes through one
 * table. The enum value is the index into that table, so both must keep the same order, and input
 * outside it falls back to English.
 */
#include "gamedata/localization/Language.h"

#include <array>
#include <cctype>

namespace Game
{

namespace
{
struct LanguageInfo
{
    std::string_view name;
    std::string_view code;
};
// Sized by Language::Count, so a new language without a row here still compiles and gets an empty
// name and code.
constexpr std::array<LanguageInfo, static_cast<int>(Language::Count)> LANGUAGES = {{
    {"English", "EN"},
    {"Russian", "RU"},
    {"Portuguese", "PT"},
    {"Spanish", "ES"},
}};
} // namespace

std::string_view LanguageName(Language language)
{
    // The unsigned cast turns a negative value into a huge one, so one comparison covers both
    // ends.
    const auto i = static_cast<std::size_t>(language);
    return i < LANGUAGES.size() ? LANGUAGES[i].name : LANGUAGES[0].name;
}

std::string_view LanguageCode(Language language)
{
    const auto i = static_cast<std::size_t>(language);
    return i < LANGUAGES.size() ? LANGUAGES[i].code : LANGUAGES[0].code;
}

Language ParseLanguage(std::string_view name)
{
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i].name == name)
            return static_cast<Language>(i);
    return Language::English;
}

Language LanguageFromCode(std::string_view code)
{
    if (code.size() < 2)
        return Language::English;
    // Only the first two letters count, so "pt_BR" becomes "PT". The unsigned char cast is needed
    // because toupper is undefined for negative values.
    const char upper[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(code[0]))),
                           static_cast<char>(std::toupper(static_cast<unsigned char>(code[1])))};
    for (std::size_t i = 0; i < LANGUAGES.size(); ++i)
        if (LANGUAGES[i].code == std::string_view(upper, 2))
            return static_cast<Language>(i);
    return Language::English;
}

} // namespace Game
