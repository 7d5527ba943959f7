#pragma once

// The task kinds that follow other quests: all the other quests of a list, and the points of a timed event.

#include "foundation/events/BusTypes.h"
#include "player/quests/TaskProgress.h"

#include <functional>

/// Every other quest of its own list completed or claimed. The list is judged only once it is whole: never
/// while it is being given, loaded or reset, and never counting this task's own quest.
class QuestsManager::TaskCompleteAll : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskCompleteAll>(*this); }
    void ContinueTask(int progress, EventManager* ev) override;
    void CheckTaskCompletion() override;
    void ListSettled() override;
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnQuestChanged(QuestBase* quest, PlayerInfo* info);

private:
    /// The progress a save held, until the list is judged whole once: a saved completion stands.
    int m_SavedProgress = 0;
};

/// The points a timed event gives this event quest.
class QuestsManager::TaskPoints : public TaskProgress
{
public:
    /// The timed-event code installs this: whether the reporting event is the one that owns the quest.
    static std::function<bool(const Game::Events::PointsDependedQuestEvent& ev, const QuestBase& quest)> IsEventOfQuest;

    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskPoints>(*this); }
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnQuestEventPointsChanged(const Game::Main::Shared<Game::Events::PointsDependedQuestEvent>& ev, int points);
};
