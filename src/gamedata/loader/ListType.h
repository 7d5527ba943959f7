#pragma once

#include <string_view>

namespace Game::Network
{

/// The ten game-data lists, in the order they are loaded and announced. At namespace scope so that the event
/// bus can declare it ahead (enum class ListType : int;); the loader aliases it as Loader::ListType.
enum class ListType : int
{
    Versions = 0,
    Monsters,
    Grades,
    AttackLogics,
    Basic,
    Local,
    Dungeons,
    Quests,
    Shop,
    Events,
    Count
};

inline constexpr int LIST_COUNT = static_cast<int>(ListType::Count);

/// The outcome of the client-version check; aliased as Loader::Versions::VersionState.
enum class VersionState : int
{
    None = 0,
    Actual,
    Compatible,
    NotCompatible
};

std::string_view ListTypeName(ListType type);
/// The type of a name in the table; Count for any other name.
ListType ParseListType(std::string_view name);
std::string_view VersionStateName(VersionState state);

} // namespace Game::Network
