#include "engine/system/Language.h"

#include <cctype>
#include <cstdlib>

namespace Engine
{

namespace
{
constexpr const char* FALLBACK = "en";

/// "de_DE.UTF-8" and "de" give "de"; "C", "POSIX" and anything without two letters in front give nothing.
std::string CodeOf(std::string_view locale)
{
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.") || locale.size() < 2)
        return {};
    if (!std::isalpha(static_cast<unsigned char>(locale[0])) || !std::isalpha(static_cast<unsigned char>(locale[1])))
        return {};
    if (locale.size() > 2 && std::isalpha(static_cast<unsigned char>(locale[2])))
        return {}; // a three-letter code has no two-letter form here
    return {static_cast<char>(std::tolower(static_cast<unsigned char>(locale[0]))),
            static_cast<char>(std::tolower(static_cast<unsigned char>(locale[1])))};
}

std::string_view Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}
} // namespace

std::string LanguageFromLocale(std::string_view language, std::string_view lcAll, std::string_view lcMessages,
                               std::string_view lang)
{
    // LANGUAGE lists preferences; like gettext, it counts only when the locale itself is not C.
    const std::string_view locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    if (!language.empty() && !CodeOf(locale.empty() ? std::string_view("xx") : locale).empty())
    {
        while (!language.empty())
        {
            const std::size_t colon = language.find(':');
            if (std::string code = CodeOf(language.substr(0, colon)); !code.empty())
                return code;
            language = colon == std::string_view::npos ? std::string_view() : language.substr(colon + 1);
        }
    }
    std::string code = CodeOf(locale);
    return code.empty() ? FALLBACK : code;
}

std::string DeviceLanguage()
{
    return LanguageFromLocale(Env("LANGUAGE"), Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG"));
}

} // namespace Engine
