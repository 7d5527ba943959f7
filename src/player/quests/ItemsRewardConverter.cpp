/*
 * Builds reward items from JSON, one for each array element and in the same order. ReadJson walks
 * the array and ParseItem picks the item class by "dropType", then fills in the fields of that
 * kind.
 */
#include "player/quests/ItemsRewardConverter.h"

#include "foundation/util/EnumHelper.h"
#include "gamedata/converters/StringToListConverter.h"
#include "gamedata/json/JsonExt.h"
#include "player/ListFields.h"
#include "player/balance/ItemRunes.h"
#include "player/dungeons/DungeonsReader.h"
#include "player/runes/RuneTypes.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Converters = Game::Utils::Json::Converters;
using Game::Utils::Json::JsonExt;

std::vector<std::shared_ptr<Item>> Converters::ItemsRewardConverter::ReadJson(const JsonValue* items)
{
    std::vector<std::shared_ptr<Item>> list;
    if (!items || items->is_null())
        return list;
    // An exception from one element leaves the function, so the caller gets no partial list.
    for (const JsonValue& element : *items)
        list.push_back(ParseItem(element));
    return list;
}

std::shared_ptr<Item> Converters::ItemsRewardConverter::ParseItem(const JsonValue& object)
{
    if (!object.is_object())
        throw std::invalid_argument("a reward item is no object");
    const DropType type = Game::Utils::EnumHelper::ParseEnum<DropType>(JsonExt::Get<std::string>(object, "dropType"));
    switch (type)
    {
    case DropType::Monster:
    {
        auto monster = std::make_shared<DungeonMonster>(DungeonsReader::ReadMonster(object));
        // Set here so that the item carries the drop type that was parsed, whatever the dungeon
        // reader left in it.
        monster->m_ItemType = DropType::Monster;
        return monster;
    }
    case DropType::Rune:
    {
        auto runes = std::make_shared<ItemRunes>();
        runes->m_RuneType = static_cast<int>(Game::Player::ListEnum(object, "runeType", RuneType::None));
        // Each key is paired with the address of the field it fills. An absent or null key leaves
        // that field as ItemRunes made it.
        for (auto [key, chances] : {std::pair{"gradeProbability", &runes->m_GradeProbability},
                                    std::pair{"qualityProbability", &runes->m_QualityProbability}})
            if (const auto found = object.find(key); found != object.end() && !found->is_null())
                *chances = StringToArrayConverter<float>().ReadJson(*found);
        runes->m_Count = Game::Player::ListValue<int>(object, "count");
        return runes;
    }
    case DropType::Event:
    {
        auto event = std::make_shared<ItemEvent>();
        event->m_EventName = JsonExt::Get<std::string>(object, "eventName");
        return event;
    }
    default:
    {
        // The item is kept with its type, so the list stays as long as the array and positions
        // still match.
        auto item = std::make_shared<Item>();
        item->m_ItemType = type;
        return item;
    }
    }
}
