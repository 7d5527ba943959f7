#pragma once

#include "gamedata/json/JsonValue.h"
#include "gamedata/loader/ListObject.h"
#include "player/quests/QuestsManager.h"

#include <memory>

namespace Game::Utils::Json::Converters
{

/// Reads the Quests list: list-type names, each with its quests by id. A malformed value fails the whole list; a
/// quest without tasks, or whose "id" differs from its key, is skipped with an error.
class QuestsConverter
{
public:
    static std::shared_ptr<const QuestsManager::QuestsList> ReadJson(const JsonValue& root);
    static std::shared_ptr<QuestBase> ReadQuest(const JsonValue& object, QuestListType listType);
    static Game::Network::ListObject Read(const JsonValue& root)
    {
        return Game::Network::ListObject::Of(ReadJson(root));
    }
};

} // namespace Game::Utils::Json::Converters
