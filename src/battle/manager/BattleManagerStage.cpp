// The field as skills show themselves on it: side locations, the stage and whether timelines take time.

#include "battle/manager/BattleManager.h"
#include "battle/manager/IBattleHost.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "foundation/assets/RoutineHost.h"

Engine::Node* BattleManager::GetTeamTransform(int team) const
{
    return m_Host.GetTeamTransform(team);
}

glm::vec3 BattleManager::GetTeamCastPointBall(int team) const
{
    const Engine::Node* location = GetTeamTransform(team);
    const glm::vec3 up = location ? location->GetTransform().Up() : glm::vec3(0.0f, 1.0f, 0.0f);
    return GetTeamCastPoint(team) + up * 1.5f;
}

IBattleStage* BattleManager::GetStage() const
{
    return m_Host.GetStage();
}

bool BattleManager::PlaysInTime() const
{
    return !CanPlayInstantly() && RoutineHost::Get() != nullptr;
}
