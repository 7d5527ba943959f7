// The profile's timed events: the driver that keeps the player's copies in step with the catalogue, starts
// Local events, ends copies and answers which events run; and the events part of the save.

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/time/VeskTime.h"
#include "player/PlayerInfo.h"
#include "player/balance/Item.h"
#include "player/events/EventQuestLink.h"
#include "player/events/PlayerEvents.h"
#include "player/events/PlayerEventsConverter.h"
#include "player/events/ScoresEvent.h"
#include "player/profile/IPlayerHost.h"
#include "player/profile/SaveData.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

namespace Saves = Game::Utils::Saves;
using namespace Game::Events;
using Game::Utils::Json::Converters::PlayerEventsConverter;

namespace
{

using InfoPtr = std::shared_ptr<GameEventInfo>;

constexpr float SIMILAR_FACTOR = 0.001f;

// Gives the first match in catalogue order and skips empty entries. With localOnly, a definition
// of the same name but another visibility is passed over and the search goes on.
InfoPtr FindDefinition(const GameEventsManager::Events& definitions, const std::string& name, bool localOnly)
{
    for (const InfoPtr& definition : definitions)
        if (definition && definition->EventName == name &&
            (!localOnly || definition->m_GameEventVisibility == GameEventVisibility::Local))
            return definition;
    return nullptr;
}

/// Two boosters of one effect: a single factor each, for the same kind, equal to a thousandth.
bool IsSimilarBooster(const GameEventInfo& a, const GameEventInfo& b)
{
    const auto* first = dynamic_cast<const MultiplierEventInfo*>(&a);
    const auto* second = dynamic_cast<const MultiplierEventInfo*>(&b);
    // The sizes are checked before begin() is read below, since an empty map has no first entry.
    if (!first || !second || first->m_Multipliers.size() != 1 || second->m_Multipliers.size() != 1)
        return false;
    const auto& [kindA, factorA] = *first->m_Multipliers.begin();
    const auto& [kindB, factorB] = *second->m_Multipliers.begin();
    // For one kind, 1.5 and 1.5004 count as the same effect, 1.5 and 1.51 do not.
    return kindA == kindB && std::abs(factorA - factorB) <= SIMILAR_FACTOR;
}

EventTiming::DateTime AddDays(EventTiming::DateTime time, float days)
{
    // Days may be fractional. The product is taken in double because a float holds every whole
    // second only up to 16777216, about 194 days.
    return time + std::chrono::seconds(std::llround(static_cast<double>(days) * VeskTime::SecsInDay));
}

/// Today at 00:01 with the seconds of now, but never later than now.
EventTiming::DateTime LocalStart(EventTiming::DateTime now, bool fromNow)
{
    using namespace std::chrono;
    if (fromNow)
        return now;
    // At 14:25:37 this gives 00:01:37 of the same day. At 00:00:20 it would give 00:01:20, still
    // to come, so the minimum below picks now and the event is running at once.
    const auto start = floor<days>(now) + minutes(1) + (now - floor<minutes>(now));
    return std::min<EventTiming::DateTime>(start, now);
}

// Finds the copy by pointer, not by name. Pass a pointer of your own, not a reference to an
// element of the list: erasing shifts the elements under such a reference.
void EraseCopy(std::vector<PlayerInfo::EventPtr>& events, const PlayerInfo::EventPtr& ev)
{
    const auto found = std::ranges::find(events, ev);
    if (found != events.end())
        events.erase(found);
}

} // namespace

const GameEventsManager* PlayerInfo::GetEventsCatalogue() const
{
    return m_Host.GetGameEventsManager();
}

std::shared_ptr<GameEventInfo> PlayerInfo::GetEventDefinition(const std::string& name) const
{
    const GameEventsManager* catalogue = GetEventsCatalogue();
    const auto* definitions = catalogue ? catalogue->GetEvents() : nullptr;
    return definitions ? FindDefinition(*definitions, name, false) : nullptr;
}

bool PlayerInfo::IsLocalEventKnown(const std::string& name) const
{
    const GameEventsManager* catalogue = GetEventsCatalogue();
    const auto* definitions = catalogue ? catalogue->GetEvents() : nullptr;
    return definitions && FindDefinition(*definitions, name, true);
}

namespace
{

/// The profile whose catalogue the reward items ask; the latest one made.
const PlayerInfo* g_EventHookOwner = nullptr;

} // namespace

void PlayerInfo::InstallEventHooks()
{
    g_EventHookOwner = this;
    ItemEvent::StartLocalEvent = [](PlayerInfo& player, const std::string& name) { player.StartLocalEvent(name); };
    // This hook captures the profile, so it must not outlive it; the destructor sees to that
    // through RemoveEventHooks.
    ItemEvent::IsEventKnown = [this](const std::string& name) { return IsLocalEventKnown(name); };
    QuestLink::InstallQuestHooks();
}

void PlayerInfo::RemoveEventHooks()
{
    // A newer profile has put its own hooks in place by then, and the end of an older one must not
    // remove them.
    if (g_EventHookOwner != this)
        return;
    g_EventHookOwner = nullptr;
    ItemEvent::StartLocalEvent = nullptr;
    ItemEvent::IsEventKnown = nullptr;
}

void PlayerInfo::SaveEvents(Saves::PlayerSaveData& block) const
{
    if (!m_PlayerEvents)
    {
        // Without event state, the part that failed to load goes back into the save as it was. If
        // nothing was kept either, the block is left untouched.
        if (m_UnreadEvents)
        {
            block.Events = m_UnreadEvents->Events;
            block.EventsHistory = m_UnreadEvents->EventsHistory;
        }
        return;
    }
    auto events = std::make_shared<Game::JsonValue>();
    PlayerEventsConverter::WriteJson(m_PlayerEvents->GetEventsToSave(), *events);
    block.Events = std::move(events);
    // Made as an array from the start, so an empty history is written as [] and not as null.
    auto history = std::make_shared<Game::JsonValue>(Game::JsonValue::array());
    for (const std::string& name : m_PlayerEvents->EventsHistory)
        history->push_back(name);
    block.EventsHistory = std::move(history);
}

void PlayerInfo::LoadEvents(const Saves::PlayerSaveData* block)
{
    // Both are cleared first, so that afterwards exactly one is set: the event state after a good
    // read, the kept part after a failed one.
    m_PlayerEvents.reset();
    m_UnreadEvents.reset();
    std::vector<EventPtr> events;
    std::vector<std::string> history;
    try
    {
        // Reading goes into local lists, so an exception halfway leaves no half-filled state. A
        // null block, or one without events, ends in an empty but usable state.
        if (block && block->Events)
            events = PlayerEventsConverter::ReadJson(*block->Events);
        // A value that is not an array, or an entry that is not a text, throws and lands in the
        // catch below. Repeated names are dropped in order: A, B, A loads as A, B.
        if (block && block->EventsHistory && !block->EventsHistory->is_null())
            for (const Game::JsonValue& entry : block->EventsHistory->get_ref<const Game::JsonValue::array_t&>())
                if (std::ranges::find(history, entry.get<std::string>()) == history.end())
                    history.push_back(entry.get<std::string>());
    }
    catch (const std::exception& error)
    {
        // Starting over would give every gift again and lose the calendars: keep the part and run no events.
        Engine::Log::Error("The saved events cannot be read ({}); they are kept and no event runs", error.what());
        // The reads that can throw run only with a block, so block is not null here.
        auto kept = std::make_shared<Saves::PlayerSaveData>();
        kept->Events = block->Events;
        kept->EventsHistory = block->EventsHistory;
        m_UnreadEvents = std::move(kept);
        return;
    }
    m_PlayerEvents = std::make_unique<PlayerEvents>(std::move(events), std::move(history));
}

// Works in two passes. The first goes through the player's copies and history and drops what the
// catalogue no longer defines; the second goes through the catalogue and starts, checks or ends
// copies by whether each definition is going on. Without a catalogue it returns before either
// pass, so a list that is not there yet does not end every event.
void PlayerInfo::CheckEvents()
{
    if (!m_PlayerEvents)
        return;
    const bool active = AreEventsActive();
    const GameEventsManager* catalogue = GetEventsCatalogue();
    if (!catalogue || !catalogue->GetEvents())
        return;
    const GameEventsManager::Events& definitions = *catalogue->GetEvents();
    auto& events = m_PlayerEvents->Events;
    bool changed = false;

    // Counts down because erasing shifts only the entries behind the index, which were already
    // visited. The test compares before it decrements, so an empty list is skipped without the
    // unsigned index wrapping into the loop.
    for (size_t i = events.size(); i-- > 0;)
    {
        // A pointer of its own keeps the copy alive for Clear and OnEventEnded after it has left
        // the list.
        const EventPtr ev = events[i];
        if (const InfoPtr definition = FindDefinition(definitions, ev->EventName(), false))
        {
            // Bound again on every call, so that copies read from a save and copies made under an
            // earlier catalogue both get the present definition.
            ev->SetInfo(definition, this);
            continue;
        }
        // Taken off the list before the end is announced, so a listener that asks for the running
        // events no longer finds it.
        EraseCopy(events, ev);
        ev->Clear();
        OnEventEnded(ev);
        changed = true;
    }
    auto& history = m_PlayerEvents->EventsHistory;
    // Has to follow the pass above: ending a copy there can add its name to the history, and
    // without a definition that name goes again here.
    for (size_t i = history.size(); i-- > 0;)
        if (!FindDefinition(definitions, history[i], false))
        {
            history.erase(history.begin() + static_cast<std::ptrdiff_t>(i));
            changed = true;
        }
    // A clock that was set back cannot tell which windows are open, so nothing starts, is checked
    // or ends by time until it catches up.
    if (!active)
        return;

    for (const InfoPtr& definition : definitions)
    {
        if (!definition)
            continue;
        const bool on = definition->IsGoingOn();
        const auto running = std::ranges::find_if(events, [&definition](const EventPtr& ev)
                                                  { return ev->EventName() == definition->EventName; });
        if (running != events.end())
        {
            // Copied out of the list because the erase below makes the iterator invalid.
            const EventPtr ev = *running;
            if (on)
                changed |= ev->Check(definition);
            else
            {
                EraseCopy(events, ev);
                ev->Clear();
                OnEventEnded(ev);
                changed = true;
            }
        }
        else if (on && !m_PlayerEvents->AlreadyCompleted(definition->EventName))
        {
            // Reached only for a name not yet completed, so an event that ended early does not
            // start again while its window is still open. The copy joins the list before its start
            // is announced.
            const EventPtr ev = PlayerEvents::CreateEvent(definition, this);
            events.push_back(ev);
            m_Events.PlayerGameEventStarted(this, ev);
            // A plain copy of a Global definition is not saved: starting it alone changes no saved state.
            changed |= ev->NeedToSaveMeta();
        }
    }
    // One announcement covers all changes of the pass, however many copies were touched.
    if (changed)
        m_Events.PlayerGameEventsChanged(this);
}

void PlayerInfo::StartLocalEvent(const std::string& name)
{
    Engine::Log::Warning("StartLocalEvent: {}", name);
    if (!m_PlayerEvents)
        return;
    const GameEventsManager* catalogue = GetEventsCatalogue();
    const auto* definitions = catalogue ? catalogue->GetEvents() : nullptr;
    if (const InfoPtr definition = definitions ? FindDefinition(*definitions, name, true) : nullptr)
        StartLocalEvent(definition);
    else
        Engine::Log::Error("StartLocalEvent: no event with name {}", name);
}

void PlayerInfo::StartLocalEvent(const std::shared_ptr<GameEventInfo>& ev)
{
    if (!m_PlayerEvents || !ev)
        return;
    // Always the list's own length: a running copy's summed days must never become the next start's length.
    const float length = ev->GetLocalLength();
    auto& events = m_PlayerEvents->Events;
    const auto running =
        std::ranges::find_if(events,
                             [&ev](const EventPtr& copy)
                             {
                                 // The search stops at the first copy that matches by name or by
                                 // effect, so buying a similar booster under another name
                                 // lengthens the running one and adds no second copy.
                                 if (copy->EventName() == ev->EventName)
                                     return true;
                                 // A Global booster has no window of its own to extend; it does not stop a bought one.
                                 if (!copy->Info() || !copy->GetEventTiming() || !IsSimilarBooster(*ev, *copy->Info()))
                                     return false;
                                 Engine::Log::Warning("StartLocalEvent: already has similar booster, inc time");
                                 return true;
                             });
    if (running != events.end())
    {
        const EventPtr copy = *running;
        // A missing timing gives null here as well and ends in the error branch. The pointer leads
        // into the copy's present timing, so the new one is built in full before UpdateTiming is
        // called.
        const auto* window = dynamic_cast<const OneTimeEventTiming*>(copy->GetEventTiming().get());
        if (window && window->GetTiming() == GameEventPeriodicity::OneTime)
        {
            // Only the end moves: a window from day 1 to day 4 with 3 days, extended by a length
            // of 2, runs from day 1 to day 6 with 5 days.
            auto extended = std::make_shared<OneTimeEventTiming>(window->m_From, AddDays(window->m_To, length),
                                                                 length + window->GetDays(), window->IsFromNow());
            // The copy and its definition share the new timing, because CheckEvents asks the
            // definition whether the event is going on. For a similar booster that is the running
            // copy's definition, not the one passed in.
            copy->UpdateTiming(extended);
            (copy->Info() ? copy->Info() : ev)->UpdateTiming(extended);
        }
        else
            Engine::Log::Error("StartLocalEvent: incorrect timing => {}",
                               copy->GetEventTiming() ? Game::Utils::ToStringCached(copy->GetEventTiming()->GetTiming())
                                                      : std::string("none"));
    }
    else
    {
        const EventTiming* listTiming = ev->GetListTiming();
        // A definition without a list timing counts as not starting from now.
        const bool fromNow = listTiming && listTiming->IsFromNow();
        const auto start = LocalStart(VeskTime::GetTimeNow(), fromNow);
        // The length counts from the start, not from the call: one day begun at 14:25:37 without
        // fromNow starts at 00:01:37 and has about nine and a half hours left.
        auto timing = std::make_shared<OneTimeEventTiming>(start, AddDays(start, length), length, fromNow);
        // The definition gets the window too, so that the next CheckEvents judges it by the same
        // times as the copy.
        ev->UpdateTiming(timing);
        const EventPtr copy = PlayerEvents::CreateLocalEvent(ev, timing, this);
        events.push_back(copy);
        m_Events.PlayerGameEventStarted(this, copy);
    }
    m_Events.PlayerGameEventsChanged(this);
}

void PlayerInfo::CheckLevelUpGameEvent()
{
    if (!m_PlayerEvents)
        return;
    // Uses the stored level, one below the level the interface shows: a player who sees 5 has
    // level 4 here and gets "event_lvl_up_to_4".
    const std::string level = std::to_string(GetPlayerLevel());
    const GameEventsManager* catalogue = GetEventsCatalogue();
    const auto* definitions = catalogue ? catalogue->GetEvents() : nullptr;
    if (const InfoPtr definition =
            definitions ? FindDefinition(*definitions, "event_lvl_up_to_" + level, true) : nullptr)
        StartLocalEvent(definition);
    else
        Engine::Log::Warning("CheckLevelUpGameEvent: no lvl up event for level {}", level);
}

// Expects a copy already taken off the list. The end is announced before the quests are removed,
// so listeners can still look them up. A copy that was never bound to a definition ends without an
// announcement or a history entry.
void PlayerInfo::OnEventEnded(const EventPtr& ev)
{
    const InfoPtr& definition = ev->Info();
    if (!definition)
        return;
    Engine::Log::Warning("OnEventEnded: {}", ev->EventName());
    m_Events.PlayerGameEventEnded(this, ev);
    // Only these two kinds of children name a quest to remove; other children are passed over.
    if (definition->GetGameEventType() == GameEventType::Complex && definition->Events)
        for (const InfoPtr& child : *definition->Events)
        {
            if (const auto* rewarded = dynamic_cast<const PointsRewardedQuestEventInfo*>(child.get()))
                QuestLink::RemoveEventsQuest(*this, rewarded->QuestId);
            else if (const auto* depended = dynamic_cast<const PointsDependedQuestEventInfo*>(child.get()))
                QuestLink::RemoveEventsQuest(*this, depended->QuestId);
        }
    if (definition->NeedSaveToHistory)
        m_PlayerEvents->AddToHistory(ev->EventName());
}

// Goes by the definition, so a copy not yet bound to one is left out. Unlike the overload below,
// it neither looks inside complex copies nor asks about the clock.
std::vector<PlayerInfo::EventPtr> PlayerInfo::GetPlayerActiveEvents(GameEventType type, GameEventVisibility vis) const
{
    std::vector<EventPtr> found;
    if (m_PlayerEvents)
        for (const EventPtr& ev : m_PlayerEvents->Events)
            if (ev->Info() && ev->Info()->GetGameEventType() == type && ev->Info()->m_GameEventVisibility == vis)
                found.push_back(ev);
    return found;
}

// A complex copy is stood in for by its active children, so asking for Complex does not return the
// top-level copy itself.
std::vector<PlayerInfo::EventPtr> PlayerInfo::GetPlayerActiveEvents(GameEventType type) const
{
    std::vector<EventPtr> found;
    if (!m_PlayerEvents || !AreEventsActive())
        return found;
    for (const EventPtr& ev : m_PlayerEvents->Events)
    {
        if (ev->GetGameEventType() != GameEventType::Complex)
        {
            if (ev->GetGameEventType() == type)
                found.push_back(ev);
            continue;
        }
        if (const auto* complex = dynamic_cast<const ComplexEvent*>(ev.get()))
            for (const EventPtr& child : complex->GetActiveEvents())
                if (child->Info() && child->Info()->GetGameEventType() == type)
                    found.push_back(child);
    }
    return found;
}

ScoresEvent* PlayerInfo::GetEventByQuest(const QuestBase& quest, int& otherCompletedQuests) const
{
    // Set before any return, so the caller reads 0 when no event has the quest.
    otherCompletedQuests = 0;
    if (!m_PlayerEvents)
        return nullptr;
    for (const EventPtr& ev : m_PlayerEvents->Events)
    {
        auto* scores = dynamic_cast<ScoresEvent*>(ev.get());
        if (ev->GetGameEventType() != GameEventType::Complex || !scores || !ev->Info() || !ev->Info()->Events)
            continue;
        // Starts again for each event, so completed quests of one event are not carried into the
        // next. The match returns at once, so the count covers the children listed ahead of it:
        // with two completed ones before the quest it is 2.
        int completed = 0;
        for (const InfoPtr& child : *ev->Info()->Events)
        {
            const auto* rewarded = dynamic_cast<const PointsRewardedQuestEventInfo*>(child.get());
            if (!rewarded)
                continue;
            if (QuestLink::IsEventsQuest(quest, rewarded->QuestId))
            {
                otherCompletedQuests = completed;
                return scores;
            }
            completed += QuestLink::IsEventsQuestCompleted(rewarded->QuestId) ? 1 : 0;
        }
    }
    return nullptr;
}
