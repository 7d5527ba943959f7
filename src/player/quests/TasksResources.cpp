#include "player/quests/TasksResources.h"

#include "foundation/events/EventManager.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"

void ResourceTask::Update(const TaskBase& task)
{
    TaskProgress::Update(task);
    if (const auto* fresh = dynamic_cast<const ResourceTask*>(&task))
        m_ResourceType = fresh->m_ResourceType;
}

std::string ResourceTask::GetLocalizedTaskDescription() const
{
    return Describe({},
                    {m_Count, Game::LocalizeHelper::LocalizeResources(Game::Utils::ToStringCached(m_ResourceType))});
}

void ResourceTask::AddListeners(EventManager& ev)
{
    ev.AddResourcesChangedListener(this, &ResourceTask::OnResourcesChanged);
}

void ResourceTask::RemoveListeners(EventManager& ev)
{
    ev.RemoveResourcesChangedListener(this, &ResourceTask::OnResourcesChanged);
}

void ResourceTask::OnResourcesChanged(ResourceType type, PlayerInfo* player, int deltaValue)
{
    (void)player;
    const long long amount = static_cast<long long>(deltaValue) * m_Sign;
    if (m_Subscribed && type == m_ResourceType && amount > 0)
        AddProgress(amount);
}
