#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

#include <vector>

class TeamRespawnLocation;

namespace Game
{

/// The hub's scene-set places, laid out as on top of a planet below them: the camera slots by index and each
/// team's battle positions. The hub finds it among its children; without one it runs with numbers only.
class HubField : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::Node>> m_Cameras;
    std::vector<Engine::Handle<TeamRespawnLocation>> m_MyTeamRespawns;
    std::vector<Engine::Handle<TeamRespawnLocation>> m_EnemyTeamRespawns;
    /// Added to the camera's distance from the player's team: where the fog starts and where it is whole.
    float m_FogMin = 35.0f;
    float m_FogMax = 285.0f;

    /// The locations of a team: 0 the player's, any other the enemy's.
    const std::vector<Engine::Handle<TeamRespawnLocation>>& Respawns(int team) const
    {
        return team == 0 ? m_MyTeamRespawns : m_EnemyTeamRespawns;
    }
    Engine::Node* Camera(int index) const;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "HubField"; }
};

} // namespace Game
