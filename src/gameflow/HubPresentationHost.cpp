#include "gameflow/HubPresentationHost.h"

#include "battle/manager/BattleManager.h"
#include "gameflow/GameManager.h"

namespace Game
{

double HubPresentationHost::LastRealTime() const
{
    return m_Hub.LastRealTime();
}

float HubPresentationHost::LastDeltaTime() const
{
    return m_Hub.LastDeltaTime();
}

void HubPresentationHost::ApplySpeed()
{
    m_Hub.ApplySpeed();
}

void HubPresentationHost::SetTimeScale(float scale)
{
    GameManager::SetTimeScale(scale);
}

bool HubPresentationHost::IsFighting() const
{
    return m_Hub.IsFighting();
}

bool HubPresentationHost::AlwaysPlayCoolEffects() const
{
    const BattleManager* battle = m_Hub.GetBattleManager();
    return battle && battle->AlwaysPlayCoolEffects();
}

void HubPresentationHost::SetAutoUpdateFog(bool on)
{
    m_Hub.SetAutoUpdateFog(on);
}

void HubPresentationHost::UpdateFog()
{
    m_Hub.UpdateFog();
}

void HubPresentationHost::UpdateWorldSkin()
{
    m_Hub.UpdateWorldSkin();
}

void HubPresentationHost::SetLaunchCamera(bool eased)
{
    m_Hub.SetLaunchCamera(eased);
}

void HubPresentationHost::ChangeCameraForWorld(int cameraNum)
{
    m_Hub.ChangeCameraForWorld(cameraNum, false);
}

bool HubPresentationHost::IsCameraChanging() const
{
    return m_Hub.IsCameraChanging();
}

} // namespace Game
