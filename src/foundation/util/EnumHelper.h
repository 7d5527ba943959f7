#pragma once

#include "foundation/util/EnumNames.h"

#include <string_view>

namespace Game::Utils
{

/// Reads an enumeration value from its member name and never fails: an empty text, a text that is not exactly a
/// member's name (letter case counts) and a number written as text all give the value 0.
class EnumHelper
{
public:
    template <NamedEnum E>
    static E ParseEnum(std::string_view value)
    {
        const auto names = NamesOf<E>();
        for (size_t i = 0; i < names.size(); ++i)
            if (!value.empty() && names[i] == value)
                return static_cast<E>(i);
        return static_cast<E>(0);
    }
    /// As ParseEnum, but tells whether the name was a member.
    template <NamedEnum E>
    static bool TryParseEnum(std::string_view value, E& result)
    {
        const auto names = NamesOf<E>();
        for (size_t i = 0; i < names.size(); ++i)
            if (!value.empty() && names[i] == value)
            {
                result = static_cast<E>(i);
                return true;
            }
        return false;
    }
};

} // namespace Game::Utils
