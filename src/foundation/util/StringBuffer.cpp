#include "foundation/util/StringBuffer.h"

#include <initializer_list>

namespace Game::Utils::Strings
{

namespace
{

constexpr size_t BUILDER_CAPACITY = 300;

std::string Join(std::string& builder, std::initializer_list<std::string_view> parts)
{
    builder.clear();
    for (std::string_view part : parts)
        builder.append(part);
    return builder;
}

} // namespace

std::string& StringBuffer::Builder()
{
    static std::string builder = []
    {
        std::string b;
        b.reserve(BUILDER_CAPACITY);
        return b;
    }();
    return builder;
}

std::string StringBuffer::GetConcatString(std::string_view str1, std::string_view str2)
{
    return Join(Builder(), {str1, str2});
}

std::string StringBuffer::GetConcatString(std::string_view str1, std::string_view str2, std::string_view str3)
{
    return Join(Builder(), {str1, str2, str3});
}

std::string StringBuffer::GetConcatString(std::string_view str1, std::string_view str2, std::string_view str3,
                                          std::string_view str4)
{
    return Join(Builder(), {str1, str2, str3, str4});
}

std::string StringBuffer::GetConcatString(std::string_view str1, std::string_view str2, std::string_view str3,
                                          std::string_view str4, std::string_view str5)
{
    return Join(Builder(), {str1, str2, str3, str4, str5});
}

} // namespace Game::Utils::Strings
