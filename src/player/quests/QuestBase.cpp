/*
 * Moves a quest through giving, progress, completion, claim and restart by passing each step on to
 * its tasks and raising events on the bus. Init binds it to a bus; after that a level-up or a
 * finished parent can raise QuestUnlock, and a completing task calls back into TaskWasCompleted,
 * which raises QuestCompleted once all tasks are done. The two listening flags describe what is
 * registered on m_EventManager, so the quest must unsubscribe before that pointer is swapped or
 * cleared.
 */
#include "player/quests/QuestBase.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "player/PlayerInfo.h"
#include "player/balance/Item.h"
#include "player/quests/PlayerQuests.h"
#include "player/quests/TaskBase.h"

#include <algorithm>

QuestBase::QuestBase() = default;
QuestBase::~QuestBase() = default;

std::shared_ptr<QuestBase> QuestBase::Clone() const
{
    auto copy = std::make_shared<QuestBase>();
    for (const auto& task : m_Tasks)
        copy->m_Tasks.push_back(task->Clone());
    // The copy gets reward entries of its own, while m_Items below shares the Item objects with
    // the source.
    copy->m_Reward = Price(std::make_shared<Price::Entries>(m_Reward.Resources()));
    copy->m_Items = m_Items;
    copy->m_QuestId = m_QuestId;
    copy->m_ParentQuestId = m_ParentQuestId;
    copy->m_PlayerLevel = m_PlayerLevel;
    copy->m_QuestType = m_QuestType;
    copy->m_PosX = m_PosX;
    copy->m_PosY = m_PosY;
    copy->m_IconName = m_IconName;
    // TaskBase's copy constructor keeps the source's parent pointer, so each cloned task is handed
    // its new owner here.
    for (const auto& task : copy->m_Tasks)
        task->Init(copy.get());
    return copy;
}

void QuestBase::ListenToLevel(bool on)
{
    // Asking for the current state does nothing, so a listener is not registered twice; without a
    // bus the flag stays as it is too.
    if (!m_EventManager || on == m_ListensToLevel)
        return;
    m_ListensToLevel = on;
    if (on)
        m_EventManager->AddPlayerLevelUpListener(this, &QuestBase::PlayerLevelUp);
    else
        m_EventManager->RemoveLevelUpListener(this, &QuestBase::PlayerLevelUp);
}

void QuestBase::ListenToParent(bool on)
{
    if (!m_EventManager || on == m_ListensToParent)
        return;
    m_ListensToParent = on;
    if (on)
        m_EventManager->AddQuestCompletedListener(this, &QuestBase::QuestCompleted);
    else
        m_EventManager->RemoveQuestCompletedListener(this, &QuestBase::QuestCompleted);
}

void QuestBase::Init(EventManager* ev)
{
    // The bus is stored first because both listen calls return early without it; 0 means no parent
    // or no level to wait for.
    m_EventManager = ev;
    ListenToParent(m_ParentQuestId != 0);
    ListenToLevel(m_PlayerLevel != 0);
    for (const auto& task : m_Tasks)
        task->Init(this);
}

void QuestBase::Update(const QuestBase& quest)
{
    ListenToLevel(quest.m_PlayerLevel != 0);
    ListenToParent(quest.m_ParentQuestId != 0);
    m_PlayerLevel = quest.m_PlayerLevel;
    m_Reward = Price(std::make_shared<Price::Entries>(quest.m_Reward.Resources()));
    m_ParentQuestId = quest.m_ParentQuestId;

    const auto listed = [&quest](int taskId)
    {
        return std::any_of(quest.m_Tasks.begin(), quest.m_Tasks.end(),
                           [taskId](const auto& t) { return t->m_TaskId == taskId; });
    };
    // Runs from the back so that an erase does not shift the tasks still to be checked: with tasks
    // 1, 2, 3 and only 2 listed, index 2 goes, 1 stays and 0 goes.
    for (size_t i = m_Tasks.size(); i-- > 0;)
        if (!listed(m_Tasks[i]->m_TaskId))
        {
            // The bus must let go of the task before the erase destroys it.
            m_Tasks[i]->Unsubscribe(m_EventManager);
            m_Tasks.erase(m_Tasks.begin() + static_cast<std::ptrdiff_t>(i));
        }
    for (const auto& fresh : quest.m_Tasks)
    {
        const auto old = std::find_if(m_Tasks.begin(), m_Tasks.end(),
                                      [&fresh](const auto& t) { return t->m_TaskId == fresh->m_TaskId; });
        if (old != m_Tasks.end())
        {
            (*old)->Update(*fresh);
            continue;
        }
        m_Tasks.push_back(fresh->Clone());
        m_Tasks.back()->Init(this);
        m_Tasks.back()->PrepareTask(m_EventManager);
    }
}

void QuestBase::Unsubscribe()
{
    ListenToParent(false);
    ListenToLevel(false);
    for (const auto& task : m_Tasks)
        task->Unsubscribe(m_EventManager);
}

void QuestBase::ReleaseEventManager()
{
    // Must come before the pointer is cleared: without a bus the listen calls change nothing and
    // the flags would stay set.
    Unsubscribe();
    m_EventManager = nullptr;
    for (const auto& task : m_Tasks)
        task->ForgetEventManager();
}

void QuestBase::LaunchQuest()
{
    for (const auto& task : m_Tasks)
        task->ContinueTask(0, m_EventManager);
}

void QuestBase::ContinueQuest(std::span<const int> progress)
{
    // A mismatch is only logged: saved values 5, 2 for three tasks continue them from 5, 2 and 0.
    if (progress.size() != m_Tasks.size())
        Engine::Log::Warning("Wrong save? {} <> {} qid ={}", progress.size(), m_Tasks.size(), m_QuestId);
    // A task the save does not know yet (a newer list added it) starts from 0, or it would never count.
    for (size_t i = 0; i < m_Tasks.size(); ++i)
        m_Tasks[i]->ContinueTask(i < progress.size() ? progress[i] : 0, m_EventManager);
}

void QuestBase::ClaimQuest()
{
    for (const auto& task : m_Tasks)
        task->ClaimTask();
}

bool QuestBase::TryToResetQuest(EventManager* ev)
{
    if (!IsQuestClaimed())
        return false;
    for (const auto& task : m_Tasks)
        task->ResetTask(ev);
    if (ev)
        ev->QuestResetted(this, ev->m_PlayerInfo);
    return true;
}

void QuestBase::ForseResetQuest(EventManager* ev)
{
    for (const auto& task : m_Tasks)
        task->ForseResetTask(ev);
    if (ev)
        ev->QuestResetted(this, ev->m_PlayerInfo);
}

bool QuestBase::IsQuestCompleted() const
{
    return std::all_of(m_Tasks.begin(), m_Tasks.end(), [](const auto& task) { return task->IsTaskCompleted(); });
}

bool QuestBase::IsQuestClaimed() const
{
    // ClaimQuest claims the tasks together, so the first one answers for the quest.
    return !m_Tasks.empty() && m_Tasks.front()->IsTaskClaimed();
}

bool QuestBase::IsQuestActive() const
{
    return !m_Tasks.empty() && m_Tasks.front()->IsTaskActive();
}

float QuestBase::GetProgress() const
{
    return m_Tasks.empty() ? 0.0f : m_Tasks.front()->GetFloatProgress();
}

void QuestBase::SetProgress(std::span<const int> data)
{
    for (size_t i = 0; i < data.size() && i < m_Tasks.size(); ++i)
        m_Tasks[i]->SetProgress(data[i]);
}

bool QuestBase::CanGiveToPlayer(const PlayerQuests& pq) const
{
    // The parent may be completed or already claimed, but it has to be so in this quest's own
    // list. With parent 7 and level 5, a player at level 5 who has claimed 7 passes; at level 4
    // the last line refuses.
    if (m_ParentQuestId != 0 && !pq.HasQuestCompleted(m_QuestType, m_ParentQuestId) &&
        !pq.HasQuestClaimed(m_QuestType, m_ParentQuestId))
        return false;
    return m_PlayerLevel == 0 || pq.GetPlayerInfo().GetPlayerLevel() >= m_PlayerLevel;
}

void QuestBase::PlayerLevelUp(PlayerInfo* player, int deltaLevel, int time)
{
    (void)deltaLevel;
    (void)time;
    if (player && m_EventManager && player->GetPlayerLevel() == m_PlayerLevel)
        m_EventManager->QuestUnlock(this, player);
}

void QuestBase::QuestCompleted(QuestBase* quest, PlayerInfo* info)
{
    // A quest of another list with the parent's id unlocks too; giving checks the parent in this quest's list.
    if (quest && m_EventManager && quest->m_QuestId == m_ParentQuestId)
        m_EventManager->QuestUnlock(this, info);
}

void QuestBase::TaskWasCompleted(TaskBase* task)
{
    (void)task;
    // Of three tasks, the first two to finish raise nothing and the third raises the event; the
    // finishing task must already report itself completed when it calls.
    if (m_EventManager && IsQuestCompleted())
        m_EventManager->QuestCompleted(this, m_EventManager->m_PlayerInfo);
}
