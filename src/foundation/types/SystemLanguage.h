#pragma once

#include <span>
#include <string_view>

/// The languages a device can report, stored in the preferences by name. Unknown (0) is what an unreadable
/// stored name becomes; the game's texts exist for English, Russian, Portuguese and Spanish.
enum class SystemLanguage : int
{
    Unknown = 0,
    English,
    Russian,
    Portuguese,
    Spanish,
    German,
    French,
    Italian,
    Dutch,
    Polish,
    Ukrainian,
    Czech,
    Swedish,
    Norwegian,
    Danish,
    Finnish,
    Greek,
    Turkish,
    Hungarian,
    Romanian,
    Bulgarian,
    Arabic,
    Hebrew,
    Chinese,
    Japanese,
    Korean,
    Thai,
    Vietnamese,
    Indonesian,
};

inline constexpr std::string_view SYSTEM_LANGUAGE_NAMES[] = {
    "Unknown",  "English", "Russian",   "Portuguese", "Spanish",    "German",    "French", "Italian",
    "Dutch",    "Polish",  "Ukrainian", "Czech",      "Swedish",    "Norwegian", "Danish", "Finnish",
    "Greek",    "Turkish", "Hungarian", "Romanian",   "Bulgarian",  "Arabic",    "Hebrew", "Chinese",
    "Japanese", "Korean",  "Thai",      "Vietnamese", "Indonesian",
};
constexpr std::span<const std::string_view> EnumNames(SystemLanguage)
{
    return SYSTEM_LANGUAGE_NAMES;
}

/// ISO 639-1 codes in value order ("" for Unknown).
inline constexpr std::string_view SYSTEM_LANGUAGE_CODES[] = {
    "",   "en", "ru", "pt", "es", "de", "fr", "it", "nl", "pl", "uk", "cs", "sv", "no", "da",
    "fi", "el", "tr", "hu", "ro", "bg", "ar", "he", "zh", "ja", "ko", "th", "vi", "id",
};

/// The language of a two-letter code in either letter case; Unknown when the code is none of the list.
SystemLanguage SystemLanguageFromCode(std::string_view code);

/// The short code of a language the game has texts for: "EN", "RU", "PT" or "ES"; "EN" for every other language.
std::string_view GameLanguageCode(SystemLanguage language);
