#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "player/monsters/MonsterTypes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>

namespace Engine
{
class Animator;
}
class HeroColoring;
class HeroModelInfo;
class Monster;
class PrefabInfoGameObject;

/// The one way the game drives a monster model: animator triggers, bools and floats, the take-damage reaction,
/// the dead state, skill moves, the bar height and the walk over the planet between waves. A model without an
/// animator ignores every parameter.
class HeroAnimation : public Engine::Component
{
public:
    static constexpr float MinTimeToPlayHit = 1.0f;
    /// Walking speed in units per second of the hub's game clock.
    static constexpr float WalkSpeed = 9.0f;

    void Init(const Monster& /*monster*/) {}
    void ApplyElement(ElementType /*element*/) {}
    void AccelerateAnimationForMatrixEffects() {}
    void ReturnNormalSpeed() {}

    /// The forehead marker's local height, 3 without a model description.
    float GetHPBarHeight() const;
    bool CanLookAtTargets() const { return static_cast<bool>(m_Animator); }
    void SetPositionForAnimation(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 GetLocalPosition() const;

    void ActivateTrigger(int id);
    void SetBool(int id, bool value);
    void SetFloat(int id, float value);
    /// Dropped within MinTimeToPlayHit of real time after the last trigger or bool change.
    void PlayTakeDamage();
    void ChangeDeadState(bool dead);
    void PlayDefaultAnimation();
    bool HasDeathAnimation() const { return m_HasDeathAnimation; }

    /// Starts the walk towards the current parent (its slot), keeping the distance from the world's centre.
    void StartFollowing();
    /// Puts the model back on its slot; does nothing when it is not walking.
    void StopFollowing();
    bool AmIAtThePoint() const;
    bool IsFollowing() const { return static_cast<bool>(m_TransformToFollow); }

    HeroModelInfo* ModelInfo() const { return m_ModelInfo.Get(); }
    HeroColoring* Coloring() const { return m_HeroColoring.Get(); }
    Engine::Animator* GetAnimator() const { return m_Animator.Get(); }

    const char* TypeName() const override { return "HeroAnimation"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void MarkAnimated();

    Engine::Handle<Engine::Animator> m_Animator;
    double m_LastAnimationTime = -1.0e9;
    Engine::Handle<HeroColoring> m_HeroColoring;
    std::shared_ptr<PrefabInfoGameObject> m_Shadow;
    Engine::Handle<HeroModelInfo> m_ModelInfo;
    bool m_HasDeathAnimation = false;
    Engine::Handle<Engine::Node> m_TransformToFollow;
    float m_Radius = 0.0f;
};
