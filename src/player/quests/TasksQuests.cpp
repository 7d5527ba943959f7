#include "player/quests/TasksQuests.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "player/PlayerInfo.h"
#include "player/quests/PlayerQuests.h"
#include "player/quests/QuestBase.h"

using Q = QuestsManager;

std::function<bool(const Game::Events::PointsDependedQuestEvent& ev, const QuestBase& quest)>
    Q::TaskPoints::IsEventOfQuest;

void Q::TaskCompleteAll::ContinueTask(int progress, EventManager* ev)
{
    m_SavedProgress = progress;
    TaskProgress::ContinueTask(progress, ev);
}

void Q::TaskCompleteAll::CheckTaskCompletion()
{
    PlayerInfo* player = Player();
    if (!player || !m_ParentQuest || IsTaskClaimed())
        return;
    const PlayerQuests& quests = player->GetPlayerQuests();
    const QuestListType type = m_ParentQuest->m_QuestType;
    if (quests.IsSettling(type))
        return;
    int others = 0;
    int done = 0;
    for (const auto& [id, quest] : quests.GetQuestsByType(type).m_ActiveQuests)
        if (quest.get() != m_ParentQuest)
        {
            ++others;
            done += quest->IsQuestCompleted() || quest->IsQuestClaimed() ? 1 : 0;
        }
    m_Count = others;
    // A completion the save held stands, though a newer list may hold more quests.
    m_Progress = std::max(done, m_SavedProgress >= others ? others : 0);
    m_SavedProgress = 0;
    // With no other quest there is nothing to complete.
    if (others == 0)
    {
        m_Count = 1;
        m_Progress = 0;
    }
    TaskProgress::CheckTaskCompletion();
}

void Q::TaskCompleteAll::ListSettled()
{
    if (m_Subscribed)
        CheckTaskCompletion();
}

void Q::TaskCompleteAll::AddListeners(EventManager& ev)
{
    ev.AddQuestCompletedListener(this, &TaskCompleteAll::OnQuestChanged);
    ev.AddQuestResettedListener(this, &TaskCompleteAll::OnQuestChanged);
}

void Q::TaskCompleteAll::RemoveListeners(EventManager& ev)
{
    ev.RemoveQuestCompletedListener(this, &TaskCompleteAll::OnQuestChanged);
    ev.RemoveQuestResettedListener(this, &TaskCompleteAll::OnQuestChanged);
}

void Q::TaskCompleteAll::OnQuestChanged(QuestBase* quest, PlayerInfo*)
{
    if (m_Subscribed && quest && m_ParentQuest && quest != m_ParentQuest &&
        quest->m_QuestType == m_ParentQuest->m_QuestType)
        CheckTaskCompletion();
}

void Q::TaskPoints::AddListeners(EventManager& ev)
{
    ev.AddQuestEventPointsChangeListener(this, &TaskPoints::OnQuestEventPointsChanged);
}

void Q::TaskPoints::RemoveListeners(EventManager& ev)
{
    ev.RemoveQuestEventPointsChangeListener(this, &TaskPoints::OnQuestEventPointsChanged);
}

void Q::TaskPoints::OnQuestEventPointsChanged(const Game::Main::Shared<Game::Events::PointsDependedQuestEvent>& ev,
                                              int points)
{
    // Only a quest of the timed events' own list earns points, and only from the event that owns it.
    if (!m_Subscribed || !ev || !m_ParentQuest || m_ParentQuest->m_QuestType != QuestListType::EventsQuests ||
        !IsEventOfQuest || !IsEventOfQuest(*ev, *m_ParentQuest))
        return;
    Engine::Log::Warning("OnQuestEventScoreChangeListener: {}", points);
    m_Progress = points;
    CheckTaskCompletion();
}
