#pragma once

#include <string_view>

namespace Game
{

/// The languages the game knows. Value 0 is English: an unknown stored name reads as it.
enum class Language : int
{
    English = 0,
    Russian,
    Portuguese,
    Spanish,
    Count
};

/// "English", "Russian", ... as stored in the preferences.
std::string_view LanguageName(Language language);
/// "EN", "RU", "PT", "ES"; "EN" for any other language.
std::string_view LanguageCode(Language language);
/// The language of a stored name; English for a name outside the table.
Language ParseLanguage(std::string_view name);
/// The language of a two-letter device code ("ru", "pt_BR" ...); English for any other.
Language LanguageFromCode(std::string_view code);

} // namespace Game
