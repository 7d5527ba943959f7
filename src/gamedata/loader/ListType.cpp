#include "gamedata/loader/ListType.h"

#include <array>

namespace Game::Network
{

namespace
{
constexpr std::array<std::string_view, LIST_COUNT + 1> LIST_TYPE_NAMES = {
    "Versions", "Monsters", "Grades", "AttackLogics", "Basic", "Local",
    "Dungeons", "Quests",   "Shop",   "Events",       "Count"};
constexpr std::array<std::string_view, 4> VERSION_STATE_NAMES = {"None", "Actual", "Compatible", "NotCompatible"};
} // namespace

std::string_view ListTypeName(ListType type)
{
    const auto i = static_cast<std::size_t>(type);
    return i < LIST_TYPE_NAMES.size() ? LIST_TYPE_NAMES[i] : std::string_view("?");
}

ListType ParseListType(std::string_view name)
{
    for (int i = 0; i < LIST_COUNT; ++i)
        if (LIST_TYPE_NAMES[static_cast<std::size_t>(i)] == name)
            return static_cast<ListType>(i);
    return ListType::Count;
}

std::string_view VersionStateName(VersionState state)
{
    const auto i = static_cast<std::size_t>(state);
    return i < VERSION_STATE_NAMES.size() ? VERSION_STATE_NAMES[i] : std::string_view("?");
}

} // namespace Game::Network
