#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Game::Utils
{

/// An enumeration whose member names come from one table declared beside it, found by argument-dependent lookup:
///
///     inline constexpr std::string_view ELEMENT_TYPE_NAMES[] = {"Fire", "Water", ...};
///     constexpr std::span<const std::string_view> EnumNames(ElementType) { return ELEMENT_TYPE_NAMES; }
///
/// Entry v names the value v. A nested enumeration declares the function as a friend of its class.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e)
{
    {
        EnumNames(e)
        } -> std::convertible_to<std::span<const std::string_view>>;
};

template <NamedEnum E>
std::span<const std::string_view> NamesOf()
{
    return EnumNames(E{});
}

/// The member's name, built once per enumeration; a value outside the table has the empty name.
template <NamedEnum E>
const std::string& ToStringCached(E value)
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> built;
        for (std::string_view name : NamesOf<E>())
            built.emplace_back(name);
        return built;
    }();
    static const std::string none;
    const auto index = static_cast<long long>(value);
    return index >= 0 && index < static_cast<long long>(names.size()) ? names[static_cast<size_t>(index)] : none;
}

} // namespace Game::Utils

namespace Game::Utils
{

/// The cached names offered under the name the rest of the game knows them by.
class EnumExtensions
{
public:
    template <NamedEnum E>
    static const std::string& ToStringCached(E value)
    {
        return Game::Utils::ToStringCached(value);
    }
};

} // namespace Game::Utils
