#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Game::Main
{
class EventManager;
}

namespace Game
{

/// What a road walk needs of the game manager: the transform that carries the team's places and the camera rig,
/// the frame's game time and its heroes.
class WalkHost
{
public:
    virtual ~WalkHost() = default;
    virtual glm::vec3 TeamLocalPosition() const = 0;
    virtual glm::quat TeamLocalRotation() const = 0;
    virtual void SetTeamLocalPose(const glm::vec3& position, const glm::quat& rotation) = 0;
    virtual float LastDeltaTime() const = 0;
    virtual void ResetMyMonstersPosition() = 0;
    virtual void StartAllHeroesWalking(float speed) = 0;
    virtual void StopAllHeroesFromWalking() = 0;
    virtual void DetachCamera() = 0;
    virtual bool AreAllHeroesAtPoint() const = 0;
    /// Re-places the team places on a planet of that centre and radius; a host without places ignores it.
    virtual void UpdateRespawns(const glm::vec3& /*planetCenter*/, float /*radius*/) {}
    /// The bus on which the profile announces itself; none leaves the planet in its first look.
    virtual Game::Main::EventManager* GetEventManager() const { return nullptr; }
};

} // namespace Game
