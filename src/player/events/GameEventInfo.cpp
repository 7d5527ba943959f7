#include "player/events/GameEventInfo.h"

namespace Game::Events
{

void GameEventInfo::SetChildren(std::optional<Children> children)
{
    Events = std::move(children);
    if (Events)
        for (const auto& child : *Events)
            if (child)
                child->SetParent(this);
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
