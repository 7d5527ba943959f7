/*
 * Links children to their parent definition, works out how many days a local start lasts, and
 * finds definitions by a linear scan.
 */
#include "player/events/GameEventInfo.h"

namespace Game::Events
{

void GameEventInfo::SetChildren(std::optional<Children> children)
{
    // Children keep a raw pointer back, so it holds only while this definition lives.
    Events = std::move(children);
    if (Events)
        for (const auto& child : *Events)
            if (child)
                child->SetParent(this);
}

float GameEventInfo::GetLocalLength() const
{
    // A lent window must not change the length, hence the list's timing.
    const EventTiming* timing = GetListTiming();
    if (timing && timing->HasDaysDuration())
        return timing->GetDays();
    if (GetGameEventType() == GameEventType::Complex)
        return Events ? static_cast<float>(Events->size()) : 0.0f;
    return 1.0f;
}

GameEventInfo* GameEventsManager::GetEventByName(const std::string& name) const
{
    if (!m_Events)
        return nullptr;
    for (const auto& event : *m_Events)
        if (event && event->EventName == name)
            return event.get();
    return nullptr;
}

} // namespace Game::Events
