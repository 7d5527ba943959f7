#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// The device language as a two-letter lower-case code ("en", "de"), read from LANGUAGE, LC_ALL, LC_MESSAGES and
/// LANG in that order; "en" when none names a language.
std::string DeviceLanguage();
/// The same from given values (empty for unset). LANGUAGE may list several, separated by colons, and is passed
/// over when the locale (LC_ALL, else LC_MESSAGES, else LANG) is set to "C" or "POSIX", which name no language.
std::string LanguageFromLocale(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang);

} // namespace Engine
