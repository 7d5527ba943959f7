#pragma once

#include "player/dungeons/Dungeon.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

/// The parsed Dungeons list, checked by its reader. Every install builds fresh catalogue objects from it, so the
/// same list can be installed again unchanged. Aliased as DungeonsManager::DungeonsMeta.
struct DungeonsMeta
{
    std::shared_ptr<const Game::JsonValue> m_Root;
};

/// The catalogue of everything fought outside the arena: story chapters, bonus dungeons and level-up challenges.
class DungeonsManager
{
public:
    using DungeonType = ::DungeonType;
    using Difficulty = ::Difficulty;
    using Dungeon = ::Dungeon;
    using DungeonDifficulty = ::DungeonDifficulty;
    using DungeonLevel = ::DungeonLevel;
    using DungeonWave = ::DungeonWave;
    using DungeonMonster = ::DungeonMonster;
    using DropInLevel = ::DropInLevel;
    using Talk = ::Talk;

    static constexpr const char* c_Tut_Dungeon = "Location 00";

    /// Builds the catalogue from the parsed list and replaces the installed one whole. Every dungeon of the three
    /// lists is prepared, so that any level can be launched and any dungeon shown.
    static void PrepareDungeons(const DungeonsMeta& meta);
    /// Forgets the catalogue (tests start empty). Earlier generations stay alive for the run.
    static void Reset();

    static const std::vector<std::unique_ptr<Dungeon>>& GetAllDungeonsByType(DungeonType type);
    /// Positions count from 1; nullptr outside the list.
    static Dungeon* GetDungeonByNumber(DungeonType type, int num);
    static Dungeon* GetDungeonByName(DungeonType type, const std::string& name);
    static Dungeon* GetTutorialDungeon();
    /// The challenge of a player level: level min(max(playerLevel, 1), count) of the first challenge's Normal;
    /// level 0 takes the first challenge level.
    static DungeonLevel* GetZuzuByPlayerLevel(int playerLevel);
    /// Energy by difficulty: 10, 15, 20.
    static const Price& GetPriceForDifficulty(Difficulty difficulty);
};
