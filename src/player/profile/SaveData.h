#pragma once

#include "gamedata/json/JsonValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The save document: plain records in the layout of the save file. Parts that other owners read and write
// (runes, events, quests, remembered chances, rune slots) travel as JSON, null when absent.

namespace Game::Utils::Saves
{

/// A JSON value that the headers can hold without seeing the JSON library; empty reads as null.
using JsonPart = std::shared_ptr<const JsonValue>;

/// One owned monster.
class MonsterSaveData
{
public:
    void SetNewName(const std::string& name) { m_Name = name; }
    /// The record as it stands in the save file and in the change journal.
    void ToJson(JsonValue& out) const;

    int Grade = 0;
    int Level = 0;
    int Experience = 0;
    int InstanceId = 0;
    std::optional<std::string> m_Name;
    /// A GeneralQuality value; "Common" when absent.
    int MonsterQuality = 0;
    /// Six packed runes or nulls; empty when absent.
    JsonPart ActiveRunes;
};

class MonstersSaveData
{
public:
    /// Absent reads as no list at all.
    std::optional<std::vector<MonsterSaveData>> Monsters;
};

/// The general block of the player part.
class PlayerGeneralSaveData
{
public:
    std::optional<std::vector<int>> ActivatedMonsters;
    int PlayerLevel = 0;
    int PlayerPlanet = 0;
    std::int64_t Context = 0;
    int PlayerPlanetLevel = 0;
    std::int64_t PlayerLastLevelUpTime = 0;
    std::optional<std::string> Login;
    std::int64_t LastEnergyTime = 0;
    std::int64_t LastArenaEnergyTime = 0;
    std::optional<std::vector<int>> ResourcesCount;
    int ExtentionsBought = 0;
    std::optional<std::string> PlayerName;
    JsonPart SavedDropChances;
    std::int64_t RegistrationTime = 0;
    std::int64_t LastUpdateTime = 0;
    std::int64_t LastUpdateTimeMax = 0;
    std::int64_t AccumulatedTimeMistake = 0;
    int Tutorial = 0;
    int LastLoginDay = 0;
    int PlayerVersion = 0;
};

class PlayerSaveData
{
public:
    std::shared_ptr<PlayerGeneralSaveData> General;
    JsonPart Runes;
    JsonPart Events;
    JsonPart EventsHistory;
    JsonPart Quests;
};

/// The whole document.
class SaveData
{
public:
    static constexpr int VERSION = 3;
    static constexpr int VERSION_CLEAR = 2;
    static constexpr int VERSION_CHANGED_GENERAL_DATA_STRUCT = 3;

    std::shared_ptr<PlayerSaveData> PlayerInfo;
    std::shared_ptr<MonstersSaveData> MonstersData;
    /// The statistics object; the profile hands its live one, so later counts show in a built document.
    std::shared_ptr<JsonValue> Statistics;
    int Version = VERSION;

    /// The document as the save file's JSON tree, every member present.
    void ToJson(JsonValue& out) const;
    /// Reads the current layout; throws std::invalid_argument naming the member on a wrong type.
    static SaveData FromJson(const JsonValue& in);
    /// Reads the flat version-2 layout into the current one.
    static SaveData FromOldJson(const JsonValue& in);
};

} // namespace Game::Utils::Saves
