#pragma once

#include "player/monsters/MonsterTypes.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

namespace Engine
{
class Node;
}

class Monster;

/// A loaded 3D model of a monster kind, as the battle drives it. The model and its animation component live above
/// (the presentation layer); a headless battle has none and runs the same.
class IMonsterModel
{
public:
    virtual ~IMonsterModel() = default;

    /// The node the model stands under (the holder's slot); given before every PlaceUnderParent. A model that knows
    /// its place by itself ignores it.
    virtual void SetHolderParent(Engine::Node* /*parent*/) {}
    /// Puts the model under the holder's parent at that local position, identity rotation.
    virtual void PlaceUnderParent(const glm::vec3& localPosition) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetLocalScale(const glm::vec3& scale) = 0;
    virtual void SetLocalEulerAngles(const glm::vec3& degrees) = 0;
    virtual void SetRenderLayer(int layer) = 0;

    // Animation
    virtual void ApplyElement(ElementType element) = 0;
    virtual void SetRunningSpeed(float speed) = 0;
    virtual void PlayTakeDamage() = 0;
    virtual bool HasDeathAnimation() const = 0;
    virtual void SetDeadPose(bool dead) = 0;
    virtual bool CanLookAtTargets() const = 0;
    /// Turns the model to look along a direction, keeping its up direction.
    virtual void LookAlong(const glm::vec3& direction) = 0;
    /// The height at which the unit bar floats.
    virtual float GetHPBarHeight() const = 0;
    virtual glm::vec3 GetUp() const = 0;
    virtual glm::vec3 GetLocalPosition() const = 0;
    virtual void SetPositionForAnimation(const glm::vec3& position, const glm::quat& rotation) = 0;
    /// Animator parameters by hashed name, as skills fire them.
    virtual void ActivateTrigger(int /*hash*/) {}
    virtual void SetBool(int /*hash*/, bool /*value*/) {}
    /// Speeds the model up for a slow-motion show-off, and back.
    virtual void AccelerateAnimationForMatrixEffects() {}
    virtual void ReturnNormalSpeed() {}
    /// The model's own node, and a named point of it; null without a scene.
    virtual Engine::Node* GetNode() const { return nullptr; }
    virtual Engine::Node* GetChildByName(const std::string& /*name*/) const { return nullptr; }

    /// The walk over the planet: the model leaves its slot and follows it, keeping its height over the world's
    /// centre, until it is stopped and put back on the slot.
    virtual void StartFollowing() {}
    virtual void StopFollowing() {}
    virtual bool AmIAtThePoint() const { return true; }

    /// Gives the instance back to its pool (destroyed after a delay); the holder forgets it afterwards.
    virtual void Return() = 0;
};

/// Where models come from. The holder asks once it shows a monster; the answer comes a frame or more later, or
/// never when the kind has no model. Unset, no model is ever loaded.
class IModelLoader
{
public:
    using Loaded = std::function<void(std::shared_ptr<IMonsterModel>)>;
    virtual ~IModelLoader() = default;
    virtual void RequestModel(const Monster& kind, Loaded loaded) = 0;
};
