/*
 * Gives pooled effects a timed return, and builds two kinds on it: one that the camera follows and
 * one that stretches towards a point. CustomStart leads to Launch, which schedules the return with
 * m_iTimeOut. A lifetime from AcceptLifeTime therefore has to arrive before Launch to count for
 * that run.
 */
#include "presentation/effects/ObjDestruction.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/assets/PrefabInfo.h"
#include "foundation/assets/PrefabManager.h"
#include "presentation/camera/CameraTracker.h"

#include <glm/geometric.hpp>

ORV_REGISTER_COMPONENT(ObjDestruction);
ORV_REGISTER_COMPONENT(ObjCameraFollower);
ORV_REGISTER_COMPONENT(ObjLookDistance);

namespace
{
constexpr float FOLLOWER_RETURN_DELAY = 0.6f;
}

void ObjDestruction::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_iTimeOut", m_iTimeOut);
}

bool ObjDestruction::AcceptLifeTime(float seconds)
{
    m_iTimeOut = seconds;
    return true;
}

void ObjDestruction::CustomStart()
{
    if (!m_DontAutoDestroy)
        Launch();
}

void ObjDestruction::Launch()
{
    // Without its pool record the effect cannot be given back, so no return is scheduled.
    if (!m_Info)
    {
        Engine::Log::Error("PrefabInfo wasn't initialized for {}", GetNode().Name());
        return;
    }
    DestroyObject(m_iTimeOut);
}

void ObjCameraFollower::VisitFields(Engine::FieldVisitor& visitor)
{
    ObjDestruction::VisitFields(visitor);
    visitor.Ref("m_FollowTransform", m_FollowTransform);
}

void ObjCameraFollower::StartCameraAnimation()
{
    if (m_Info && m_Info->IsHandedOut())
        StartCameraAnimation(InfoHandOut());
}

void ObjCameraFollower::StartCameraAnimation(std::uint32_t handOut)
{
    // A pooled effect may have been returned and handed out again while the caller waited. Being
    // handed out is then not enough: the number must also match, or the camera would follow
    // someone else's effect.
    if (!m_Info || !m_Info->IsHandedOut() || !IsCurrentHandOut(handOut))
        return;
    CameraTracker* rig = CameraTracker::m_Instance.Get();
    // Without a set target the camera follows the effect's own node.
    Engine::Node* follow = m_FollowTransform ? m_FollowTransform.Get() : &GetNode();
    if (rig)
        m_AnimId = rig->PlayAnimation(&follow->GetTransform(), CameraAnimation::FollowEffect);
}

void ObjCameraFollower::StopCameraAnimation()
{
    if (m_AnimId != 0)
        if (CameraTracker* rig = CameraTracker::m_Instance.Get())
            rig->StopAnimation(m_AnimId, FOLLOWER_RETURN_DELAY);
    // Cleared so that a second call does nothing; both return callbacks come through here.
    m_AnimId = 0;
}

void ObjCameraFollower::PrefabIsAboutToBeReturned(const AssetOwner& owner)
{
    // The camera is released first, while the followed object has not yet gone through the base
    // class's return step.
    StopCameraAnimation();
    ObjDestruction::PrefabIsAboutToBeReturned(owner);
}

void ObjLookDistance::VisitFields(Engine::FieldVisitor& visitor)
{
    ObjDestruction::VisitFields(visitor);
    visitor.Ref("m_ScaleTrm", m_ScaleTrm);
    visitor.Value("m_DefaultDistance", m_DefaultDistance);
}

void ObjLookDistance::SetLookAt(const glm::vec3& pos)
{
    Engine::Transform& transform = GetTransform();
    const glm::vec3 d = pos - transform.Position();
    const float length = glm::length(d);
    // The child stretches along z only: a target 30 away with a default distance of 20 gives 1.5.
    // A default distance of zero or less turns the stretching off.
    if (m_ScaleTrm && m_DefaultDistance > 0.0f)
        m_ScaleTrm->GetTransform().SetLocalScale({1.0f, 1.0f, length / m_DefaultDistance});
    // A target at the beam's own position gives no direction, so the facing stays.
    if (length < 1e-5f)
        return;
    // Starts from the current up so that the beam keeps its roll where it can. If that leaves next
    // to nothing, the Y axis is used.
    const glm::vec3 up = PrefabManager::GetLookVectorProjection(transform.Up(), d);
    transform.LookAt(pos, glm::length(up) > 1e-5f ? glm::normalize(up) : glm::vec3(0.0f, 1.0f, 0.0f));
}
