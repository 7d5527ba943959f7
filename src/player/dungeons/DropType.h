#pragma once

#include <span>
#include <string_view>

/// The kind of a drop entry or reward item. Aliased as DungeonsManager::DropInLevel::DropType.
enum class DropType : int
{
    Resource = 0,
    Monster = 1,
    Item = 2,
    Rune = 3,
    Event = 4,
};

inline constexpr std::string_view DROP_TYPE_NAMES[] = {"Resource", "Monster", "Item", "Rune", "Event"};
constexpr std::span<const std::string_view> EnumNames(DropType)
{
    return DROP_TYPE_NAMES;
}
