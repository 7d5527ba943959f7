#include "gameflow/HubField.h"

#include "battle/manager/TeamRespawnLocation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"

ORV_REGISTER_COMPONENT_AS(Game::HubField, "HubField");

namespace Game
{

Engine::Node* HubField::Camera(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Cameras.size()))
        return nullptr;
    return m_Cameras[static_cast<std::size_t>(index)].Get();
}

void HubField::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Refs("m_Cameras", m_Cameras);
    visitor.Refs("m_MyTeamRespawns", m_MyTeamRespawns);
    visitor.Refs("m_EnemyTeamRespawns", m_EnemyTeamRespawns);
    visitor.Value("m_FogMin", m_FogMin);
    visitor.Value("m_FogMax", m_FogMax);
}

} // namespace Game
