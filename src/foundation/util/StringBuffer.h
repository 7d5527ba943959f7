#pragma once

#include "foundation/util/EnumNames.h"

#include <string>
#include <string_view>

namespace Game::Utils::Strings
{

/// Joins short texts through one reused builder and names enumeration values from their cached tables, so that
/// turning a value into a key allocates nothing but the result. Main thread only: not reentrant.
class StringBuffer
{
public:
    /// An empty part appends nothing.
    static std::string GetConcatString(std::string_view str1, std::string_view str2);
    static std::string GetConcatString(std::string_view str1, std::string_view str2, std::string_view str3);
    static std::string GetConcatString(std::string_view str1, std::string_view str2, std::string_view str3,
                                       std::string_view str4);
    static std::string GetConcatString(std::string_view str1, std::string_view str2, std::string_view str3,
                                       std::string_view str4, std::string_view str5);

    template <NamedEnum E>
    static const std::string& GetStringFromEnum(E value)
    {
        return ToStringCached(value);
    }

private:
    static std::string& Builder();
};

} // namespace Game::Utils::Strings
