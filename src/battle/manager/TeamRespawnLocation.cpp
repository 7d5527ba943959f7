/*
 * Records where a team's slots and the location itself stand at wake-up, and later puts the
 * location on the planet's surface and turns the slots towards a point. Awake fills two arrays
 * that run parallel to m_MobsRespawn, with one extra entry at the end for the location.
 * UpdateLocations relies on that layout and returns without doing anything while the arrays are
 * still empty.
 */
#include "battle/manager/TeamRespawnLocation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "foundation/assets/PrefabManager.h"

ORV_REGISTER_COMPONENT(TeamRespawnLocation);

void TeamRespawnLocation::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Refs("m_MobsRespawn", m_MobsRespawn);
    visitor.Value("m_HeroesInLine", m_HeroesInLine);
}

void TeamRespawnLocation::Awake()
{
    TransformBase::Awake();
    m_InitialPos.clear();
    m_InitialRotation.clear();
    for (const auto& slot : m_MobsRespawn)
    {
        const Engine::Node* node = slot.Get();
        // An empty slot still gets a zero position and an identity rotation, so that index i means
        // the same slot in all the arrays.
        m_InitialPos.push_back(node ? node->GetTransform().Position() : glm::vec3(0.0f));
        m_InitialRotation.push_back(node ? node->GetTransform().Rotation() : glm::quat(1, 0, 0, 0));
    }
    m_InitialPos.push_back(m_Transform->Position());
    m_InitialRotation.push_back(m_Transform->Rotation());
}

int TeamRespawnLocation::GetLineBySlot(int slot) const
{
    for (std::size_t line = 0; line < m_HeroesInLine.size(); ++line)
    {
        if (slot < m_HeroesInLine[line])
            return static_cast<int>(line) + 1;
        slot -= m_HeroesInLine[line];
    }
    return 1;
}

Engine::Node* TeamRespawnLocation::GetSlot(int slot) const
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_MobsRespawn.size())
        return nullptr;
    return m_MobsRespawn[static_cast<std::size_t>(slot)].Get();
}

void TeamRespawnLocation::UpdateLocations(const glm::vec3& planetCenter, float radius, const glm::vec3& lookAt)
{
    if (!m_Transform || m_InitialPos.empty())
        return;
    // The direction comes from the recorded position, not the current one, so repeated calls do
    // not build on each other.
    const glm::vec3 up = Engine::Normalized(m_InitialPos.back() - planetCenter);
    const glm::vec3 position = planetCenter + up * radius;
    m_Transform->SetPosition(position);
    m_Transform->SetRotation(Engine::LookRotation(PrefabManager::GetLookVectorProjection(lookAt - position, up), up));
    Engine::Node* first = GetSlot(0);
    if (!first)
        return;
    // The look vector is taken once, at slot 0 after the location moved; each slot stands upright on its own spot.
    const glm::vec3 look = lookAt - first->GetTransform().Position();
    for (std::size_t i = 0; i < m_MobsRespawn.size(); ++i)
        if (Engine::Node* slot = m_MobsRespawn[i].Get())
        {
            const glm::vec3 slotUp = Engine::Normalized(m_InitialPos[i] - planetCenter);
            slot->GetTransform().SetRotation(
                Engine::LookRotation(PrefabManager::GetLookVectorProjection(look, slotUp), slotUp));
        }
}
