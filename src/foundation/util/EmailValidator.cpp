/*
 * Checks an address in one left-to-right pass over UTF-16 text. Validate reads the local part,
 * quoted or as dotted atoms, then the "@", then either a domain or a bracketed IP literal. The
 * Skip helpers share one index by reference: each moves it past what it accepts and returns false
 * on bad syntax. After a failure the index has no useful position, and the callers give up at
 * once. A helper may stop before the end of the text, so Validate itself checks that nothing is
 * left over.
 */
#include "foundation/util/EmailValidator.h"

#include "foundation/util/Utf16.h"

namespace Game::Utils
{

namespace
{

constexpr size_t MAX_ADDRESS = 254;
constexpr size_t MAX_LOCAL_PART = 64;
constexpr size_t MAX_SUB_DOMAIN = 63;
constexpr size_t MIN_LITERAL_AFTER_AT = 10;

// A scoped enum has no built-in "|"; Alphabetic | Numeric is 3, which is AlphaNumeric.
EmailValidator::SubDomainType operator|(EmailValidator::SubDomainType a, EmailValidator::SubDomainType b)
{
    return static_cast<EmailValidator::SubDomainType>(static_cast<int>(a) | static_cast<int>(b));
}

bool IsInternational(char16_t c)
{
    return c >= 128;
}

// Compares without regard to ASCII letter case, so "IPv6:" and "ipv6:" both match; text that ends
// early does not.
bool StartsWithIPv6(const std::u16string& text, size_t index)
{
    static constexpr char PREFIX[] = "ipv6:";
    for (size_t i = 0; i < 5; ++i)
    {
        if (index + i >= text.size())
            return false;
        char16_t c = text[index + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char16_t>(c - 'A' + 'a');
        if (c != static_cast<char16_t>(PREFIX[i]))
            return false;
    }
    return true;
}

} // namespace

bool EmailValidator::IsAtom(char16_t c, bool allowInternational)
{
    // Must come before the cast to char below: a unit such as 0x0121 would otherwise be cut to
    // 0x21 and pass as "!".
    if (IsInternational(c))
        return allowInternational;
    return IsLetterOrDigit(c) || AtomCharacters.find(static_cast<char>(c)) != std::string_view::npos;
}

bool EmailValidator::IsDomainStart(char16_t c, bool allowInternational, SubDomainType& type)
{
    if (IsLetter(c) || (allowInternational && IsInternational(c)))
    {
        // Assigns rather than adds, so each label starts its classification afresh; IsDomain then
        // adds to it.
        type = SubDomainType::Alphabetic;
        return true;
    }
    if (IsDigit(c))
    {
        type = SubDomainType::Numeric;
        return true;
    }
    type = SubDomainType::None;
    return false;
}

bool EmailValidator::IsDomain(char16_t c, bool allowInternational, SubDomainType& type)
{
    // A hyphen counts as alphabetic here, but IsDomainStart refuses it as the first character of a
    // label.
    if (IsLetter(c) || c == '-' || (allowInternational && IsInternational(c)))
    {
        type = type | SubDomainType::Alphabetic;
        return true;
    }
    if (IsDigit(c))
    {
        type = type | SubDomainType::Numeric;
        return true;
    }
    return false;
}

bool EmailValidator::SkipAtom(const std::u16string& text, size_t& index, bool allowInternational)
{
    const size_t start = index;
    while (index < text.size() && IsAtom(text[index], allowInternational))
        ++index;
    return index > start;
}

bool EmailValidator::SkipSubDomain(const std::u16string& text, size_t& index, bool allowInternational,
                                   SubDomainType& type)
{
    const size_t start = index;
    if (index >= text.size() || !IsDomainStart(text[index], allowInternational, type))
        return false;
    ++index;
    while (index < text.size() && IsDomain(text[index], allowInternational, type))
        ++index;
    // The first character was consumed, so index - 1 is valid. A label may have 63 units and may
    // not end in a hyphen.
    return index - start <= MAX_SUB_DOMAIN && text[index - 1] != '-';
}

bool EmailValidator::SkipDomain(const std::u16string& text, size_t& index, bool allowTopLevelDomains,
                                bool allowInternational)
{
    SubDomainType type = SubDomainType::None;
    if (!SkipSubDomain(text, index, allowInternational, type))
        return false;
    if (index < text.size() && text[index] == '.')
    {
        do
        {
            ++index;
            // A dot promises another label, so a trailing dot fails.
            if (index == text.size())
                return false;
            if (!SkipSubDomain(text, index, allowInternational, type))
                return false;
        } while (index < text.size() && text[index] == '.');
    }
    else if (!allowTopLevelDomains)
    {
        // A single label such as "localhost" passes only when the caller allows top-level domains.
        return false;
    }
    // Type describes the last label alone, because each label resets it: "123.com" passes while
    // "example.123" fails.
    return type != SubDomainType::Numeric;
}

// Expects index to be on the opening quote and leaves it just past the closing one.
bool EmailValidator::SkipQuoted(const std::u16string& text, size_t& index, bool allowInternational)
{
    bool escaped = false;
    ++index; // the opening quote
    while (index < text.size())
    {
        const char16_t c = text[index];
        if (IsInternational(c) && !allowInternational)
            return false;
        if (c == '\\')
            escaped = !escaped;
        else if (!escaped && c == '"')
            break;
        else
            escaped = false;
        ++index;
    }
    // The loop also ends when the text runs out, which means the quote was never closed.
    if (index >= text.size() || text[index] != '"')
        return false;
    ++index;
    return true;
}

bool EmailValidator::SkipIPv4Literal(const std::u16string& text, size_t& index)
{
    for (int group = 0; group < 4; ++group)
    {
        if (group > 0)
        {
            if (index >= text.size() || text[index] != '.')
                return false;
            ++index;
        }
        const size_t start = index;
        int value = 0;
        // At most three digits are taken, so value stays below 1000 and cannot overflow; a fourth
        // digit is left over and fails the caller's next check.
        while (index < text.size() && IsDigit(text[index]) && index - start < 3)
            value = value * 10 + (text[index++] - '0');
        if (index == start || value > 255)
            return false;
    }
    return true;
}

// Counts colons instead of groups: a full address has exactly seven. A "::" adds two and sets
// compact, after which the total must stay below seven; "2001:db8::1" counts three.
bool EmailValidator::SkipIPv6Literal(const std::u16string& text, size_t& index)
{
    bool compact = false;
    int colons = 0;
    while (index < text.size())
    {
        size_t start = index;
        while (index < text.size() && IsHexDigit(text[index]))
            ++index;
        if (index >= text.size())
            break;
        if (index > start && colons > 2 && text[index] == '.')
        {
            // An IPv4 tail: read the group again as its first number.
            index = start;
            // The hexadecimal scan has already passed the first decimal number, hence the rewind
            // above.
            if (!SkipIPv4Literal(text, index))
                return false;
            return compact ? colons < 6 : colons == 6;
        }
        if (index - start > 4)
            return false;
        if (text[index] != ':')
            break;
        start = index;
        while (index < text.size() && text[index] == ':')
            ++index;
        const size_t run = index - start;
        if (run > 2)
            return false;
        if (run == 2)
        {
            // A second "::" would leave the number of omitted groups ambiguous.
            if (compact)
                return false;
            compact = true;
            colons += 2;
        }
        else
        {
            ++colons;
        }
    }
    if (colons < 2)
        return false;
    return compact ? colons < 7 : colons == 7;
}

bool EmailValidator::Validate(std::string_view email, bool allowTopLevelDomains, bool allowInternational)
{
    return Validate(Utf8ToUtf16(email), allowTopLevelDomains, allowInternational);
}

bool EmailValidator::Validate(const std::u16string& email, bool allowTopLevelDomains, bool allowInternational)
{
    if (email.empty() || email.size() > MAX_ADDRESS)
        return false;
    size_t index = 0;
    if (email[0] == '"')
    {
        if (!SkipQuoted(email, index, allowInternational))
            return false;
    }
    else
    {
        if (!SkipAtom(email, index, allowInternational))
            return false;
        while (index < email.size() && email[index] == '.')
        {
            ++index;
            // Each dot needs an atom after it, which rejects "a..b@" and "a.@".
            if (index >= email.size() || !SkipAtom(email, index, allowInternational))
                return false;
        }
    }
    // Index equals the length of the local part here, quotes included.
    if (index >= email.size() || index > MAX_LOCAL_PART || email[index] != '@')
        return false;
    const size_t at = index++;
    if (index >= email.size())
        return false;
    if (email[index] != '[')
        return SkipDomain(email, index, allowTopLevelDomains, allowInternational) && index == email.size();

    // An address literal.
    if (email.size() <= at + MIN_LITERAL_AFTER_AT)
        return false;
    ++index;
    if (StartsWithIPv6(email, index))
    {
        index += 5;
        if (!SkipIPv6Literal(email, index))
            return false;
    }
    else if (!SkipIPv4Literal(email, index))
    {
        return false;
    }
    // The size test comes first, so the bracket is read only when it is the last unit.
    return index + 1 == email.size() && email[index] == ']';
}

} // namespace Game::Utils
