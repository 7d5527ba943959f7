#pragma once

#include "player/quests/QuestTypes.h"

#include <memory>
#include <string>

namespace Game::Main
{
class EventManager;
}

class PlayerInfo;
class QuestBase;

/// One task of a quest. While subscribed it listens to the bus and counts what the player does; when it meets
/// its target it tells its quest. The plain base is what a task of no known kind becomes: it never completes.
/// Aliased as QuestsManager::TaskBase.
class TaskBase
{
public:
    using EventManager = Game::Main::EventManager;

    TaskBase() = default;
    /// A copy carries the parameters and progress, never the listeners or the bus.
    TaskBase(const TaskBase& other);
    TaskBase& operator=(const TaskBase&) = delete;
    virtual ~TaskBase() = default;
    /// Definitions are copied into the catalogue, which never changes a parsed list.
    virtual std::unique_ptr<TaskBase> Clone() const { return std::make_unique<TaskBase>(*this); }

    virtual bool IsTaskCompleted() const { return false; }
    virtual bool IsTaskClaimed() const { return false; }
    virtual void ContinueTask(int progress, EventManager* ev);
    /// False without a bus, when already subscribed or when claimed; otherwise adds the kind's listeners.
    virtual bool Subscribe(EventManager* ev);
    /// False when not subscribed; otherwise removes the listeners from the bus they were added to.
    virtual bool Unsubscribe(EventManager* ev);
    /// Takes the parameters of the freshly read task of the same id.
    virtual void Update(const TaskBase& task) { (void)task; }
    virtual void ClaimTask() {}
    virtual void SetProgress(int progress) { (void)progress; }
    virtual int GetProgress() const { return 0; }
    virtual float GetFloatProgress() const { return 0.0f; }
    /// Stores the bus, subscribes and checks at once, so a task that already meets its target completes.
    virtual void PrepareTask(EventManager* ev);
    virtual void CheckTaskCompletion() {}
    virtual void TaskWasCompleted(EventManager* ev);
    /// Restarts a completed or claimed task from 0.
    virtual bool ResetTask(EventManager* ev);
    /// Restarts from 0 in any state.
    virtual bool ForseResetTask(EventManager* ev);
    virtual std::string GetLocalizedTaskDescription() const;
    virtual std::string GetTaskAddition() const;
    /// Told once every quest of its list has been given, loaded or reset: tasks that judge the whole list check
    /// here rather than on a half-done list.
    virtual void ListSettled() {}
    /// The kind's bus listeners, added by Subscribe and removed by Unsubscribe.
    virtual void AddListeners(EventManager& ev) { (void)ev; }
    virtual void RemoveListeners(EventManager& ev) { (void)ev; }

    bool IsTaskActive() const { return m_Subscribed; }
    void Init(QuestBase* quest) { m_ParentQuest = quest; }
    /// Drops the bus the task was given; it must already be unsubscribed.
    void ForgetEventManager() { m_EventManager = nullptr; }
    /// Tells the quest and stops listening; without a bus it logs and changes nothing.
    void CompleteTask();

    TaskType m_TaskType = TaskType::KillMonsters;
    int m_TaskId = 0;
    QuestBase* m_ParentQuest = nullptr;
    bool m_Subscribed = false;
    EventManager* m_EventManager = nullptr;

protected:
    /// The bus the listeners were added to, which Unsubscribe removes them from whatever it is handed.
    EventManager* m_ListeningTo = nullptr;

    /// The current profile, as the bus holds it; nullptr without a bus.
    PlayerInfo* Player() const;
    int ParentQuestId() const;
};
