/*
 * Passes a battle's requests for camera moves, flying balls and skill effects on to the camera
 * rig, AnimationsManager and PrefabManager. The camera calls do nothing when there is no rig.
 * CreateEffect wraps a pooled instance in a StageEffect, which records the hand-out count at
 * creation and compares it before it moves or animates the instance.
 */
#include "battle/stage/BattleStage.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Node.h"
#include "engine/core/Transform.h"
#include "foundation/assets/PrefabInfo.h"
#include "foundation/assets/PrefabInfoInitializer.h"
#include "foundation/assets/PrefabManager.h"
#include "presentation/camera/CameraTracker.h"
#include "presentation/effects/AnimationsManager.h"
#include "presentation/effects/ObjDestruction.h"

#include <glm/geometric.hpp>

namespace
{

/// One pooled effect as a skill holds it: the handle and the hand-out it was given, so that a later user of the
/// same instance is left alone.
class StageEffect : public ISkillEffect
{
public:
    // The info must not be null, as its count is read at once; CreateEffect checks that
    // beforehand.
    explicit StageEffect(std::shared_ptr<PrefabInfoWithInitializer> info)
        : m_Info(std::move(info)), m_HandOut(m_Info->HandOutCount())
    {
    }

    bool IsHandedOut() const override
    {
        // If 3 was recorded and the instance now reports 4, it is in use again but by another
        // holder, so the answer is false.
        return m_Info->IsHandedOut() && m_Info->HandOutCount() == m_HandOut && m_Info->m_GameObject;
    }

    void PointAt(const glm::vec3& aim) override
    {
        if (!IsHandedOut())
            return;
        // A beam takes the aim point itself; other effects are turned through their transform
        // below.
        if (auto* beam = dynamic_cast<ObjLookDistance*>(m_Info->m_Initializer))
        {
            beam->SetLookAt(aim);
            return;
        }
        Engine::Transform& transform = m_Info->m_GameObject->GetTransform();
        const glm::vec3 up = transform.Up();
        const glm::vec3 look = aim - transform.Position();
        // Taking away the part of look along up leaves a turn about the object's own up axis,
        // without tilt. With up (0, 1, 0), a look of (3, 2, 4) becomes (3, 0, 4).
        transform.SetRotation(Engine::LookRotation(look - glm::dot(look, up) * up, up));
    }

    // Tells only the kind of effect, not whether it is still handed out, so TurnFollower may do
    // nothing even after a true here.
    bool HasCameraFollower() const override { return Follower() != nullptr; }

    void TurnFollower(float degrees) override
    {
        if (ObjCameraFollower* follower = Follower(); follower && IsHandedOut())
            follower->GetTransform().Rotate({0.0f, degrees, 0.0f});
    }

    void StartFollowerCameraAnimation() override
    {
        if (ObjCameraFollower* follower = Follower(); follower && IsHandedOut())
            follower->StartCameraAnimation(m_HandOut);
    }

private:
    // Null for an initializer of another type and also for none, since dynamic_cast passes null
    // through.
    ObjCameraFollower* Follower() const { return dynamic_cast<ObjCameraFollower*>(m_Info->m_Initializer); }

    // Must stay declared before m_HandOut: members are initialised in declaration order, and the
    // count is read through m_Info after the argument has been moved from.
    std::shared_ptr<PrefabInfoWithInitializer> m_Info;
    std::uint32_t m_HandOut;
};

} // namespace

int BattleStage::PlayCameraAnimation(Engine::Node* target, CameraAnimation animation)
{
    CameraTracker* rig = CameraTracker::m_Instance.Get();
    // Gives 0 when the rig or the target is missing, otherwise the number the rig returns.
    return rig && target ? rig->PlayAnimation(&target->GetTransform(), animation) : 0;
}

void BattleStage::StopCameraAnimation(int id, float delay)
{
    if (CameraTracker* rig = CameraTracker::m_Instance.Get())
        rig->StopAnimation(id, delay);
}

bool BattleStage::IsAnyScalerAnimation() const
{
    const CameraTracker* rig = CameraTracker::m_Instance.Get();
    return rig && rig->IsAnyScalerAnimation();
}

void BattleStage::PlayShakeAnimation(float power, float duration)
{
    if (CameraTracker* rig = CameraTracker::m_Instance.Get())
        rig->PlayShakeAnimation(power, duration);
}

void BattleStage::LaunchBall(const AssetPathInfo& asset, const glm::vec3& from, const glm::vec3& to, float flightTime,
                             bool inverse, bool cameraFollow)
{
    AnimationsManager::LaunchBallMethod(asset, from, to, flightTime, true, AssetOwner(this), inverse, cameraFollow);
}

std::shared_ptr<ISkillEffect> BattleStage::CreateEffect(const AssetPathInfo& asset, Engine::Node* parent)
{
    // The cast gives null for a null result and for an info of another type, so the one test below
    // covers both.
    auto info = std::dynamic_pointer_cast<PrefabInfoWithInitializer>(PrefabManager::GetInstantiatedPrefabFromAssetInfo(
        asset, &GetPrefabInfoWithInitializer, nullptr, AssetOwner(this), parent));
    if (!info || !info->m_GameObject)
        return nullptr;
    // Each call makes a handle of its own with its own recorded count.
    return std::make_shared<StageEffect>(std::move(info));
}
