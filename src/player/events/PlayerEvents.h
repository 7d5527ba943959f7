#pragma once

#include "player/events/PlayerEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Events
{

class BundleEvent;
class DailyBonusEvent;

/// The profile's event state: the running copies and the history of events never to start again.
class PlayerEvents
{
public:
    using EventPtr = std::shared_ptr<PlayerEvent>;

    PlayerEvents() = default;
    PlayerEvents(std::vector<EventPtr> events, std::vector<std::string> eventsHistory);
    PlayerEvents(const PlayerEvents&) = delete;
    PlayerEvents& operator=(const PlayerEvents&) = delete;

    void AddToHistory(const std::string& name);
    bool AlreadyCompleted(const std::string& name) const;
    DailyBonusEvent* GetDailyBonusEvent() const;
    std::vector<std::shared_ptr<BundleEvent>> GetBundleEvents() const;
    /// The copies the save keeps: local, complex, gift and quest copies, in running order.
    std::vector<EventPtr> GetEventsToSave() const;

    /// Makes, binds and checks the copy that fits the definition; listener (may be null) hears its changes.
    static EventPtr CreateEvent(const PlayerEvent::InfoPtr& info, PlayerInfo* playerInfo,
                                ComplexEvent* listener = nullptr);
    /// A copy of a Local definition with its own window.
    static EventPtr CreateLocalEvent(const PlayerEvent::InfoPtr& info, std::shared_ptr<EventTiming> timing,
                                     PlayerInfo* playerInfo);
    static EventPtr CreateComplexEvent(const GameEventInfo& info);
    static EventPtr CreateComplex(ComplexEventType complexType);
    /// An empty copy of the class for a kind, as the save names it.
    static EventPtr CreateOfType(GameEventType type, ComplexEventType complexType);

    std::vector<EventPtr> Events;
    std::vector<std::string> EventsHistory;
};

} // namespace Game::Events
