/*
 * Turns event copies and their timing windows into JSON and back. Reading takes two steps: the
 * kind fields choose a class through PlayerEvents::CreateOfType, then the new copy fills itself
 * from the same object. Writing hands each copy an empty object to fill.
 */
#include "player/events/PlayerEventsConverter.h"

#include "player/ListFields.h"
#include "player/events/PlayerEvents.h"

#include <stdexcept>

namespace Game::Utils::Json::Converters
{

using namespace Game::Events;

PlayerEventsConverter::Events PlayerEventsConverter::ReadJson(const JsonValue& value)
{
    Events events;
    if (value.is_null())
        return events;
    if (!value.is_array())
        throw std::invalid_argument("stored events are no array");
    for (const JsonValue& object : value)
    {
        if (!object.is_object())
            throw std::invalid_argument("a stored event is no object");
        const auto type = object.find("gameEventType");
        // An entry without a kind is passed over and its neighbours still load, while an entry
        // that is no object stops the whole read.
        if (type == object.end() || type->is_null())
            continue;
        auto ev =
            PlayerEvents::CreateOfType(Game::Player::ListEnum(object, "gameEventType", GameEventType::Complex),
                                       Game::Player::ListEnum(object, "complexEventType", ComplexEventType::None));
        ev->ReadJson(object);
        events.push_back(std::move(ev));
    }
    return events;
}

void PlayerEventsConverter::WriteJson(const Events& events, JsonValue& out)
{
    out = JsonValue::array();
    for (const auto& ev : events)
    {
        // Null entries are left out, so the array can be shorter than the list.
        if (!ev)
            continue;
        JsonValue object = JsonValue::object();
        ev->WriteJson(object);
        out.push_back(std::move(object));
    }
}

std::shared_ptr<EventTiming> PlayerEventTimingConverter::ReadJson(const JsonValue& value)
{
    if (value.is_null())
        return nullptr;
    // A value that is no object takes end(), so the test below rejects the number 5 just as it
    // rejects an object without the key.
    const auto kind = value.is_object() ? value.find("gameEventPeriodicity") : value.end();
    if (kind == value.end() || !kind->is_string() || kind->get_ref<const std::string&>().empty())
        throw std::invalid_argument("No event periodicity attribute: " + value.dump());
    return EventTiming::ParseTiming(Game::Player::ListEnum(value, "gameEventPeriodicity", GameEventPeriodicity::Daily),
                                    value);
}

void PlayerEventTimingConverter::WriteJson(const EventTiming* timing, JsonValue& out)
{
    if (!timing)
    {
        // An explicit null is what ReadJson turns back into no timing.
        out = nullptr;
        return;
    }
    out = JsonValue::object();
    timing->WriteJson(out);
}

} // namespace Game::Utils::Json::Converters
