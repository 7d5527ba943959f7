/*
 * Maps device language codes to enum values through the shared code table, and enum values to the
 * codes of the game's texts.
 */
#include "foundation/types/SystemLanguage.h"

#include <cctype>

SystemLanguage SystemLanguageFromCode(std::string_view code)
{
    if (code.size() < 2)
        return SystemLanguage::Unknown;
    // Only the first two characters count, so "pt-BR" becomes "pt" and gives Portuguese.
    const char lower[2] = {static_cast<char>(std::tolower(static_cast<unsigned char>(code[0]))),
                           static_cast<char>(std::tolower(static_cast<unsigned char>(code[1])))};
    const std::string_view two(lower, 2);
    // Starts past the Unknown entry; the table index is the enum value.
    for (size_t i = 1; i < std::size(SYSTEM_LANGUAGE_CODES); ++i)
        if (SYSTEM_LANGUAGE_CODES[i] == two)
            return static_cast<SystemLanguage>(i);
    return SystemLanguage::Unknown;
}

std::string_view GameLanguageCode(SystemLanguage language)
{
    switch (language)
    {
    case SystemLanguage::Russian:
        return "RU";
    case SystemLanguage::Portuguese:
        return "PT";
    case SystemLanguage::Spanish:
        return "ES";
    default:
        return "EN";
    }
}
