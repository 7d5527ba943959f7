/*
 * Runs the timed sequences of projectiles, pop-ins and planet changes as coroutines on one scene
 * component. Awake makes that component both m_Instance and the RoutineHost, and Start hands
 * routines to it. The sequences wait between steps, so whatever they touch may vanish meanwhile:
 * nodes are held by handle and tested again after a wait, and the camera rig and the presentation
 * host are fetched anew. Movement and scaling advance by the presentation host's LastDeltaTime,
 * while fixed pauses use the engine's WaitSeconds.
 */
#include "presentation/effects/AnimationsManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/assets/PrefabInfo.h"
#include "foundation/assets/PrefabManager.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/time/BrindleFunctions.h"
#include "foundation/util/HelpMethods.h"
#include "presentation/camera/CameraTracker.h"
#include "presentation/effects/BallOnHitEffect.h"
#include "presentation/host/PresentationHost.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

ORV_REGISTER_COMPONENT(AnimationsManager);

// Hashed once at static initialisation, so that callers set triggers by number. The string must
// match the name in the animator, which can differ from the constant's: Animation_FireWave stands
// for "Wave".
const int AnimationsManager::Animation_Attack = Engine::Animator::StringToHash("Attack");
const int AnimationsManager::Animation_TakeDamage = Engine::Animator::StringToHash("TakeDamage");
const int AnimationsManager::Animation_Dead = Engine::Animator::StringToHash("Dead");
const int AnimationsManager::Animation_Appear = Engine::Animator::StringToHash("Appear");
const int AnimationsManager::Animation_Disappear = Engine::Animator::StringToHash("Disappear");
const int AnimationsManager::Animation_FireWave = Engine::Animator::StringToHash("Wave");
const int AnimationsManager::Animation_Phoenix = Engine::Animator::StringToHash("Phoenix");
const int AnimationsManager::Animation_AnyState = Engine::Animator::StringToHash("AnyState");
const int AnimationsManager::Animation_Rotation = Engine::Animator::StringToHash("Rotation");
const int AnimationsManager::Animation_Run = Engine::Animator::StringToHash("Run");
const int AnimationsManager::Key_Animation = Engine::Animator::StringToHash("Animation");

namespace
{

constexpr float FOLLOW_BALL_CHANCE = 0.3f;
constexpr float FOLLOW_BALL_LEAST_TIME = 1.0f;
constexpr float CAMERA_RETURN_DELAY = 0.6f;

/// Faces the end point with the path's midpoint, seen from the world's centre, as up.
void PlaceAtStart(Engine::Transform& transform, const glm::vec3& from, const glm::vec3& to)
{
    transform.SetPosition(from);
    // The world's centre is the origin, so the midpoint points away from it and serves as up for a
    // path around the planet. It vanishes when both ends lie opposite each other, and then the Y
    // axis stands in.
    const glm::vec3 up = (from + to) * 0.5f;
    // With both ends at one point there is no direction to face, so the rotation is left as it
    // was.
    if (glm::length(to - from) > 1e-5f)
        transform.LookAt(to, glm::length(up) > 1e-5f ? glm::normalize(up) : glm::vec3(0.0f, 1.0f, 0.0f));
}

} // namespace

void AnimationsManager::Awake()
{
    m_Instance = this;
    RoutineHost::Set(this);
}

void AnimationsManager::OnDestroy()
{
    // Only the registered instance clears the registration. If another manager has woken since, it
    // has taken both places and must keep them when this one goes.
    if (m_Instance.Get() == this)
    {
        m_Instance.Reset();
        RoutineHost::Set(nullptr);
    }
}

Engine::RoutineHandle AnimationsManager::Start(Engine::Routine routine)
{
    if (AnimationsManager* host = m_Instance.Get())
        return host->StartRoutine(std::move(routine));
    return RoutineHost::Start(std::move(routine));
}

void AnimationsManager::CallMethodAfterOneFrame(std::function<void()> callback)
{
    RoutineHost::CallMethodAfterOneFrame(std::move(callback));
}

Engine::RoutineHandle AnimationsManager::LaunchBallMethod(const AssetPathInfo& assetInfo, glm::vec3 fromP,
                                                          glm::vec3 toP, float time, bool destroy,
                                                          const AssetOwner& owner, bool inverse, bool canAnimate)
{
    // LaunchBall takes the asset info and the owner by value: its coroutine frame outlives this
    // call, and references to the caller's objects could dangle after the first wait.
    return Start(LaunchBall(assetInfo, fromP, toP, time, destroy, owner, inverse, canAnimate));
}

Engine::Routine AnimationsManager::LaunchBall(AssetPathInfo assetInfo, glm::vec3 fromP, glm::vec3 toP, float time,
                                              bool destroy, AssetOwner owner, bool inverse, bool canAnimate)
{
    std::shared_ptr<PrefabInfo> info = PrefabManager::GetInstantiatedPrefabFromAssetInfo(
        assetInfo, &GetPrefabWithComponent<BallOnHitEffect>, nullptr, owner, nullptr);
    // A null info, or one of another type, gives a null ball. The flight then still runs its full
    // time without an object, so whoever waits on the routine keeps the same timing.
    auto* ball = dynamic_cast<PrefabInfoWithComponent<BallOnHitEffect>*>(info.get());
    Engine::Handle<Engine::Node> node = ball ? ball->m_GameObject : Engine::Handle<Engine::Node>();
    Engine::Handle<BallOnHitEffect> effect = ball ? ball->m_Component : nullptr;
    if (!node)
        Engine::Log::Warning("A projectile without an object flies unseen: {}", assetInfo.MyToString());

    bool follow = false;
    // An inverse flight swaps its ends here, before the placement, so all the code below just
    // flies from fromP to toP. It never gets the follow camera.
    if (inverse)
        std::swap(fromP, toP);
    else
        follow = canAnimate &&
                 (HelpMethods::CanAnimateCamera(FOLLOW_BALL_CHANCE) || PresentationHost::Get().AlwaysPlayCoolEffects());
    // 0 means that no camera move was started, and the end of the flight then leaves the rig
    // alone.
    int animId = 0;
    CameraTracker* rig = CameraTracker::m_Instance.Get();
    if (node)
    {
        // The projectile is placed before the camera move starts, so the rig is handed a transform
        // that already stands at the start of the path.
        PlaceAtStart(node->GetTransform(), fromP, toP);
        if (follow && time >= FOLLOW_BALL_LEAST_TIME && rig)
            animId = rig->PlayAnimation(&node->GetTransform(), CameraAnimation::FollowBall);
    }

    float t = 0.0f;
    for (;;)
    {
        t += PresentationHost::Get().LastDeltaTime();
        // The test for a time of zero or less comes first and guards the division. Such a flight
        // ends at once, and the object goes straight to toP.
        if (time <= 0.0f || t / time >= 1.0f)
            break;
        // The position is computed from the total time, not added up step by step: after 0.5 s of
        // a 2 s flight the object stands a quarter of the way. The handle is tested each frame
        // because the object can be destroyed in flight.
        if (node)
            node->GetTransform().SetPosition(glm::mix(fromP, toP, t / time));
        co_await Engine::EndOfFrame();
    }
    // The loop breaks before it places the last step, so the exact end point is set here.
    if (node)
        node->GetTransform().SetPosition(toP);
    // Without destroy the projectile stays at toP and is not handed back here.
    if (!destroy)
        co_return;
    // The hit effect copies the projectile's pose, so it must play before the projectile is
    // returned to the pool.
    if (effect)
        effect->PlayOnHit();
    // The rig is looked up again, since the one that started the move may have gone during the
    // flight.
    if (animId != 0)
        if (CameraTracker* current = CameraTracker::m_Instance.Get())
            current->StopAnimation(animId, CAMERA_RETURN_DELAY);
    if (info)
        info->ReturnPrefab(owner);
}

void AnimationsManager::AnimateRectTransform(Engine::Transform* transform)
{
    if (transform)
        Start(AnimateScale(&transform->GetNode(), 1.0f));
}

Engine::Routine AnimationsManager::AnimateScale(Engine::Handle<Engine::Node> node, float duration)
{
    float t = 0.0f;
    while (node)
    {
        t += PresentationHost::Get().LastDeltaTime();
        // A duration of zero or less counts as finished, which sets the full scale in the first
        // pass and avoids the division.
        const float s = duration > 0.0f ? t / duration : 1.0f;
        if (s >= 1.0f)
        {
            // The end scale is written as exactly 1, so neither the curve nor an overshooting last
            // step leaves a remainder.
            node->GetTransform().SetLocalScale(glm::vec3(1.0f));
            co_return;
        }
        node->GetTransform().SetLocalScale(glm::vec3(BrindleFunctions::GetSinScaleFromTime(s)));
        co_await Engine::EndOfFrame();
    }
}

void AnimationsManager::ChangeWorldTexture(int newLevel)
{
    if (PrefabManager* assets = PrefabManager::m_Instance.Get())
        assets->ChangePlanetSkin(newLevel);
    // The world takes the new skin only once the buffer has loaded, hence the callback instead of
    // a direct call.
    PrefabManager::WaitForBufferToLoad([] { PresentationHost::Get().UpdateWorldSkin(); });
}

void AnimationsManager::ChangePlanetWorld(int newLevel, std::function<void()> callback, float waitTime)
{
    Start(UpdatePlanet(newLevel, std::move(callback), waitTime));
}

Engine::Routine AnimationsManager::UpdatePlanet(int newLevel, std::function<void()> callback, float waitTime)
{
    ChangeWorldTexture(newLevel);
    // waitTime is a minimum that overlaps the loading started above. With waitTime 2, loading of 3
    // s ends the wait after about 3 s, and loading of 1 s after about 2 s.
    if (waitTime > 0.0f)
        co_await Engine::WaitSeconds(waitTime);
    while (PrefabManager::IsLoadingAnything())
        co_await Engine::NextFrame();
    // The camera is switched before the callback, so the callback already finds the launch camera
    // set.
    PresentationHost::Get().SetLaunchCamera(false);
    if (callback)
        callback();
}

Engine::Routine AnimationsManager::AnimateMovingFar()
{
    // This reference is used only up to the first wait; after it the host is fetched anew at each
    // use.
    IPresentationHost& host = PresentationHost::Get();
    host.ChangeCameraForWorld(DisappearCamera);
    host.SetAtmosphereActive(true);
    float d = 0.0f;
    while (d < HaloBrightening)
    {
        d += PresentationHost::Get().LastDeltaTime();
        // The scale grows linearly, 0.5 after 0.75 s of the 1.5 s. The clamp holds it at 1 when
        // the last step overshoots.
        PresentationHost::Get().ChangeAtmosphereColorScale(std::min(1.0f, d / HaloBrightening));
        co_await Engine::EndOfFrame();
    }
    // The camera move can take longer than the brightening. The shake waits for its end, checked
    // every 0.1 s, so that the two do not overlap.
    while (PresentationHost::Get().IsCameraChanging())
        co_await Engine::WaitSeconds(0.1f);
    CameraTracker::PlayShakeAnimationForChangingWorlds();
    // Keeps the routine running for one more second after the shake starts, so that a sequence
    // waiting on it does not go on at once.
    co_await Engine::WaitSeconds(1.0f);
}

Engine::Routine AnimationsManager::ShowMessagesAfterZuzu()
{
    co_await PresentationHost::Get().ShowMessagesAfterChallengeWave();
}
