/*
 * Ties the quest children of a scores event to the event bus and to the player's events quests.
 * SetInfo joins the bus once a player is bound, Reset restarts the quest, and Clear leaves the bus
 * and removes the quest. A rewarded copy turns its quest's completion into Claimed and a change
 * notice, while a depended copy passes its parent's daily points on as another bus event. m_Leave
 * both undoes the subscription and marks that one exists.
 */
#include "player/events/QuestEvents.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "player/ListFields.h"
#include "player/PlayerInfo.h"
#include "player/events/EventQuestLink.h"
#include "player/events/ScoresEvent.h"

namespace Game::Events
{

namespace
{

template <class Definition>
int QuestIdOf(const GameEventInfo* info)
{
    // The cast gives null for an unbound copy as well as for a definition of another class, and
    // both yield 0.
    const auto* quest = dynamic_cast<const Definition*>(info);
    return quest ? quest->QuestId : 0;
}

} // namespace

EventQuestCopy::~EventQuestCopy()
{
    // A dropped copy must never hear the bus again; its quest is left to whoever dropped it.
    if (m_Leave)
        m_Leave();
}

int EventQuestCopy::QuestId() const
{
    if (m_GameEventType == GameEventType::PointsRewardedQuestEvent)
        return QuestIdOf<PointsRewardedQuestEventInfo>(m_Info.get());
    return QuestIdOf<PointsDependedQuestEventInfo>(m_Info.get());
}

void EventQuestCopy::SetInfo(const InfoPtr& info, PlayerInfo* playerInfo)
{
    PlayerEvent::SetInfo(info, playerInfo);
    SubscribeOnce();
}

void EventQuestCopy::SubscribeOnce()
{
    // Binding again or a later Reset finds m_Leave set and adds no second listener. Without a
    // player there is no bus to join, so the attempt waits for the next call.
    if (m_Leave || !m_PlayerInfo)
        return;
    m_Leave = Subscribe(m_PlayerInfo->GetEventManager());
}

void EventQuestCopy::Reset()
{
    if (!m_PlayerInfo)
        return;
    SubscribeOnce();
    RestartQuest();
}

void EventQuestCopy::Clear()
{
    if (!m_Leave)
        return;
    m_Leave();
    // Emptied so that the destructor does not leave a second time and a later Reset can join
    // again.
    m_Leave = nullptr;
    if (m_PlayerInfo)
        QuestLink::RemoveEventsQuest(*m_PlayerInfo, QuestId());
}

void EventQuestCopy::RestartQuest()
{
    const int id = QuestId();
    if (QuestLink::GetActiveEventsQuest(*m_PlayerInfo, id))
    {
        QuestLink::RestartEventsQuest(*m_PlayerInfo, id);
        return;
    }
    Engine::Log::Warning("quests: no quest {}", id);
    // The restart is asked for even with no active quest, and the lookup is repeated to see
    // whether it supplied one.
    QuestLink::RestartEventsQuest(*m_PlayerInfo, id);
    if (!QuestLink::GetActiveEventsQuest(*m_PlayerInfo, id))
        Engine::Log::Error("quests: still no quest {}", id);
}

void PointsRewardedQuestEvent::Reset()
{
    // Cleared before the quest restarts, so a completion signalled during the restart is not
    // turned away as already claimed.
    Claimed = false;
    EventQuestCopy::Reset();
}

QuestBase* PointsRewardedQuestEvent::Quest() const
{
    return m_PlayerInfo ? QuestLink::GetActiveEventsQuest(*m_PlayerInfo, QuestId()) : nullptr;
}

void PointsRewardedQuestEvent::OnQuestCompleted(QuestBase* quest, PlayerInfo*)
{
    // Only the events quest counts: a quest of another list may carry the same id.
    if (!quest || !m_Info || !QuestLink::IsEventsQuest(*quest, QuestId()) || !IsActive() || Claimed)
        return;
    // Set before the notice goes out, so a completion that arrives while listeners run is ignored.
    Claimed = true;
    NotifyChanged();
}

std::function<void()> PointsRewardedQuestEvent::Subscribe(Game::Main::EventManager& bus)
{
    bus.AddQuestCompletedListener(this, &PointsRewardedQuestEvent::OnQuestCompleted);
    // The bus is held by reference and must outlive the subscription. Leaving names the same
    // object and method as joining did.
    return [this, &bus] { bus.RemoveQuestCompletedListener(this, &PointsRewardedQuestEvent::OnQuestCompleted); };
}

void PointsRewardedQuestEvent::WriteJson(JsonValue& out) const
{
    PlayerEvent::WriteJson(out);
    out["claimed"] = Claimed;
}

void PointsRewardedQuestEvent::ReadJson(const JsonValue& in)
{
    PlayerEvent::ReadJson(in);
    Claimed = Game::Player::ListValue<bool>(in, "claimed");
}

void PointsDependedQuestEvent::OnEventDailyPointsChanged(const std::shared_ptr<ScoresEvent>& ev, int points)
{
    // Only the copy's own scores event moves its quest.
    if (!ev || !ev->HasChild(*this) || !IsActive())
        return;
    Engine::Log::Warning("OnEventDailyPointsChanged: {}", points);
    // shared_from_this needs the copy to be owned by a shared_ptr, as those from PlayerEvents are.
    m_PlayerInfo->GetEventManager().QuestEventPointsChanged(
        std::static_pointer_cast<PointsDependedQuestEvent>(shared_from_this()), points);
}

std::function<void()> PointsDependedQuestEvent::Subscribe(Game::Main::EventManager& bus)
{
    bus.AddEventDailyPointsChangeListener(this, &PointsDependedQuestEvent::OnEventDailyPointsChanged);
    return [this, &bus]
    { bus.RemoveEventDailyPointsChangeListener(this, &PointsDependedQuestEvent::OnEventDailyPointsChanged); };
}

void PointsDependedQuestEvent::WriteJson(JsonValue& out) const
{
    PlayerEvent::WriteJson(out);
    if (m_Info)
        out["QuestId"] = QuestId();
}

} // namespace Game::Events
