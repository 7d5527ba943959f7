/*
 * Keeps a list of running child events in step with the children of a definition. Check first
 * rebinds the running ones by name and drops those no longer defined, then creates, checks or
 * drops children according to whether their definitions are going on. Changes in a child come back
 * through OnChildChanged and go out on the player's bus. Children read from a save are bound to
 * their definitions by the next Check.
 */
#include "player/events/ComplexEvent.h"

#include "foundation/events/EventManager.h"
#include "foundation/time/VeskTime.h"
#include "player/ListFields.h"
#include "player/PlayerInfo.h"
#include "player/events/PlayerEvents.h"
#include "player/events/PlayerEventsConverter.h"

#include <algorithm>

namespace Game::Events
{

ComplexEvent::~ComplexEvent()
{
    // Children may outlive the copy in someone's hands; they must not call back into it.
    for (const EventPtr& child : ActiveEvents)
        if (child)
            child->RemoveChangesListener(this);
}

void ComplexEvent::SetInfo(const InfoPtr& info, PlayerInfo* playerInfo)
{
    PlayerEvent::SetInfo(info, playerInfo);
    if (const auto* complex = dynamic_cast<const ComplexEventInfo*>(info.get()))
        m_ComplexEventType = complex->m_ComplexEventType;
}

void ComplexEvent::Clear()
{
    DropAllChildren();
}

const GameEventInfo::Children& ComplexEvent::ChildrenOf(const GameEventInfo& info)
{
    // One shared empty list stands in for a missing one, so callers can loop without a null test.
    static const GameEventInfo::Children none;
    return info.Events ? *info.Events : none;
}

// Skipped days count as one: with currentDay 10 and today 13 it becomes 13 and true is returned
// once. A clock set back gives false, so no day is taken twice.
bool ComplexEvent::TakeNewDay(int& currentDay)
{
    const int today = VeskTime::GetCurrentDay();
    if (currentDay >= today)
        return false;
    currentDay = today;
    return true;
}

bool ComplexEvent::HasChild(const PlayerEvent& child) const
{
    return std::ranges::any_of(ActiveEvents, [&child](const EventPtr& ev) { return ev.get() == &child; });
}

ComplexEvent::EventPtr ComplexEvent::FindChild(const std::string& name) const
{
    const auto found =
        std::ranges::find_if(ActiveEvents, [&name](const EventPtr& ev) { return ev && ev->EventName() == name; });
    return found == ActiveEvents.end() ? nullptr : *found;
}

ComplexEvent::EventPtr ComplexEvent::CreateChild(const InfoPtr& definition, bool listen)
{
    EventPtr child = PlayerEvents::CreateEvent(definition, m_PlayerInfo, listen ? this : nullptr);
    ActiveEvents.push_back(child);
    return child;
}

// The child must not be null, and the pointer must be held outside ActiveEvents, as both callers
// do: erasing shifts the elements, and a reference into the list would change under it.
void ComplexEvent::DropChild(const EventPtr& child)
{
    child->RemoveChangesListener(this);
    child->Clear();
    std::erase(ActiveEvents, child);
}

void ComplexEvent::DropAllChildren()
{
    // The list is emptied before any child is called, so code reached from those calls sees no
    // children and cannot disturb the loop.
    const std::vector<EventPtr> children = std::move(ActiveEvents);
    ActiveEvents.clear();
    for (const EventPtr& child : children)
        if (child)
        {
            // Listening stops before Clear, so that a change raised while clearing does not come
            // back here.
            child->RemoveChangesListener(this);
            child->Clear();
        }
}

bool ComplexEvent::CheckCurrentActive(const GameEventInfo& info)
{
    std::erase(ActiveEvents, nullptr);
    bool dropped = false;
    const auto& definitions = ChildrenOf(info);
    // Runs from the back because DropChild erases from this list; going forward would skip the
    // child that moves into the freed place.
    for (size_t i = ActiveEvents.size(); i-- > 0;)
    {
        const EventPtr child = ActiveEvents[i];
        const auto definition = std::ranges::find_if(definitions, [&child](const InfoPtr& def)
                                                     { return def && def->EventName == child->EventName(); });
        if (definition != definitions.end())
        {
            child->SetInfo(*definition, m_PlayerInfo);
            // ReadJson attaches no listener, so this is where children restored from a save begin
            // to be heard.
            child->AddChangesListener(this);
            continue;
        }
        DropChild(child);
        dropped = true;
    }
    return dropped;
}

bool ComplexEvent::Check(const InfoPtr& info)
{
    if (!IsActive() || !info)
        return false;
    bool changed = CheckCurrentActive(*info);
    for (const InfoPtr& definition : ChildrenOf(*info))
    {
        if (!definition)
            continue;
        const bool on = definition->IsGoingOn();
        if (const EventPtr child = FindChild(definition->EventName))
        {
            // The |= runs the child's Check even when changed is already true; a short-circuiting
            // || would skip it.
            if (on)
                changed |= child->Check(definition);
            else
            {
                DropChild(child);
                changed = true;
            }
        }
        else if (on)
        {
            CreateChild(definition, true);
            changed = true;
        }
    }
    return changed;
}

void ComplexEvent::OnChildChanged(PlayerEvent&)
{
    if (IsActive())
        m_PlayerInfo->GetEventManager().PlayerGameEventsChanged(m_PlayerInfo);
}

void ComplexEvent::WriteJson(JsonValue& out) const
{
    PlayerEvent::WriteJson(out);
    JsonValue children = JsonValue::array();
    Game::Utils::Json::Converters::PlayerEventsConverter::WriteJson(ActiveEvents, children);
    out["activeEvents"] = std::move(children);
    out["complexEventType"] = Game::Utils::ToStringCached(m_ComplexEventType);
}

void ComplexEvent::ReadJson(const JsonValue& in)
{
    PlayerEvent::ReadJson(in);
    const auto children = in.find("activeEvents");
    ActiveEvents = children == in.end() ? std::vector<EventPtr>()
                                        : Game::Utils::Json::Converters::PlayerEventsConverter::ReadJson(*children);
    m_ComplexEventType = Game::Player::ListEnum(in, "complexEventType", ComplexEventType::None);
}

} // namespace Game::Events
