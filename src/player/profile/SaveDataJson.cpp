/*
 * Turns the save document into its JSON tree and back. Reading goes from FromJson or FromOldJson
 * through the block readers down to small typed helpers, which treat absent and null alike and
 * throw through WrongType when a member has another type. The document being read is a local until
 * the return, so a throw leaves the caller no half-read one. Writing mirrors this and puts null
 * where a block or optional value is missing, so a key changed on one side has to change on the
 * other too.
 */
#include "player/profile/SaveData.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Utils::Saves
{

namespace
{

// The position in the array is the quality number, so the order is part of the format, and
// QUALITIES must equal the length.
constexpr const char* QUALITY_NAMES[] = {"Common", "Magic", "Rare", "Epic", "Legendary"};
constexpr int QUALITIES = 5;

JsonValue PartOrNull(const JsonPart& part)
{
    return part ? *part : JsonValue();
}

template <class T>
JsonValue OptionalOrNull(const std::optional<T>& value)
{
    return value ? JsonValue(*value) : JsonValue();
}

// Being noreturn lets the readers use the value right after a failed check, and lets ReadQuality
// end without a return.
[[noreturn]] void WrongType(const char* member)
{
    throw std::invalid_argument(std::string("save: wrong type of \"") + member + "\"");
}

/// The member, or nullptr when it is absent or null.
const JsonValue* Member(const JsonValue& object, const char* name)
{
    if (!object.is_object())
        return nullptr;
    const auto found = object.find(name);
    // The pointer leads into the caller's tree, so it holds only while that tree lives unchanged.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// An absent number reads as 0. The check takes signed and unsigned integers but no floating-point
// value, so 5 reads and 5.0 throws.
template <class T>
T Number(const JsonValue& object, const char* name)
{
    const JsonValue* value = Member(object, name);
    if (!value)
        return T{};
    if (!value->is_number_integer())
        WrongType(name);
    return value->get<T>();
}

std::optional<std::string> Text(const JsonValue& object, const char* name)
{
    const JsonValue* value = Member(object, name);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        WrongType(name);
    return value->get<std::string>();
}

// Absent gives nullopt and [] gives an empty vector, so the two stay distinct when written again.
// A single element that is no integer rejects the whole member.
std::optional<std::vector<int>> Ints(const JsonValue& object, const char* name)
{
    const JsonValue* value = Member(object, name);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        WrongType(name);
    std::vector<int> ints;
    for (const JsonValue& item : *value)
    {
        if (!item.is_number_integer())
            WrongType(name);
        ints.push_back(item.get<int>());
    }
    return ints;
}

// The flag chooses which container the member must be: an array when true, an object when false.
// The content is not looked at further. The value is copied, so the part outlives the tree it was
// read from.
JsonPart Part(const JsonValue& object, const char* name, bool array)
{
    const JsonValue* value = Member(object, name);
    if (!value)
        return nullptr;
    if (array ? !value->is_array() : !value->is_object())
        WrongType(name);
    return std::make_shared<const JsonValue>(*value);
}

// Takes the quality as a number or as a name in any letter case: "epic" and "EPIC" both give 3. A
// number is returned as it stands, even outside 0 to 4, because WriteMonster writes such values as
// numbers.
int ReadQuality(const JsonValue& record)
{
    const JsonValue* value = Member(record, "monsterQuality");
    if (!value)
        return 0;
    if (value->is_number_integer())
        return value->get<int>();
    if (!value->is_string())
        WrongType("monsterQuality");
    std::string name = value->get<std::string>();
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < QUALITIES; ++i)
    {
        std::string member = QUALITY_NAMES[i];
        for (char& c : member)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (member == name)
            return i;
    }
    // An unknown name throws instead of falling back to 0, which would silently turn the monster
    // into a Common one.
    WrongType("monsterQuality");
}

JsonValue WriteMonster(const MonsterSaveData& monster)
{
    JsonValue out = JsonValue::object();
    out["grade"] = monster.Grade;
    out["level"] = monster.Level;
    out["experience"] = monster.Experience;
    out["instanceId"] = monster.InstanceId;
    out["name"] = OptionalOrNull(monster.m_Name);
    // Quality 2 is written as "Rare", while 7 has no name and is written as the number 7. The
    // range check also keeps the index inside QUALITY_NAMES, and ReadQuality takes both forms
    // back.
    out["monsterQuality"] = monster.MonsterQuality >= 0 && monster.MonsterQuality < QUALITIES
                                ? JsonValue(QUALITY_NAMES[monster.MonsterQuality])
                                : JsonValue(monster.MonsterQuality);
    out["activeRunes"] = PartOrNull(monster.ActiveRunes);
    return out;
}

MonsterSaveData ReadMonster(const JsonValue& in)
{
    // A record in the list has no key of its own, so the error names the list.
    if (!in.is_object())
        WrongType("monsters");
    MonsterSaveData monster;
    monster.Grade = Number<int>(in, "grade");
    monster.Level = Number<int>(in, "level");
    monster.Experience = Number<int>(in, "experience");
    monster.InstanceId = Number<int>(in, "instanceId");
    monster.m_Name = Text(in, "name");
    monster.MonsterQuality = ReadQuality(in);
    monster.ActiveRunes = Part(in, "activeRunes", true);
    return monster;
}

// Keeps three cases apart: no block gives nullptr, a block without a list gives an object whose
// Monsters is empty as an optional, and an empty list gives a vector with no records.
std::shared_ptr<MonstersSaveData> ReadMonsters(const JsonValue& root)
{
    const JsonValue* block = Member(root, "monstersData");
    if (!block)
        return nullptr;
    if (!block->is_object())
        WrongType("monstersData");
    auto monsters = std::make_shared<MonstersSaveData>();
    if (const JsonValue* list = Member(*block, "monsters"))
    {
        if (!list->is_array())
            WrongType("monsters");
        // The vector is made before the loop, so that an empty array still counts as a present
        // list.
        monsters->Monsters.emplace();
        for (const JsonValue& record : *list)
            monsters->Monsters->push_back(ReadMonster(record));
    }
    return monsters;
}

/// The general members that the flat old layout shares with the current general block.
void ReadGeneralCommon(const JsonValue& in, PlayerGeneralSaveData& general)
{
    // Several keys differ from their field names, e.g. "time_upt" for LastUpdateTime. ToJson
    // repeats each of these keys by hand, so a change here also needs one there.
    general.ActivatedMonsters = Ints(in, "activatedMonsters");
    general.PlayerLevel = Number<int>(in, "level");
    general.PlayerLastLevelUpTime = Number<std::int64_t>(in, "levelupTime");
    general.Login = Text(in, "login");
    general.LastEnergyTime = Number<std::int64_t>(in, "lastEnergyTime");
    general.LastArenaEnergyTime = Number<std::int64_t>(in, "lastArenaEnergyTime");
    general.ResourcesCount = Ints(in, "resourcesCount");
    general.ExtentionsBought = Number<int>(in, "extentionsBought");
    general.PlayerName = Text(in, "name");
    general.SavedDropChances = Part(in, "savedDropChances", false);
    general.RegistrationTime = Number<std::int64_t>(in, "time_reg");
    general.LastUpdateTime = Number<std::int64_t>(in, "time_upt");
    general.LastUpdateTimeMax = Number<std::int64_t>(in, "time_upt_max");
    general.AccumulatedTimeMistake = Number<std::int64_t>(in, "time_msk");
    general.Tutorial = Number<int>(in, "tutorial");
    general.LastLoginDay = Number<int>(in, "login_day");
    // This is the version inside the player's block, separate from the "version" at the root that
    // fills SaveData::Version.
    general.PlayerVersion = Number<int>(in, "version");
}

std::shared_ptr<JsonValue> ReadStatistics(const JsonValue& root)
{
    const JsonValue* stat = Member(root, "statistics");
    if (!stat)
        return nullptr;
    if (!stat->is_object())
        WrongType("statistics");
    // A fresh, mutable copy, unlike the const parts, as the document holds its statistics through
    // a non-const pointer.
    return std::make_shared<JsonValue>(*stat);
}

} // namespace

void MonsterSaveData::ToJson(JsonValue& out) const
{
    out = WriteMonster(*this);
}

void SaveData::ToJson(JsonValue& out) const
{
    // Whatever the caller had in out is replaced, not merged.
    out = JsonValue::object();
    if (PlayerInfo)
    {
        JsonValue player = JsonValue::object();
        // The condition tests the shared pointer itself, so a player without a general block gets
        // "general": null and still writes its other parts.
        if (const auto& g = PlayerInfo->General)
        {
            JsonValue general = JsonValue::object();
            general["activatedMonsters"] = OptionalOrNull(g->ActivatedMonsters);
            general["level"] = g->PlayerLevel;
            general["planet"] = g->PlayerPlanet;
            general["context"] = g->Context;
            general["pl_l"] = g->PlayerPlanetLevel;
            general["levelupTime"] = g->PlayerLastLevelUpTime;
            general["login"] = OptionalOrNull(g->Login);
            general["lastEnergyTime"] = g->LastEnergyTime;
            general["lastArenaEnergyTime"] = g->LastArenaEnergyTime;
            general["resourcesCount"] = OptionalOrNull(g->ResourcesCount);
            general["extentionsBought"] = g->ExtentionsBought;
            general["name"] = OptionalOrNull(g->PlayerName);
            general["savedDropChances"] = PartOrNull(g->SavedDropChances);
            general["time_reg"] = g->RegistrationTime;
            general["time_upt"] = g->LastUpdateTime;
            general["time_upt_max"] = g->LastUpdateTimeMax;
            general["time_msk"] = g->AccumulatedTimeMistake;
            general["tutorial"] = g->Tutorial;
            general["login_day"] = g->LastLoginDay;
            general["version"] = g->PlayerVersion;
            player["general"] = std::move(general);
        }
        else
            player["general"] = nullptr;
        player["runes"] = PartOrNull(PlayerInfo->Runes);
        player["events"] = PartOrNull(PlayerInfo->Events);
        player["eventsHistory"] = PartOrNull(PlayerInfo->EventsHistory);
        player["quests"] = PartOrNull(PlayerInfo->Quests);
        out["playerInfoData"] = std::move(player);
    }
    else
        out["playerInfoData"] = nullptr;
    if (MonstersData)
    {
        JsonValue monsters = JsonValue::object();
        if (MonstersData->Monsters)
        {
            JsonValue list = JsonValue::array();
            for (const MonsterSaveData& monster : *MonstersData->Monsters)
                list.push_back(WriteMonster(monster));
            monsters["monsters"] = std::move(list);
        }
        else
            monsters["monsters"] = nullptr;
        out["monstersData"] = std::move(monsters);
    }
    else
        out["monstersData"] = nullptr;
    // The statistics are copied at this moment. Counts that change afterwards show in the
    // SaveData, which shares the object, but not in a tree already written.
    out["statistics"] = Statistics ? *Statistics : JsonValue();
    out["version"] = Version;
}

SaveData SaveData::FromJson(const JsonValue& in)
{
    if (!in.is_object())
        WrongType("root");
    SaveData data;
    // Number alone would turn a missing version into 0, so presence is checked first and an absent
    // one reads as the current version, 3.
    data.Version = Member(in, "version") ? Number<int>(in, "version") : VERSION;
    if (const JsonValue* player = Member(in, "playerInfoData"))
    {
        if (!player->is_object())
            WrongType("playerInfoData");
        data.PlayerInfo = std::make_shared<PlayerSaveData>();
        // Without this block General stays nullptr, so users of the result have to check it even
        // when PlayerInfo is set.
        if (const JsonValue* g = Member(*player, "general"))
        {
            if (!g->is_object())
                WrongType("general");
            auto general = std::make_shared<PlayerGeneralSaveData>();
            ReadGeneralCommon(*g, *general);
            general->PlayerPlanet = Number<int>(*g, "planet");
            general->Context = Number<std::int64_t>(*g, "context");
            general->PlayerPlanetLevel = Number<int>(*g, "pl_l");
            data.PlayerInfo->General = std::move(general);
        }
        data.PlayerInfo->Runes = Part(*player, "runes", true);
        data.PlayerInfo->Events = Part(*player, "events", true);
        data.PlayerInfo->EventsHistory = Part(*player, "eventsHistory", true);
        data.PlayerInfo->Quests = Part(*player, "quests", false);
    }
    data.MonstersData = ReadMonsters(in);
    data.Statistics = ReadStatistics(in);
    return data;
}

SaveData SaveData::FromOldJson(const JsonValue& in)
{
    if (!in.is_object())
        WrongType("root");
    SaveData data;
    // The result is in the current layout whatever version the input names, so it is marked 3 and
    // will be written and read as such.
    data.Version = VERSION;
    if (const JsonValue* old = Member(in, "playerInfoData"))
    {
        if (!old->is_object())
            WrongType("playerInfoData");
        data.PlayerInfo = std::make_shared<PlayerSaveData>();
        // The old layout keeps the general members directly in the player block, so General is
        // made whenever that block exists. Planet, context and planet level are not read here and
        // stay 0.
        auto general = std::make_shared<PlayerGeneralSaveData>();
        ReadGeneralCommon(*old, *general);
        data.PlayerInfo->General = std::move(general);
        data.PlayerInfo->Runes = Part(*old, "runes", true);
        data.PlayerInfo->Events = Part(*old, "events", true);
        // The old layout is read without a history, so the player starts with an empty array, not
        // with null.
        data.PlayerInfo->EventsHistory = std::make_shared<const JsonValue>(JsonValue::array());
        data.PlayerInfo->Quests = Part(*old, "quests", false);
    }
    data.MonstersData = ReadMonsters(in);
    data.Statistics = ReadStatistics(in);
    return data;
}

} // namespace Game::Utils::Saves
