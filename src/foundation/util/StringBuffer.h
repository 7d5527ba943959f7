#pragma once

#include "foundation/util/EnumNames.h"

#include <string>
#include <string_view>
#include <vector>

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
    /// "Unlock_Elem_" + the element's name: the weekly event that opens that element's dungeon. Built once per
    /// table, like the names; a value outside the table has the empty key.
    template <NamedEnum E>
    static const std::string& GetUnlockBossFromEnum(E element)
    {
        static const std::vector<std::string> keys = []
        {
            std::vector<std::string> built;
            for (std::string_view name : NamesOf<E>())
                built.push_back(std::string(UNLOCK_BOSS_PREFIX).append(name));
            return built;
        }();
        static const std::string none;
        const auto index = static_cast<long long>(element);
        return index >= 0 && index < static_cast<long long>(keys.size()) ? keys[static_cast<size_t>(index)] : none;
    }
    static constexpr std::string_view UNLOCK_BOSS_PREFIX = "Unlock_Elem_";

private:
    static std::string& Builder();
};

} // namespace Game::Utils::Strings
