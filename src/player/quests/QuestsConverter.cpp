/*
 * Turns the parsed JSON of the quest list into quest definitions grouped by list name. ReadJson
 * walks the named lists, checks each key as an id and hands the object to ReadQuest, which fills
 * the fields, tasks, reward and items. Structural errors throw and abandon the whole result, while
 * a quest with a mismatched id or no tasks is logged and left out. The definitions get no bus
 * here; QuestsManager clones them and binds the clones.
 */
#include "player/quests/QuestsConverter.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumNames.h"
#include "player/ListFields.h"
#include "player/balance/BasicParamsConverter.h"
#include "player/quests/ItemsRewardConverter.h"
#include "player/quests/QuestBase.h"
#include "player/quests/TaskBase.h"
#include "player/quests/TasksConverter.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

using Game::JsonValue;

namespace Converters = Game::Utils::Json::Converters;
using Game::Player::ListEnum;
using Game::Player::ListValue;

namespace
{

const JsonValue* Member(const JsonValue& object, const char* key)
{
    // A missing member and an explicit null look the same to the callers.
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

Price ReadReward(const JsonValue* reward)
{
    auto entries = std::make_shared<Price::Entries>();
    // No reward still yields a Price with an empty entry list, not a null one.
    if (!reward)
        return Price(entries);
    if (!reward->is_object())
        throw std::invalid_argument("Quests: a \"reward\" is no object");
    if (const JsonValue* resources = Member(*reward, "resources"))
    {
        if (!resources->is_array())
            throw std::invalid_argument("Quests: reward \"resources\" is no array");
        for (const JsonValue& entry : *resources)
            entries->push_back(Game::Models::BasicParamsConverter::ReadPriceEntry(entry));
    }
    return Price(entries);
}

} // namespace

std::shared_ptr<QuestBase> Converters::QuestsConverter::ReadQuest(const JsonValue& object, QuestListType listType)
{
    if (!object.is_object())
        throw std::invalid_argument("Quests: a quest is no object");
    auto quest = std::make_shared<QuestBase>();
    quest->m_QuestId = ListValue<int>(object, "id");
    quest->m_ParentQuestId = ListValue<int>(object, "parentQuestId");
    quest->m_PlayerLevel = ListValue<int>(object, "playerLevel");
    // The list a quest stands in is the one it is given, saved and renewed in.
    const QuestListType named = ListEnum(object, "questListType", listType);
    if (named != listType)
        Engine::Log::Error("Quest {} of {} names the list {}; it stays in {}", quest->m_QuestId,
                           Game::Utils::ToStringCached(listType), Game::Utils::ToStringCached(named),
                           Game::Utils::ToStringCached(listType));
    // Set from the list being read even when the object names another, because the parent check in
    // CanGiveToPlayer searches the list of this type.
    quest->m_QuestType = listType;
    quest->m_Tasks = QuestsManager::TasksConverter::ReadJson(Member(object, "tasks"));
    for (const auto& task : quest->m_Tasks)
        task->Init(quest.get());
    quest->m_Reward = ReadReward(Member(object, "reward"));
    quest->m_Items = ItemsRewardConverter::ReadJson(Member(object, "items"));
    quest->m_PosX = ListValue<float>(object, "x");
    quest->m_PosY = ListValue<float>(object, "y");
    quest->m_IconName = ListValue<std::string>(object, "iconName");
    return quest;
}

std::shared_ptr<const QuestsManager::QuestsList> Converters::QuestsConverter::ReadJson(const JsonValue& root)
{
    if (!root.is_object())
        throw std::invalid_argument("Quests: the list is no object");
    auto lists = std::make_shared<QuestsManager::QuestsList>();
    for (const auto& [name, quests] : root.items())
    {
        if (!quests.is_object())
            throw std::invalid_argument("Quests: the list " + name + " is no object");
        // An unknown name counts as Quests. PrepareQuests parses the same name again with the same
        // fallback, and the two must agree, or a quest's m_QuestType would differ from the list
        // that holds it.
        QuestListType type = Game::Utils::EnumHelper::ParseEnum<QuestListType>(name);
        if (type == QuestListType::Count)
            type = QuestListType::Quests;
        QuestMap map;
        for (const auto& [key, object] : quests.items())
        {
            int id = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            // The whole key must be a number that fits an int: "12" gives 12, while "12a" leaves a
            // rest and "99999999999" sets an error.
            if (error != std::errc() || end != key.data() + key.size())
                throw std::invalid_argument("Quests: \"" + key + "\" is no quest id");
            std::shared_ptr<QuestBase> quest = ReadQuest(object, type);
            // Checked after the quest is read, so a malformed quest throws even if it would have
            // been skipped here.
            if (quest->m_QuestId != id)
                Engine::Log::Error("Quest {} of {} is listed as {} and is skipped", quest->m_QuestId, name, id);
            else if (quest->m_Tasks.empty())
                Engine::Log::Error("Quest {} of {} has no tasks and is skipped", id, name);
            else
                map.Insert(id, std::move(quest));
        }
        lists->emplace_back(name, std::move(map));
    }
    return lists;
}
