#pragma once

#include "gamedata/json/JsonValue.h"
#include "player/quests/QuestsManager.h"

#include <memory>
#include <vector>

/// Reads a quest's "tasks" array: one task per element, of the class its "taskType" names (an unknown name reads
/// as KillMonsters). A malformed value fails the whole list.
class QuestsManager::TasksConverter
{
public:
    static std::vector<std::unique_ptr<TaskBase>> ReadJson(const Game::JsonValue* tasks);
    static std::unique_ptr<TaskBase> ReadTask(const Game::JsonValue& object);
};
