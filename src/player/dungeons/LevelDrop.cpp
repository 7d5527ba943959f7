/*
 * Empties the loot record, fills it for the arena and reports it to analytics. The record is
 * reused from match to match, so whoever fills it clears it first, or loot of the last match would
 * remain.
 */
#include "player/dungeons/LevelDrop.h"

#include "foundation/util/EnumNames.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/DropRules.h"

#include <nlohmann/json.hpp>

void LevelDrop::ClearDrop()
{
    m_Resources.fill(0);
    m_Monster.reset();
    // Only the pointer is let go; the monster it points to is not deleted here.
    m_MyMonster = nullptr;
    m_Rune.reset();
    m_CancelledDrop = false;
}

LevelDrop& LevelDrop::MakeDropForArena(MatchResult result)
{
    ClearDrop();
    const GameConstants& constants = BasicParams::Constants();
    // Any result other than victory or defeat is worth 0 points.
    const int points = result == MatchResult::Victory  ? constants.m_ArenaWinPoints
                       : result == MatchResult::Defeat ? constants.m_ArenaLosePoints
                                                       : 0;
    m_Resources[static_cast<std::size_t>(ResourceType::ArenaPoints)] = points;
    return *this;
}

// Stops at the first thing found, so a record with a rune and 50 Experience reports only the rune.
// An empty record adds nothing.
void LevelDrop::AddDropForAnalytics(Game::JsonValue& parameters) const
{
    if (m_Monster)
    {
        parameters["monster"] = *m_Monster;
        return;
    }
    if (m_Rune)
    {
        parameters["rune"] = DropRules::RuneSetName ? DropRules::RuneSetName(*m_Rune) : std::string();
        return;
    }
    for (int i = static_cast<int>(ResourceType::Experience); i < RESOURCE_KINDS; ++i)
        if (m_Resources[static_cast<std::size_t>(i)] > 0)
        {
            parameters[Game::Utils::ToStringCached(static_cast<ResourceType>(i))] =
                m_Resources[static_cast<std::size_t>(i)];
            return;
        }
}
