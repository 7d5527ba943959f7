#pragma once

#include "presentation/camera/CameraAnimation.h"

#include <glm/vec3.hpp>
#include <memory>

namespace Engine
{
class Node;
}
struct AssetPathInfo;

/// One visual effect that a skill placed on the field. The presentation layer pools the effect; this handle tells
/// whether it is still handed out, so that a routine that outlives the effect leaves it alone.
class ISkillEffect
{
public:
    virtual ~ISkillEffect() = default;

    /// False once the effect went back to its pool.
    virtual bool IsHandedOut() const = 0;
    /// A beam stretches to the aim; any other effect turns toward it, keeping its up direction.
    virtual void PointAt(const glm::vec3& aim) = 0;
    /// Whether the effect carries a camera follower (a show-off camera path).
    virtual bool HasCameraFollower() const = 0;
    virtual void TurnFollower(float degrees) = 0;
    virtual void StartFollowerCameraAnimation() = 0;
};

/// What skills show of themselves: the camera rig's moves and shakes, projectiles and effects. The hub hands it out
/// through IBattleHost::GetStage; a battle without a window has none, and every skill plays the same without it.
class IBattleStage
{
public:
    virtual ~IBattleStage() = default;

    // Camera rig
    /// Plays a camera move on a node; returns its id (0 when none plays).
    virtual int PlayCameraAnimation(Engine::Node* target, CameraAnimation animation) = 0;
    /// Stops a move after delay seconds; a negative delay stops it in the rig's own way.
    virtual void StopCameraAnimation(int id, float delay) = 0;
    /// True while a slow-motion (scaler) camera move plays.
    virtual bool IsAnyScalerAnimation() const = 0;
    virtual void PlayShakeAnimation(float power, float duration) = 0;

    // Projectiles and effects
    /// One ball from a point to a point in flightTime seconds, gone on arrival with its hit effect. The battle
    /// times the hit itself, so a ball that cannot be shown changes nothing but the picture.
    virtual void LaunchBall(const AssetPathInfo& asset, const glm::vec3& from, const glm::vec3& to, float flightTime,
                            bool inverse, bool cameraFollow) = 0;
    /// An effect under a node; null when the asset cannot be had.
    virtual std::shared_ptr<ISkillEffect> CreateEffect(const AssetPathInfo& asset, Engine::Node* parent) = 0;
};
