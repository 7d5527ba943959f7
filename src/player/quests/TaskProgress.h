#pragma once

#include "gamedata/localization/TextFormat.h"
#include "player/quests/QuestsManager.h"
#include "player/quests/TaskBase.h"

#include <initializer_list>
#include <string_view>

/// A task that counts towards a target; progress -1 means claimed.
class QuestsManager::TaskProgress : public TaskBase
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskProgress>(*this); }

    bool IsTaskCompleted() const override { return GetProgress() >= m_Count; }
    bool IsTaskClaimed() const override { return m_Progress < 0; }
    void ContinueTask(int progress, EventManager* ev) override;
    void Update(const TaskBase& task) override;
    void ClaimTask() override { m_Progress = -1; }
    void SetProgress(int progress) override { m_Progress = progress; }
    int GetProgress() const override { return m_Progress; }
    float GetFloatProgress() const override;
    /// Announces the progress, then completes the task when it meets its target.
    void CheckTaskCompletion() override;
    bool ResetTask(EventManager* ev) override;
    std::string GetLocalizedTaskDescription() const override;
    std::string GetTaskAddition() const override;

    int m_Count = 1;
    int m_Progress = 0;

protected:
    /// Counts amount more (saturating), then checks.
    void AddProgress(long long amount);
    /// The kind's text "qs_" + name + suffix, formatted.
    std::string Describe(std::string_view suffix, std::initializer_list<Game::FormatArg> args) const;
};

/// A task whose completion is a condition checked on an event rather than a count. It is done once it has
/// completed; a task that was never started is not.
class QuestsManager::TaskOneAction : public TaskProgress
{
public:
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskOneAction>(*this); }

    bool IsTaskCompleted() const override;
    void SetProgress(int progress) override;
    void CheckTaskCompletion() override;
    void ContinueTask(int progress, EventManager* ev) override;

protected:
    /// The kind's condition; the bus's profile is there whenever it is asked.
    virtual bool IsConditionMet(const PlayerInfo& player) const
    {
        (void)player;
        return true;
    }

private:
    bool m_Done = false;
};
