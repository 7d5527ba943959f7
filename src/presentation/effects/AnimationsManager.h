#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "foundation/assets/AssetOwner.h"
#include "foundation/assets/AssetPathInfo.h"

#include <functional>
#include <glm/vec3.hpp>

namespace Engine
{
class Transform;
}

/// The scene's routine host: skills, buffs, projectiles, camera returns and pooled-object timers run their timed
/// sequences here, so that they outlive the objects that started them. Also holds the shared animator ids.
class AnimationsManager : public Engine::Component
{
public:
    static inline Engine::Handle<AnimationsManager> m_Instance;

    static const int Animation_Attack;
    static const int Animation_TakeDamage;
    static const int Animation_Dead;
    static const int Animation_Appear;
    static const int Animation_Disappear;
    static const int Animation_FireWave;
    static const int Animation_Phoenix;
    static const int Animation_AnyState;
    static const int Animation_Rotation;
    static const int Animation_Run;
    static const int Key_Animation;

    /// Starts routine on the host; dropped with an error when there is none.
    static Engine::RoutineHandle Start(Engine::Routine routine);
    static void CallMethodAfterOneFrame(std::function<void()> callback);

    /// Flies a pooled projectile from fromP to toP (swapped when inverse) over time seconds of the hub's clock.
    /// With destroy it shows its hit effect and goes back at the end. The camera may follow a forward flight of
    /// at least 1 s when canAnimate and a 30 % roll or the early-tutorial rule allow.
    static Engine::RoutineHandle LaunchBallMethod(const AssetPathInfo& assetInfo, glm::vec3 fromP, glm::vec3 toP,
                                                  float time, bool destroy, const AssetOwner& owner, bool inverse,
                                                  bool canAnimate);
    static Engine::Routine LaunchBall(AssetPathInfo assetInfo, glm::vec3 fromP, glm::vec3 toP, float time, bool destroy,
                                      AssetOwner owner, bool inverse, bool canAnimate);

    /// The pop-in of a node over 1 s.
    static void AnimateRectTransform(Engine::Transform* transform);
    static Engine::Routine AnimateScale(Engine::Handle<Engine::Node> node, float duration);

    /// Switches the planet's skin to that of newLevel, waits waitTime seconds and then for the loading to end, puts
    /// the camera on the launch slot and calls back.
    static void ChangePlanetWorld(int newLevel, std::function<void()> callback, float waitTime);
    static Engine::Routine UpdatePlanet(int newLevel, std::function<void()> callback, float waitTime);
    static void ChangeWorldTexture(int newLevel);
    /// The far travel: the camera eases to the world-change slot while the halo brightens, then the world shakes.
    static Engine::Routine AnimateMovingFar();
    static Engine::Routine ShowMessagesAfterZuzu();

    static constexpr int DisappearCamera = 9;
    static constexpr float HaloBrightening = 1.5f;

    const char* TypeName() const override { return "AnimationsManager"; }

protected:
    void Awake() override;
    void OnDestroy() override;
};
