#pragma once

#include "player/balance/Price.h"
#include "player/quests/QuestTypes.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Game::Main
{
class EventManager;
}

class Item;
class PlayerInfo;
class PlayerQuests;
class TaskBase;

/// A quest: tasks in list order and a reward, given once the player reaches its level and its parent quest is
/// done. Given, active, completed and claimed are read from the player's lists and the tasks, never stored.
/// Aliased as QuestsManager::QuestBase.
class QuestBase : public std::enable_shared_from_this<QuestBase>
{
public:
    using EventManager = Game::Main::EventManager;

    QuestBase();
    ~QuestBase();
    QuestBase(const QuestBase&) = delete;
    QuestBase& operator=(const QuestBase&) = delete;

    /// A copy of the definition with copies of its tasks, none of them listening.
    std::shared_ptr<QuestBase> Clone() const;

    /// For a quest new to the catalogue: listens for its parent and its level, and owns its tasks.
    void Init(EventManager* ev);
    /// Refreshes this quest from the freshly read definition; tasks are matched by id, so progress stays.
    void Update(const QuestBase& quest);
    /// Stops the quest's own listeners and every task's.
    void Unsubscribe();
    /// Unsubscribes and forgets the bus, in the quest and in its tasks.
    void ReleaseEventManager();
    EventManager* GetEventManager() const { return m_EventManager; }
    /// Every task from 0: the quest was just given.
    void LaunchQuest();
    /// The tasks from saved progress; a task beyond the saved array starts from 0, extra saved values are ignored.
    void ContinueQuest(std::span<const int> progress);
    void ClaimQuest();
    /// Only a claimed quest restarts (a daily on a new day); true when it did.
    bool TryToResetQuest(EventManager* ev);
    /// Restarts in any state (the quests of timed events).
    void ForseResetQuest(EventManager* ev);
    /// Every task completed; a quest without tasks counts as completed.
    bool IsQuestCompleted() const;
    /// The first task is claimed; a quest without tasks never is.
    bool IsQuestClaimed() const;
    bool IsQuestActive() const;
    float GetProgress() const;
    void SetProgress(std::span<const int> data);
    bool CanGiveToPlayer(const PlayerQuests& pq) const;

    // Bus listeners
    void PlayerLevelUp(PlayerInfo* player, int deltaLevel, int time);
    void QuestCompleted(QuestBase* quest, PlayerInfo* info);
    /// A task completed; when the whole quest now is, the quest-completed event follows.
    void TaskWasCompleted(TaskBase* task);

    std::vector<std::unique_ptr<TaskBase>> m_Tasks;
    Price m_Reward;
    std::vector<std::shared_ptr<Item>> m_Items;
    int m_QuestId = 0;
    int m_ParentQuestId = 0;
    int m_PlayerLevel = 0;
    QuestListType m_QuestType = QuestListType::Quests;
    EventManager* m_EventManager = nullptr;
    float m_PosX = 0.0f;
    float m_PosY = 0.0f;
    std::string m_IconName;

private:
    void ListenToLevel(bool on);
    void ListenToParent(bool on);

    bool m_ListensToLevel = false;
    bool m_ListensToParent = false;
};
