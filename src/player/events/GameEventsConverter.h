#pragma once

#include "gamedata/json/JsonValue.h"
#include "gamedata/loader/ListObject.h"
#include "player/events/GameEventInfo.h"

namespace Game::Utils::Json::Converters
{

/// Reads the Events list into one flat list of definitions in document order, folders taken depth-first and
/// passing their params down. Any fault fails the whole list.
class GameEventsConverter
{
public:
    static std::shared_ptr<const Game::Events::GameEventsManager::Events> ReadJson(const JsonValue& root);
    static Game::Network::ListObject Read(const JsonValue& root)
    {
        return Game::Network::ListObject::Of(ReadJson(root));
    }
};

} // namespace Game::Utils::Json::Converters
