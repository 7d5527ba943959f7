/*
 * Turns the JSON dungeons list into catalogue objects, from the top down: BuildDungeons calls
 * ReadDifficulty, which calls ReadLevel, ReadWave and ReadMonster in turn. Drop tables of levels
 * and of difficulties share one path through ReadTable and DropConverter. Bad data is reported by
 * exceptions that abandon the whole build. ReadList runs that build once purely as a check and
 * keeps a copy of the JSON, from which DungeonsManager later builds the real objects.
 */
#include "player/dungeons/DungeonsReader.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumHelper.h"
#include "gamedata/converters/SplitText.h"
#include "gamedata/converters/StringToListConverter.h"
#include "player/ListFields.h"
#include "player/dungeons/DungeonsManager.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Converters = Game::Utils::Json::Converters;
using Game::JsonValue;
using Game::Player::ListEnum;
using Game::Player::ListValue;
using Game::Utils::EnumHelper;

namespace
{

// Names of the rune sets and the monster qualities, as the lists write them.
constexpr std::string_view RUNE_TYPE_NAMES[] = {"None",  "Endurance", "CriticalHit", "Protection",
                                                "Power", "Accuracy",  "Resistance",  "Vampire",
                                                "Stun",  "Vengeance", "Speed"};
// The position in the table is the value stored in the monster, so the order matters: "Rare" reads
// as 2, and an unknown name reads as 0, the same as "Common".
constexpr std::string_view QUALITY_NAMES[] = {"Common", "Magic", "Rare", "Epic", "Legendary"};

/// The index of a name in a table; 0 for a name that is no member, as the enumeration readers do.
template <std::size_t N>
int NameIndex(const JsonValue& object, const char* key, const std::string_view (&names)[N])
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return 0;
    // A value that is present but no string throws here, while a string that is merely unknown
    // falls through to 0.
    const std::string name = found->get<std::string>();
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return 0;
}

// Treats null like a missing key. The pointer leads into the given object and is valid only as
// long as that object is. A value that is no object simply has no members here, so readers that
// must reject one call RequireObject first.
const JsonValue* Member(const JsonValue& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// The name passed in ends up in the exception text, which PrepareDungeons writes to the log.
void RequireObject(const JsonValue& value, const char* what)
{
    if (!value.is_object())
        throw std::invalid_argument(std::string(what) + " is no object");
}

// The flag tells a missing list from one that is present but empty, as both give an empty vector.
std::vector<float> Probabilities(const JsonValue& object, const char* key, bool& present)
{
    const JsonValue* value = Member(object, key);
    present = value != nullptr;
    return present ? Converters::StringToArrayConverter<float>().ReadJson(*value) : std::vector<float>();
}

void ReadCommon(const JsonValue& object, Drop& drop)
{
    // A missing weight becomes -1, which keeps the entry out of the weighted roll of
    // CalculateLevelDrop, since that counts only weights above zero.
    drop.m_Weight = ListValue<float>(object, "weight", -1.0f);
    drop.m_Average = ListValue<float>(object, "average");
    drop.m_Min = ListValue<int>(object, "dropMin");
    drop.m_Max = ListValue<int>(object, "dropMax");
}

// Builds the class that belongs to the type, then fills in the fields all kinds share. Returns
// null for Event, which the caller leaves out of the table.
std::shared_ptr<Drop> ReadEntry(const JsonValue& object, DropType type)
{
    std::shared_ptr<Drop> drop;
    switch (type)
    {
    case DropType::Resource:
    {
        auto resource = std::make_shared<DropResource>();
        resource->m_ResourceType = ListEnum(object, "resourceType", ResourceType::Magic);
        resource->m_PerStageIncrease = ListValue<float>(object, "perStageIncrease");
        drop = resource;
        break;
    }
    case DropType::Monster:
    {
        auto monster = std::make_shared<DropMonster>();
        monster->m_MonsterName = ListValue<std::string>(object, "name");
        drop = monster;
        break;
    }
    case DropType::Item:
        drop = std::make_shared<DropItem>();
        break;
    case DropType::Rune:
    {
        auto rune = std::make_shared<DropRune>();
        // A missing or unknown set name gives 0, which the rune draw takes as "any set".
        rune->m_RuneType = NameIndex(object, "runeType", RUNE_TYPE_NAMES);
        rune->m_GradeProbability = Probabilities(object, "gradeProbability", rune->m_HasGradeProbability);
        rune->m_QualityProbability = Probabilities(object, "qualityProbability", rune->m_HasQualityProbability);
        // Any value but 0 ties the rune's slot to the level's number, for levels 1 to 6.
        rune->m_SlotPerLevel = ListValue<int>(object, "slot_per_level");
        drop = rune;
        break;
    }
    case DropType::Event:
        return nullptr;
    }
    // Set here from the same value that chose the class, because AddDrop casts by m_DropType
    // without a further check.
    drop->m_DropType = type;
    ReadCommon(object, *drop);
    // Init comes last, when the specific and the shared fields are all filled in.
    drop->Init();
    return drop;
}

// Without "items" the table stays empty. For a level that has the same effect as no table:
// ChooseTable falls back to the difficulty's general one.
DropInLevel ReadTable(const JsonValue& object)
{
    RequireObject(object, "drop");
    DropInLevel table;
    if (const JsonValue* items = Member(object, "items"))
        table.m_AllDrop = Converters::DropConverter::ReadJson(*items);
    return table;
}

// Monsters keep the order of the list. Without "params" the wave keeps the default values of its
// parameters.
DungeonWave ReadWave(const JsonValue& object)
{
    RequireObject(object, "wave");
    DungeonWave wave;
    if (const JsonValue* monsters = Member(object, "monsters"))
        for (const JsonValue& monster : *monsters)
            wave.m_DungeonMonsters.push_back(DungeonsReader::ReadMonster(monster));
    if (const JsonValue* params = Member(object, "params"))
    {
        // Default-built, so lines are split at commas and their parts at colons.
        const Converters::TalkConverter talks;
        if (const JsonValue* before = Member(*params, "talk_before"))
            wave.m_Params.m_TalksBefore = talks.ReadJson(*before);
        if (const JsonValue* after = Member(*params, "talk_after"))
            wave.m_Params.m_TalksAfter = talks.ReadJson(*after);
        // This and the camera number name -1 as their default, unlike the same two keys of a level
        // in ReadLevel.
        wave.m_Params.m_EnemyRespawnNumber = ListValue<int>(*params, "enemyRespawnNumber", -1);
        wave.m_Params.m_CameraNumber = ListValue<int>(*params, "cameraNumber", -1);
    }
    return wave;
}

DungeonLevel ReadLevel(const JsonValue& object)
{
    RequireObject(object, "level");
    // Stays null when the level has no "drop", which ChooseTable tests for.
    std::shared_ptr<DropInLevel> drop;
    if (const JsonValue* table = Member(object, "drop"))
        drop = std::make_shared<DropInLevel>(ReadTable(*table));
    DungeonLevel level(ListValue<std::string>(object, "levelName"), ListValue<int>(object, "enemyRespawnNumber"),
                       ListValue<int>(object, "cameraNumber"), std::move(drop));
    level.m_WinExperience = ListValue<int>(object, "experience");
    if (const JsonValue* waves = Member(object, "waves"))
        for (const JsonValue& wave : *waves)
            level.m_DungeonWaves.push_back(ReadWave(wave));
    return level;
}

// The general table is the one part that is required, because levels without their own drops fall
// back on it. The levels themselves may be missing.
std::unique_ptr<DungeonDifficulty> ReadDifficulty(const JsonValue& object)
{
    RequireObject(object, "difficulty");
    const JsonValue* drop = Member(object, "drop");
    if (!drop)
        throw std::invalid_argument("a difficulty without \"drop\"");
    std::vector<DungeonLevel> levels;
    if (const JsonValue* list = Member(object, "levels"))
        for (const JsonValue& level : *list)
            levels.push_back(ReadLevel(level));
    return std::make_unique<DungeonDifficulty>(ListEnum(object, "difficulty", Difficulty::Normal), std::move(levels),
                                               ReadTable(*drop), ListValue<float>(object, "difScale"),
                                               ListValue<float>(object, "expScale"));
}

} // namespace

// Entries keep their order in the list, which is also the order in which the weighted roll walks
// them.
std::vector<std::shared_ptr<Drop>> Converters::DropConverter::ReadJson(const JsonValue& items)
{
    std::vector<std::shared_ptr<Drop>> entries;
    if (items.is_null())
        return entries;
    for (const JsonValue& element : items)
    {
        RequireObject(element, "drop entry");
        const JsonValue* type = Member(element, "dropType");
        // Tested before the type is parsed, so an entry without a type is skipped quietly instead
        // of failing the list.
        if (!type)
            continue;
        if (auto entry = ReadEntry(element, EnumHelper::ParseEnum<DropType>(type->get<std::string>())))
            entries.push_back(std::move(entry));
    }
    return entries;
}

// Text of the form "speaker:key:3,speaker:key:5" gives two lines with animations 3 and 5. The
// separators cannot be escaped, so a message with a colon in it makes four parts and is skipped.
std::vector<Talk> Converters::TalkConverter::ReadJson(const JsonValue& value) const
{
    std::vector<Talk> talks;
    if (value.is_null())
        return talks;
    // Kept in a local because the pieces below are string_views, which own no text themselves.
    const std::string text = value.get<std::string>();
    if (text.empty())
        return talks;
    for (std::string_view piece : SplitText(text, m_EntitySeparator))
    {
        const auto parts = SplitText(piece, m_PartSeparator);
        // A wrong number of parts costs only this one line, whereas a bad animation number below
        // throws and fails the whole list.
        if (parts.size() != 3)
        {
            Engine::Log::Error("StringToDictionaryConverter: Incorrect data format, keyValue.Length = {}",
                               parts.size());
            continue;
        }
        Talk talk;
        talk.Talker = EnumHelper::ParseEnum<PrefabManager::CharacterName>(parts[0]);
        talk.Message = std::string(parts[1]);
        // from_chars stops at the first character that does not belong to the number, so the end
        // is compared too: "12a" would otherwise pass as 12.
        const auto [end, error] = std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), talk.AnimId);
        if (error != std::errc() || end != parts[2].data() + parts[2].size())
            throw std::invalid_argument("a story line's animation number is no integer: " + std::string(parts[2]));
        talks.push_back(std::move(talk));
    }
    return talks;
}

DungeonMonster DungeonsReader::ReadMonster(const JsonValue& object)
{
    RequireObject(object, "monster");
    DungeonMonster monster;
    monster.m_Name = ListValue<std::string>(object, "name");
    monster.m_Grade = ListValue<int>(object, "grade");
    monster.m_Level = ListValue<int>(object, "level");
    monster.m_Quality = NameIndex(object, "generalQuality", QUALITY_NAMES);
    monster.m_BossScale = ListValue<float>(object, "scale");
    // A monster without a count stands for one.
    monster.m_Count = ListValue<int>(object, "count", 1);
    monster.m_ItemType = ListEnum(object, "dropType", DropType::Resource);
    return monster;
}

// A null array gives an empty list, so any of the three lists may be absent. The order is kept,
// and PrepareDungeons numbers the dungeons by it.
std::vector<std::unique_ptr<Dungeon>> DungeonsReader::BuildDungeons(const JsonValue* array)
{
    std::vector<std::unique_ptr<Dungeon>> dungeons;
    if (!array)
        return dungeons;
    for (const JsonValue& object : *array)
    {
        RequireObject(object, "dungeon");
        std::vector<std::unique_ptr<DungeonDifficulty>> difficulties;
        // A dungeon without difficulties is accepted and gets an empty list.
        if (const JsonValue* list = Member(object, "dungeonDifficulty"))
            for (const JsonValue& difficulty : *list)
                difficulties.push_back(ReadDifficulty(difficulty));
        dungeons.push_back(std::make_unique<Dungeon>(
            ListValue<std::string>(object, "dungeonName"), ListValue<std::string>(object, "eventName"),
            ListValue<std::string>(object, "iconName"), std::move(difficulties)));
    }
    return dungeons;
}

// Throws if any of the three lists does not build, so bad data shows when the list is read and not
// first when it is installed.
Game::Network::ListObject DungeonsReader::ReadList(const JsonValue& root)
{
    RequireObject(root, "the dungeons list");
    // The built objects are thrown away at once; only an exception matters. The keys must be the
    // ones PrepareDungeons asks for.
    for (const char* key : {"dungeons", "story", "zuzu"})
        BuildDungeons(Member(root, key));
    auto meta = std::make_shared<DungeonsMeta>();
    // A copy of its own, shared as const, so that the result does not depend on how long the
    // caller keeps the root.
    meta->m_Root = std::make_shared<const JsonValue>(root);
    return Game::Network::ListObject::Of<DungeonsMeta>(std::move(meta));
}
