#pragma once

#include "gamedata/json/JsonValue.h"

#include <memory>
#include <vector>

namespace Game::Events
{
class PlayerEvent;
class EventTiming;
} // namespace Game::Events

namespace Game::Utils::Json::Converters
{

/// The player's stored event copies: the save's "events" and every complex copy's "activeEvents".
class PlayerEventsConverter
{
public:
    using Events = std::vector<std::shared_ptr<Game::Events::PlayerEvent>>;

    /// Null or missing gives no copies; an object without "gameEventType" is skipped. The copies come back
    /// unbound. Throws on a malformed copy, which fails the save being loaded.
    static Events ReadJson(const JsonValue& value);
    /// Writes an array of every copy given.
    static void WriteJson(const Events& events, JsonValue& out);
};

/// A copy's own window, "gameEventTiming".
class PlayerEventTimingConverter
{
public:
    /// Null gives none; an object needs a non-empty "gameEventPeriodicity".
    static std::shared_ptr<Game::Events::EventTiming> ReadJson(const JsonValue& value);
    /// Null for none.
    static void WriteJson(const Game::Events::EventTiming* timing, JsonValue& out);
};

} // namespace Game::Utils::Json::Converters
