/*
 * Holds a player's running event copies beside the names of finished events, and builds new copies
 * of the class that fits a definition or a saved kind. The static makers share one path:
 * CreateOfType picks the class and passes complex kinds on to CreateComplex, then CreateEvent and
 * CreateLocalEvent bind the definition with SetInfo before the first Check. The lookups walk
 * Events in running order, so when several copies fit, order matters.
 */
#include "player/events/PlayerEvents.h"

#include "player/events/BundleEvent.h"
#include "player/events/DailyBonusEvent.h"
#include "player/events/QuestEvents.h"
#include "player/events/ScoresEvent.h"

#include <algorithm>

namespace Game::Events
{

PlayerEvents::PlayerEvents(std::vector<EventPtr> events, std::vector<std::string> eventsHistory)
    : Events(std::move(events)), EventsHistory(std::move(eventsHistory))
{
    // GetDailyBonusEvent and GetEventsToSave call through each entry without a null test. Events
    // is public, so whatever is added later must be non-null too.
    std::erase(Events, nullptr);
}

void PlayerEvents::AddToHistory(const std::string& name)
{
    // Keeps names unique, so finishing the same event twice leaves one entry.
    if (!AlreadyCompleted(name))
        EventsHistory.push_back(name);
}

bool PlayerEvents::AlreadyCompleted(const std::string& name) const
{
    return std::ranges::find(EventsHistory, name) != EventsHistory.end();
}

DailyBonusEvent* PlayerEvents::GetDailyBonusEvent() const
{
    // The first match in running order wins. The raw pointer does not own the copy and is good
    // only while a shared pointer, such as the one in Events, holds it.
    for (const EventPtr& ev : Events)
        if (ev->GetGameEventType() == GameEventType::Complex)
            if (auto* bonus = dynamic_cast<DailyBonusEvent*>(ev.get()))
                return bonus;
    return nullptr;
}

std::vector<std::shared_ptr<BundleEvent>> PlayerEvents::GetBundleEvents() const
{
    std::vector<std::shared_ptr<BundleEvent>> bundles;
    for (const EventPtr& ev : Events)
        if (auto bundle = std::dynamic_pointer_cast<BundleEvent>(ev))
            bundles.push_back(std::move(bundle));
    return bundles;
}

std::vector<PlayerEvents::EventPtr> PlayerEvents::GetEventsToSave() const
{
    std::vector<EventPtr> saved;
    std::ranges::copy_if(Events, std::back_inserter(saved), [](const EventPtr& ev) { return ev->NeedToSaveMeta(); });
    return saved;
}

PlayerEvents::EventPtr PlayerEvents::CreateComplex(ComplexEventType complexType)
{
    switch (complexType)
    {
    case ComplexEventType::ScoresEvent:
        return std::make_shared<ScoresEvent>();
    case ComplexEventType::BundleEvent:
        return std::make_shared<BundleEvent>();
    case ComplexEventType::DailyBonus:
        return std::make_shared<DailyBonusEvent>();
    case ComplexEventType::None:
        break;
    }
    // None, or a value without a case above, ends as a plain ComplexEvent that still carries the
    // type it was given.
    return std::make_shared<ComplexEvent>(complexType);
}

namespace
{

ComplexEventType ComplexTypeOf(const GameEventInfo& info)
{
    const auto* complex = dynamic_cast<const ComplexEventInfo*>(&info);
    return complex ? complex->m_ComplexEventType : ComplexEventType::None;
}

} // namespace

PlayerEvents::EventPtr PlayerEvents::CreateComplexEvent(const GameEventInfo& info)
{
    return CreateComplex(ComplexTypeOf(info));
}

PlayerEvents::EventPtr PlayerEvents::CreateOfType(GameEventType type, ComplexEventType complexType)
{
    EventPtr ev;
    switch (type)
    {
    case GameEventType::Complex:
        // Returns directly, so the m_GameEventType assignment at the end applies to the other
        // kinds only.
        return CreateComplex(complexType);
    case GameEventType::OnLoginResources:
        ev = std::make_shared<OnLoginResourcesEvent>();
        break;
    case GameEventType::OnLoginItems:
        ev = std::make_shared<OnLoginItemsEvent>();
        break;
    case GameEventType::PointsRewardedQuestEvent:
        ev = std::make_shared<PointsRewardedQuestEvent>();
        break;
    case GameEventType::PointsDependedQuestEvent:
        ev = std::make_shared<PointsDependedQuestEvent>();
        break;
    default:
        ev = std::make_shared<PlayerEvent>();
        break;
    }
    // One class can serve several kinds, and EventQuestCopy::QuestId chooses its definition class
    // by this field, so it must be set before the copy is used.
    ev->m_GameEventType = type;
    return ev;
}

PlayerEvents::EventPtr PlayerEvents::CreateEvent(const PlayerEvent::InfoPtr& info, PlayerInfo* playerInfo,
                                                 ComplexEvent* listener)
{
    if (!info)
        return nullptr;
    EventPtr ev = CreateOfType(info->GetGameEventType(), ComplexTypeOf(*info));
    ev->SetInfo(info, playerInfo);
    // The listener joins before the first Check, so a change reported there can already reach it.
    ev->AddChangesListener(listener);
    ev->Check(info);
    return ev;
}

PlayerEvents::EventPtr PlayerEvents::CreateLocalEvent(const PlayerEvent::InfoPtr& info,
                                                      std::shared_ptr<EventTiming> timing, PlayerInfo* playerInfo)
{
    if (!info)
        return nullptr;
    const GameEventType type = info->GetGameEventType();
    const bool ownClass = type == GameEventType::OnLoginItems || type == GameEventType::OnLoginResources ||
                          type == GameEventType::Complex;
    // The quest kinds belong to scores events; started on their own they are plain copies.
    EventPtr ev = ownClass ? CreateOfType(type, ComplexTypeOf(*info)) : std::make_shared<PlayerEvent>();
    // The window goes in first, so that SetInfo and Check both run with it in place.
    ev->UpdateTiming(std::move(timing));
    ev->SetInfo(info, playerInfo);
    ev->Check(info);
    return ev;
}

} // namespace Game::Events
