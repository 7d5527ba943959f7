#pragma once

#include "foundation/assets/PrefabManager.h"
#include "player/balance/Item.h"
#include "player/balance/Price.h"
#include "player/dungeons/Drop.h"
#include "player/dungeons/LevelDrop.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Dungeon;
class DungeonDifficulty;

/// Where a dungeon is listed. Aliased as DungeonsManager::DungeonType.
enum class DungeonType : int
{
    Story = 0,
    Dungeon = 1,
    Zuzu = 2,
    Count = 3,
};

/// Stored at index value - 1 of a dungeon's difficulties. Aliased as DungeonsManager::Difficulty.
enum class Difficulty : int
{
    None = 0,
    Normal = 1,
    Hard = 2,
    Hell = 3,
    Count = 4,
};

inline constexpr std::string_view DIFFICULTY_NAMES[] = {"None", "Normal", "Hard", "Hell", "Count"};
constexpr std::span<const std::string_view> EnumNames(Difficulty)
{
    return DIFFICULTY_NAMES;
}

/// A line spoken before or after a wave. Aliased as DungeonsManager::Talk.
struct Talk
{
    PrefabManager::CharacterName Talker = PrefabManager::CharacterName::Vize;
    std::string Message;
    int AnimId = 0;
};

/// An enemy of a wave, or monsters given as a reward item. Aliased as DungeonsManager::DungeonMonster.
class DungeonMonster : public Item
{
public:
    DungeonMonster() { m_ItemType = DropType::Monster; }
    /// Gives m_Count owned monsters of the template, grade, level and quality.
    void GiveToPlayer(PlayerInfo& player) const override;

    std::string m_Name;
    int m_Grade = 0;
    int m_Level = 0;
    /// A GeneralQuality index; Common is 0.
    int m_Quality = 0;
    float m_BossScale = 0.0f;
    int m_Count = 1;
};

/// Aliased as DungeonsManager::DungeonWave::DungeonWaveParams.
struct DungeonWaveParams
{
    std::vector<Talk> m_TalksBefore;
    std::vector<Talk> m_TalksAfter;
    /// -1: the level's number applies.
    int m_EnemyRespawnNumber = -1;
    int m_CameraNumber = -1;
};

/// Aliased as DungeonsManager::DungeonWave.
struct DungeonWave
{
    using DungeonWaveParams = ::DungeonWaveParams;

    std::vector<DungeonMonster> m_DungeonMonsters;
    DungeonWaveParams m_Params;
};

/// One level of a difficulty: its waves in fighting order, win experience and an optional drop table of its own.
/// Aliased as DungeonsManager::DungeonLevel.
class DungeonLevel
{
public:
    using LevelDrop = ::LevelDrop;

    DungeonLevel() = default;
    /// Computes the chances of the level's own table, when it has one.
    DungeonLevel(std::string name, int respawnNumber, int cameraNumber, std::shared_ptr<DropInLevel> drop);

    /// The tutorial dungeon's levels are free; the others cost their difficulty's Energy.
    const Price& m_EnergyPrice() const;
    bool IsTutorial() const;
    DungeonLevel* GetNextLevel() const;
    const Price* GetNextLevelPrice() const;
    DungeonLevel* GetPreviousLevel() const;
    /// Wave numbers count from 1; a wave's negative number, or a wave that does not exist, gives the level's.
    int GetCameraNumber(int waveNum) const;
    int GetEnemyRespawn(int waveNum) const;
    const DungeonWave* GetTheLastWave() const;
    int GetWavesCount() const { return static_cast<int>(m_DungeonWaves.size()); }
    void SetInfo(DungeonDifficulty* difficulty, int number);
    /// Rescales every enemy's grade and level by the factor.
    void ScaleWaves(float scale);
    /// A copy for a harder difficulty: experience and enemies scaled, no talks, no table of its own.
    DungeonLevel MakeScaledCopy(float scale) const;
    Dungeon* GetDungeon() const;

    // Drops
    /// The loot of a won level, in the shared record.
    LevelDrop& CalculateLevelDrop(PlayerInfo& player);
    /// The loot of a lost level: only the always-given entries, resources scaled down.
    LevelDrop& GiveSmallDropBecauseOfDefeat(PlayerInfo& player);
    void AddDrop(const Drop& drop, SavedDropChances& chances, int monstersCountInDrop, bool defeat);
    /// The one shared loot record of a match.
    static LevelDrop& m_LevelDrop();

    std::string m_LevelName;
    std::vector<DungeonWave> m_DungeonWaves;
    int m_CameraNumber = 0;
    int m_EnemyRespawnNumber = 0;
    int m_WinExperience = 0;
    std::shared_ptr<DropInLevel> m_Drop;
    DungeonDifficulty* m_DungeonDifficulty = nullptr;
    int m_LevelOrder = 0;

private:
    /// The level's own table when it lists entries, else its difficulty's; nullptr with neither.
    DropInLevel* ChooseTable() const;
    const DungeonWave* Wave(int waveNum) const;
};

/// Aliased as DungeonsManager::DungeonDifficulty.
class DungeonDifficulty
{
public:
    DungeonDifficulty() = default;
    /// Computes the table's chances and gives the levels their back-reference and orders 1, 2, 3, ...
    DungeonDifficulty(Difficulty difficulty, std::vector<DungeonLevel> levels, DropInLevel drop, float difficultyScale,
                      float expScale);
    DungeonDifficulty(const DungeonDifficulty&) = delete;
    DungeonDifficulty& operator=(const DungeonDifficulty&) = delete;

    DungeonDifficulty* GetPreviousDifficulty() const;
    DungeonLevel* GetTheLastLevel();
    /// Rescales the levels, or for Hard and Hell replaces them with scaled copies of the difficulty below.
    void PrepareDifficulty();
    void SetDungeon(Dungeon* dungeon);

    Difficulty m_Difficulty = Difficulty::Normal;
    /// Levels never move once the difficulty is prepared: they are referred to by address.
    std::vector<DungeonLevel> m_Levels;
    float m_DifficultyScale = 0.0f;
    float m_ExpScale = 0.0f;
    Dungeon* m_Dungeon = nullptr;
    DropInLevel m_GeneralDrop;

private:
    void LinkLevels();
};

/// A story chapter, bonus dungeon or level-up challenge. Aliased as DungeonsManager::Dungeon.
class Dungeon
{
public:
    Dungeon() = default;
    Dungeon(std::string name, std::string eventName, std::string iconName,
            std::vector<std::unique_ptr<DungeonDifficulty>> difficulties);
    Dungeon(const Dungeon&) = delete;
    Dungeon& operator=(const Dungeon&) = delete;

    /// nullptr for a difficulty the dungeon does not list.
    DungeonDifficulty* GetDungeonByDifficulty(Difficulty difficulty) const;
    Dungeon* GetPreviousDungeon() const;
    Dungeon* GetNextDungeon() const;
    DungeonLevel* GetTheLastLevel() const;
    /// Links and prepares every difficulty and builds the flat level list.
    void PrepareDungeon();

    std::string m_DungeonName;
    std::string m_EventName;
    std::string m_IconName;
    std::vector<std::unique_ptr<DungeonDifficulty>> m_DungeonDiffuculty;
    std::optional<std::vector<DungeonLevel*>> m_AllLevelsTogether;
    DungeonType m_DungeonType = DungeonType::Story;
    int m_DungeonOrder = 0;
};
