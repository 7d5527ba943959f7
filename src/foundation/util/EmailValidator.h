/*
 * Declares a stateless address checker built from character tests and cursor-moving Skip steps.
 * Callers use Validate; the other functions are its building blocks and take an index that they
 * advance in place. Reaching the end of the text is left for Validate to judge.
 */
#pragma once

#include <string>
#include <string_view>

namespace Game::Utils
{

/// The syntax check of an e-mail address. Lengths count UTF-16 code units and "international" means a unit of
/// 128 or more, so the text is read as UTF-16.
class EmailValidator
{
public:
    // Values are bit flags: a label holding both letters and digits combines 1 and 2 into 3.
    enum class SubDomainType : int
    {
        None = 0,
        Alphabetic = 1,
        Numeric = 2,
        AlphaNumeric = 3,
    };
    // The dot is absent because Validate handles it as the separator between atoms.
    static constexpr std::string_view AtomCharacters = "!#$%&'*+-/=?^_`{|}~";

    /// Takes UTF-8.
    static bool Validate(std::string_view email, bool allowTopLevelDomains = false, bool allowInternational = false);
    static bool Validate(const std::u16string& email, bool allowTopLevelDomains, bool allowInternational);

    // The character tests compare ASCII ranges directly, so the locale has no influence.
    static bool IsDigit(char16_t c) { return c >= '0' && c <= '9'; }
    static bool IsLetter(char16_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
    static bool IsLetterOrDigit(char16_t c) { return IsLetter(c) || IsDigit(c); }
    static bool IsHexDigit(char16_t c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
    static bool IsAtom(char16_t c, bool allowInternational);
    static bool IsDomainStart(char16_t c, bool allowInternational, SubDomainType& type);
    static bool IsDomain(char16_t c, bool allowInternational, SubDomainType& type);

    // Succeeds only if at least one character was consumed.
    static bool SkipAtom(const std::u16string& text, size_t& index, bool allowInternational);
    // Overwrites type with the classification of this label.
    static bool SkipSubDomain(const std::u16string& text, size_t& index, bool allowInternational, SubDomainType& type);
    static bool SkipDomain(const std::u16string& text, size_t& index, bool allowTopLevelDomains,
                           bool allowInternational);
    static bool SkipQuoted(const std::u16string& text, size_t& index, bool allowInternational);
    static bool SkipIPv4Literal(const std::u16string& text, size_t& index);
    static bool SkipIPv6Literal(const std::u16string& text, size_t& index);
};

} // namespace Game::Utils
