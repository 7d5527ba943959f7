/*
 * Runs the part of a task's life that the task kinds share: joining the bus, checking for
 * completion, telling the parent quest and restarting. ContinueTask leads to PrepareTask, which
 * subscribes and checks; CompleteTask informs the quest and then leaves the bus. AddListeners and
 * RemoveListeners do the registering itself.
 */
#include "player/quests/TaskBase.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "player/quests/QuestBase.h"

TaskBase::TaskBase(const TaskBase& other)
    : m_TaskType(other.m_TaskType), m_TaskId(other.m_TaskId), m_ParentQuest(other.m_ParentQuest)
{
}

void TaskBase::ContinueTask(int progress, EventManager* ev)
{
    (void)progress;
    PrepareTask(ev);
}

bool TaskBase::Subscribe(EventManager* ev)
{
    if (!ev || m_Subscribed || IsTaskClaimed())
        return false;
    m_Subscribed = true;
    m_ListeningTo = ev;
    AddListeners(*ev);
    return true;
}

bool TaskBase::Unsubscribe(EventManager* ev)
{
    (void)ev;
    if (!m_Subscribed)
        return false;
    m_Subscribed = false;
    // Uses the bus the task joined, not the argument, which may be another or null.
    if (m_ListeningTo)
        RemoveListeners(*m_ListeningTo);
    m_ListeningTo = nullptr;
    return true;
}

void TaskBase::PrepareTask(EventManager* ev)
{
    m_EventManager = ev;
    // Subscribing comes first: the check may complete the task, which unsubscribes it, and the
    // other order could leave a finished task listening.
    Subscribe(ev);
    CheckTaskCompletion();
}

void TaskBase::CompleteTask()
{
    if (!m_EventManager)
    {
        Engine::Log::Error("m_EventManager is NULL in task");
        return;
    }
    TaskWasCompleted(m_EventManager);
    // A second CompleteTask now only logs, until PrepareTask sets the bus again.
    m_EventManager = nullptr;
}

void TaskBase::TaskWasCompleted(EventManager* ev)
{
    if (m_ParentQuest)
        m_ParentQuest->TaskWasCompleted(this);
    Unsubscribe(ev);
}

bool TaskBase::ResetTask(EventManager* ev)
{
    if (!IsTaskCompleted() && !IsTaskClaimed())
        return false;
    ContinueTask(0, ev);
    return true;
}

bool TaskBase::ForseResetTask(EventManager* ev)
{
    ContinueTask(0, ev);
    return true;
}

std::string TaskBase::GetLocalizedTaskDescription() const
{
    return "THIS TASK IS REALLY BAD! " + std::to_string(ParentQuestId());
}

std::string TaskBase::GetTaskAddition() const
{
    return GetLocalizedTaskDescription();
}

PlayerInfo* TaskBase::Player() const
{
    return m_EventManager ? m_EventManager->m_PlayerInfo : nullptr;
}

int TaskBase::ParentQuestId() const
{
    return m_ParentQuest ? m_ParentQuest->m_QuestId : 0;
}
