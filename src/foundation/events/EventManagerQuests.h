/*
 * Adds quest, task and timed-event notifications to the rune events it inherits, so one object
 * carries both sets. Each entry hands ORV_EVENT an event name, the names for adding and removing a
 * listener, a member name and the payload. Quest and task payloads are raw pointers paired with
 * the player, while the two points events pass a shared event object and a number.
 */
#pragma once

#include "foundation/events/EventManagerRunes.h"

namespace Game::Main
{

/// Quests, tasks and the points of timed events.
class EventManagerQuests : public EventManagerRunes
{
    // The last two arguments of an entry belong together: the typed parameters, then the same
    // names in the same order. A payload change has to touch both.
    ORV_EVENT(QuestActivated, AddQuestActivatedListener, RemoveQuestActivatedListener, m_QuestActivated,
              (QuestBase * quest, PlayerInfo* info), (quest, info))
    ORV_EVENT(QuestCompleted, AddQuestCompletedListener, RemoveQuestCompletedListener, m_QuestCompleted,
              (QuestBase * quest, PlayerInfo* info), (quest, info))
    ORV_EVENT(QuestClaimed, AddQuestClaimedListener, RemoveQuestClaimedListener, m_QuestClaimed,
              (QuestBase * quest, PlayerInfo* info), (quest, info))
    ORV_EVENT(TaskProgressUpdated, AddTaskProgressListener, RemoveTaskProgressListener, m_TaskProgress,
              (TaskBase * task, PlayerInfo* info), (task, info))
    ORV_EVENT(QuestResetted, AddQuestResettedListener, RemoveQuestResettedListener, m_QuestResetted,
              (QuestBase * quest, PlayerInfo* info), (quest, info))
    ORV_EVENT(QuestUnlock, AddQuestUnlockListener, RemoveQuestUnlockListener, m_QuestWasUnlocked,
              (QuestBase * quest, PlayerInfo* info), (quest, info))
    /// points: the scores event's points of the day after the change.
    ORV_EVENT(EventDailyPointsChanged, AddEventDailyPointsChangeListener, RemoveEventDailyPointsChangeListener,
              m_EventDailyPointsChanged, (const Shared<Game::Events::ScoresEvent>& ev, int points), (ev, points))
    ORV_EVENT(QuestEventPointsChanged, AddQuestEventPointsChangeListener, RemoveQuestEventPointsChangeListener,
              m_QuestEventPointsChanged, (const Shared<Game::Events::PointsDependedQuestEvent>& ev, int points),
              (ev, points))
};

} // namespace Game::Main
