#pragma once

#include "foundation/assets/TransformBase.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine
{
class Node;
}

/// One battle position of one team: the slot nodes on which monsters stand and how the slots group into battle
/// lines, front line first. It records its layout when it wakes, and is placed on the planet's surface facing the
/// other team.
class TeamRespawnLocation : public TransformBase
{
public:
    std::vector<Engine::Handle<Engine::Node>> m_MobsRespawn;
    std::vector<int> m_HeroesInLine;
    /// Each slot's world position when the component woke; the last entry is the location's own.
    std::vector<glm::vec3> m_InitialPos;
    std::vector<glm::quat> m_InitialRotation;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "TeamRespawnLocation"; }

    /// The 1-based battle line of a slot; a slot beyond every line is in line 1.
    int GetLineBySlot(int slot) const;
    int GetSlotsCount() const { return static_cast<int>(m_MobsRespawn.size()); }
    /// The slot's node, or null.
    Engine::Node* GetSlot(int slot) const;
    /// Places the location on the planet's surface, its slots standing upright there and facing lookAt.
    void UpdateLocations(const glm::vec3& planetCenter, float radius, const glm::vec3& lookAt);

protected:
    void Awake() override;
};
