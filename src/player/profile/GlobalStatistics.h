#pragma once

#include "foundation/types/GameMode.h"
#include "gamedata/json/JsonValue.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class IPurchaseLimits;
class DungeonLevel;
class PlayerInfo;
enum class ResourceType : int;

namespace Game::Main
{

class EventManager;

/// The player's lifetime counters in one JSON object, saved and synced with the profile. The per-level victory
/// counters are the dungeon progress. Counts on its own from the bus while it lives.
class GlobalStatistics
{
public:
    /// The kill counters' long names by element (Fire 0 .. Dark 5).
    static const std::array<std::string, 6> KilledMonstersByType;
    /// The summon and evolution counters' long names by grade - 1; the table has no summoned 6 and no evolved 1.
    static const std::array<std::string, 6> SummonedMonstersByGrade;
    static const std::array<std::string, 6> EvolvedMonstersByGrade;
    /// The practice and arena result keys by the victory team.
    static const std::array<std::string, 2> IdleVictories;
    static const std::array<std::string, 2> ArenaVictories;

    explicit GlobalStatistics(EventManager& events);
    ~GlobalStatistics();
    GlobalStatistics(const GlobalStatistics&) = delete;
    GlobalStatistics& operator=(const GlobalStatistics&) = delete;

    /// Replaces the counters; null or a non-object gives an empty object.
    void LoadStatistics(const JsonValue* stat);
    /// The live object itself.
    const std::shared_ptr<JsonValue>& GetSaveData() const { return m_Stat; }

    /// By long counter name; an unknown name logs and counts nothing.
    int IncParameter(const std::string& name, int value);
    int IncParameter(const std::string& name, const std::string& secondName, int value);
    /// An unknown long name gives 0, whatever the default.
    int GetParameter(const std::string& name, int defValue = 0) const;
    int GetParameter(const std::string& name, const std::string& secondName, int defValue = 0) const;

    // By the stored key itself; the Set forms announce nothing.
    int IncParameterPrivate(const std::string& key, int value);
    int IncParameterPrivate(const std::string& key, const std::string& secondKey, int value);
    void SetParameterPrivate(const std::string& key, const std::string& secondKey, int value);
    void SetParameterPrivateLong(const std::string& key, const std::string& secondKey, std::int64_t value);
    int GetParameterPrivate(const std::string& key, int defValue = 0) const;
    int GetParameterPrivate(const std::string& key, const std::string& secondKey, int defValue = 0) const;
    std::int64_t GetParameterPrivateLong(const std::string& key, const std::string& secondKey,
                                         std::int64_t defValue = 0) const;

    /// "{dungeon}:{difficulty}:{order}>{team}", team 0 when the player's team won.
    static std::string GetDungeonKey(const std::string& dungeon, int difficulty, int order, int victoryTeam);
    static std::string GetArenaKey(int victoryTeam);
    static std::string GetIdleKey(int victoryTeam);
    /// Counts one result of a dungeon level.
    void CountLevelResult(const std::string& dungeon, int difficulty, int order, int victoryTeam);
    int GetDungeonCompeletionTime(const std::string& dungeon, int difficulty, int order) const;
    int GetDungeonLoseTime(const std::string& dungeon, int difficulty, int order) const;
    static std::string GetDungeonKey(const DungeonLevel& level, int victoryTeam);
    int GetDungeonCompeletionTime(const DungeonLevel& level) const;
    int GetDungeonLoseTime(const DungeonLevel& level) const;

    /// Counts a killed enemy (team 0 is the player's and counts nothing); element 0..5, anything else only the
    /// total.
    void CountKill(int team, int element, bool idleMode);
    /// Element 7 (None) gives the total.
    int GetKilledMonsters(int element) const;
    void CountSummoned(int grade);
    void CountEvolved(int gradeAfter);
    int GetNameChangeTimes() const { return GetParameter("changeName"); }
    int GetArenaStreak() const { return GetParameter("ArenaStreak"); }

    // Purchase limits of a shop bundle, under its id.
    void CheckLimitsDay(const std::string& bundleId, const IPurchaseLimits* limits);
    bool CanBuyMoreBundles(const std::string& bundleId, const IPurchaseLimits* limits);
    void ProductWasBought(const std::string& bundleId, const IPurchaseLimits* limits);
    /// The count of the current window, checked for a new window first.
    int GetPurchasesCountLimited(const std::string& bundleId, const IPurchaseLimits* limits);

private:
    void OnResourcesChanged(ResourceType type, PlayerInfo* player, int delta);
    void OnArenaOver(int victoryTeam);
    void OnMatchOver(int victoryTeam, GameMode mode, DungeonLevel* level);

    EventManager& m_Events;
    std::shared_ptr<JsonValue> m_Stat;
};

} // namespace Game::Main
