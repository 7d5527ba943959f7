#pragma once

#include "foundation/types/MatchResult.h"
#include "gamedata/json/JsonValue.h"
#include "player/profile/ResourceType.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class MyMonster;
namespace Game::Main
{
class Rune;
}

/// The one shared loot record of a match: valid from one draw or arena result to the next. Aliased as
/// DungeonsManager::DungeonLevel::LevelDrop.
class LevelDrop
{
public:
    void ClearDrop();
    /// Only the arena points of the result.
    LevelDrop& MakeDropForArena(MatchResult result);
    /// Adds one entry to the analytics parameters: the monster, else the rune's set, else the first resource
    /// counted from Experience up. Magic, Gems and Energy are never reported.
    void AddDropForAnalytics(Game::JsonValue& parameters) const;

    std::array<int, RESOURCE_KINDS> m_Resources{};
    std::optional<std::string> m_Monster;
    MyMonster* m_MyMonster = nullptr;
    std::shared_ptr<Game::Main::Rune> m_Rune;
    bool m_CancelledDrop = false;
};
