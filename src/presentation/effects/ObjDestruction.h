#pragma once

#include "engine/core/Node.h"
#include "foundation/assets/PrefabInfoInitializer.h"

#include <cstdint>
#include <glm/vec3.hpp>

/// An effect that gives itself back m_iTimeOut seconds after its hand-out, unless it was asked not to.
class ObjDestruction : public PrefabInfoInitializer
{
public:
    float m_iTimeOut = 5.0f;

    void CustomStart() override;
    void Launch();
    bool AcceptLifeTime(float seconds) override;

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ObjDestruction"; }
};

/// An effect the camera follows once a show-off ends; its move ends whenever the effect goes back.
class ObjCameraFollower : public ObjDestruction
{
public:
    Engine::Handle<Engine::Node> m_FollowTransform;
    int m_AnimId = 0;

    /// Starts the follow move, but only while this effect is still handed out: a show-off that outlived its
    /// effect would start a move that nothing stops.
    void StartCameraAnimation();
    /// The same guard for a caller that kept the hand-out it was given.
    void StartCameraAnimation(std::uint32_t handOut);
    void PrefabIsAboutToBeReturned(const AssetOwner& owner) override;
    /// Also a return through the handle, by the owner, ends the move.
    void PrefabWasReturnedToBuffer() override { StopCameraAnimation(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ObjCameraFollower"; }

private:
    void StopCameraAnimation();
};

/// A beam: its child m_ScaleTrm is stretched towards a point, 1 at m_DefaultDistance.
class ObjLookDistance : public ObjDestruction
{
public:
    Engine::Handle<Engine::Node> m_ScaleTrm;
    float m_DefaultDistance = 20.0f;

    void SetLookAt(const glm::vec3& pos);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ObjLookDistance"; }
};
