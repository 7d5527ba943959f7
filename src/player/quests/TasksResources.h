#pragma once

// The task kinds that count resources spent or earned.

#include "player/profile/ResourceType.h"
#include "player/quests/TaskProgress.h"

/// Amounts of one resource kind spent (sign -1) or earned (sign +1), summed.
class ResourceTask : public QuestsManager::TaskProgress
{
public:
    void Update(const TaskBase& task) override;
    std::string GetLocalizedTaskDescription() const override;
    void AddListeners(EventManager& ev) override;
    void RemoveListeners(EventManager& ev) override;
    void OnResourcesChanged(ResourceType type, PlayerInfo* player, int deltaValue);

    ResourceType m_ResourceType = ResourceType::Magic;

protected:
    explicit ResourceTask(int sign) : m_Sign(sign) {}

private:
    int m_Sign;
};

class QuestsManager::TaskResourceSpend : public ResourceTask
{
public:
    TaskResourceSpend() : ResourceTask(-1) {}
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskResourceSpend>(*this); }
};

class QuestsManager::TaskResourceEarn : public ResourceTask
{
public:
    TaskResourceEarn() : ResourceTask(1) {}
    std::unique_ptr<TaskBase> Clone() const override { return std::make_unique<TaskResourceEarn>(*this); }
};
