#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"

#include <string>

namespace Engine
{
class Animator;
}

/// Whenever its object is enabled: the pre-action at once and the action m_Delay seconds later, on the routine
/// host, so the action happens also after the object was disabled.
class ObjectActions : public Engine::Component
{
public:
    float m_Delay = 0.0f;

    virtual void PerformPreAction() {}
    virtual void PerformAction() {}

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ObjectActions"; }

protected:
    void OnEnable() override;

private:
    static Engine::Routine WaitAndPerformAction(Engine::Handle<ObjectActions> actions, float delay);
};

/// Fires "Disappear" on its animator.
class ObjectActions_AnimatorDissapear : public ObjectActions
{
public:
    void PerformAction() override { ActivateTrigger(); }
    virtual void ActivateTrigger();
    const char* TypeName() const override { return "ObjectActions_AnimatorDissapear"; }

protected:
    void Awake() override;
    Engine::Handle<Engine::Animator> m_Animator;
};

/// Fires the trigger named m_TriggerName.
class ObjectActions_AnimatorTrigger : public ObjectActions_AnimatorDissapear
{
public:
    std::string m_TriggerName;
    void ActivateTrigger() override;
    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ObjectActions_AnimatorTrigger"; }

protected:
    void Awake() override;

private:
    int hashTigger = 0;
};

/// Shows its object at each enable and hides it m_Delay seconds later.
class ObjectActions_TurnOff : public ObjectActions
{
public:
    void PerformPreAction() override;
    void PerformAction() override;
    const char* TypeName() const override { return "ObjectActions_TurnOff"; }

protected:
    void Awake() override { m_Object = &GetNode(); }

private:
    Engine::Handle<Engine::Node> m_Object;
};
