/*
 * Plays the game's side of a walk with plain public fields: what the walking code sets is stored
 * here, and what it asks for is read back from the same fields. Nothing advances by itself, so the
 * heroes arrive only when a test sets m_Arrived, and the time step stays 0.25 until a test changes
 * it.
 */
#pragma once

#include "planet/world/WalkHost.h"

namespace PlanetTest
{

/// A game manager stand-in: it records the team's pose and says the heroes have arrived when told.
class FakeWalkHost : public Game::WalkHost
{
public:
    glm::vec3 TeamLocalPosition() const override { return m_Position; }
    glm::quat TeamLocalRotation() const override { return m_Rotation; }
    void SetTeamLocalPose(const glm::vec3& position, const glm::quat& rotation) override
    {
        m_Position = position;
        m_Rotation = rotation;
    }
    float LastDeltaTime() const override { return m_DeltaTime; }
    void ResetMyMonstersPosition() override {}
    void StartAllHeroesWalking(float) override { m_Running = true; }
    void StopAllHeroesFromWalking() override { m_Running = false; }
    void DetachCamera() override { ++m_Detached; }
    bool AreAllHeroesAtPoint() const override { return m_Arrived; }
    void UpdateRespawns(const glm::vec3& planetCenter, float radius) override
    {
        m_RespawnCenter = planetCenter;
        m_RespawnRadius = radius;
    }

    glm::vec3 m_Position{0.0f};
    // glm takes the scalar part first here, so these values are the identity rotation.
    glm::quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_DeltaTime = 0.25f;
    bool m_Running = false;
    bool m_Arrived = false;
    int m_Detached = 0;
    glm::vec3 m_RespawnCenter{0.0f};
    float m_RespawnRadius = 0.0f;
};

} // namespace PlanetTest
