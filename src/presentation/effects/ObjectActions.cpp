/*
 * Performs one action at each enable and a second one after a delay. The sequence runs on
 * AnimationsManager instead of this component, so disabling the object does not cancel the delayed
 * part. Derived classes only override the two actions.
 */
#include "presentation/effects/ObjectActions.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "presentation/effects/AnimationsManager.h"

ORV_REGISTER_COMPONENT(ObjectActions);
ORV_REGISTER_COMPONENT(ObjectActions_AnimatorDissapear);
ORV_REGISTER_COMPONENT(ObjectActions_AnimatorTrigger);
ORV_REGISTER_COMPONENT(ObjectActions_TurnOff);

void ObjectActions::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_Delay", m_Delay);
}

void ObjectActions::OnEnable()
{
    AnimationsManager::Start(WaitAndPerformAction(this, m_Delay));
}

Engine::Routine ObjectActions::WaitAndPerformAction(Engine::Handle<ObjectActions> actions, float delay)
{
    if (!actions)
        co_return;
    actions->PerformPreAction();
    co_await Engine::WaitSeconds(delay);
    // The object can be destroyed during the wait, so the handle is tested again.
    if (actions)
        actions->PerformAction();
}

void ObjectActions_AnimatorDissapear::Awake()
{
    m_Animator = GetComponent<Engine::Animator>();
}

void ObjectActions_AnimatorDissapear::ActivateTrigger()
{
    if (m_Animator)
        m_Animator->SetTrigger(AnimationsManager::Animation_Disappear);
}

void ObjectActions_AnimatorTrigger::VisitFields(Engine::FieldVisitor& visitor)
{
    ObjectActions::VisitFields(visitor);
    visitor.Value("m_TriggerName", m_TriggerName);
}

void ObjectActions_AnimatorTrigger::Awake()
{
    ObjectActions_AnimatorDissapear::Awake();
    // The name is hashed once, so m_TriggerName has to be filled in before Awake; a later change
    // has no effect.
    hashTigger = Engine::Animator::StringToHash(m_TriggerName);
}

void ObjectActions_AnimatorTrigger::ActivateTrigger()
{
    if (m_Animator)
        m_Animator->SetTrigger(hashTigger);
}

void ObjectActions_TurnOff::PerformPreAction()
{
    if (m_Object)
        m_Object->SetActive(true);
}

void ObjectActions_TurnOff::PerformAction()
{
    // This switches off the component's own node, which the delayed action can do only because its
    // routine runs elsewhere.
    if (m_Object)
        m_Object->SetActive(false);
}
