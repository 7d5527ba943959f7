/*
 * Keeps a count against a target and completes the task when the count reaches it. The derived
 * kinds' bus handlers call AddProgress, which stores the new count and runs the virtual
 * CheckTaskCompletion; that announces the progress on the bus and, at the target, calls
 * CompleteTask. One-action tasks replace the count with a condition and latch its first success in
 * m_Done.
 */
#include "player/quests/TaskProgress.h"

#include "foundation/events/EventManager.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"

#include <algorithm>
#include <cstdint>

using TaskProgress = QuestsManager::TaskProgress;
using TaskOneAction = QuestsManager::TaskOneAction;

void TaskProgress::ContinueTask(int progress, EventManager* ev)
{
    m_Progress = progress;
    TaskBase::ContinueTask(progress, ev);
}

void TaskProgress::Update(const TaskBase& task)
{
    if (const auto* fresh = dynamic_cast<const TaskProgress*>(&task))
        m_Count = fresh->m_Count;
}

float TaskProgress::GetFloatProgress() const
{
    return m_Count == 0 ? 0.0f : static_cast<float>(m_Progress) / static_cast<float>(m_Count);
}

void TaskProgress::CheckTaskCompletion()
{
    if (m_EventManager)
        m_EventManager->TaskProgressUpdated(this, m_EventManager->m_PlayerInfo);
    if (IsTaskCompleted())
        CompleteTask();
}

bool TaskProgress::ResetTask(EventManager* ev)
{
    if (TaskBase::ResetTask(ev))
        return true;
    // The count is zeroed even though the base refused the reset, and the caller still gets false.
    m_Progress = 0;
    return false;
}

std::string TaskProgress::GetLocalizedTaskDescription() const
{
    return Describe({}, {m_Count});
}

std::string TaskProgress::GetTaskAddition() const
{
    return Game::FormatText(" ({0}/{1})", {m_Progress, m_Count});
}

void TaskProgress::AddProgress(long long amount)
{
    // Summed as long long, so 2147483647 plus 1 clamps instead of wrapping to a negative count,
    // which would read as claimed.
    m_Progress = static_cast<int>(std::clamp<long long>(m_Progress + amount, INT32_MIN, INT32_MAX));
    CheckTaskCompletion();
}

std::string TaskProgress::Describe(std::string_view suffix, std::initializer_list<Game::FormatArg> args) const
{
    const std::string format = Game::LocalizeHelper::GetLocalizedTask(Game::Utils::ToStringCached(m_TaskType), suffix);
    return Game::FormatText(format, args);
}

bool TaskOneAction::IsTaskCompleted() const
{
    if (IsTaskClaimed())
        return false;
    const PlayerInfo* player = Player();
    return m_Done || (player && IsConditionMet(*player));
}

void TaskOneAction::SetProgress(int progress)
{
    m_Progress = progress;
    if (!IsTaskClaimed())
        CheckTaskCompletion();
}

void TaskOneAction::CheckTaskCompletion()
{
    if (!m_Done && IsTaskCompleted())
    {
        // Latched first, so a check that re-enters from CompleteTask does not complete the task
        // twice.
        m_Done = true;
        CompleteTask();
    }
}

void TaskOneAction::ContinueTask(int progress, EventManager* ev)
{
    // A latch left set would block completion in the new run.
    m_Done = false;
    TaskProgress::ContinueTask(progress, ev);
}
