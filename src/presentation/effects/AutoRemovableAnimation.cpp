/*
 * Hides the effect's first child until a delay after each enable has passed, and on request plays
 * the closing animation before the pooled object goes back. Awake collects the animators and the
 * child once, and the other methods work on these handles.
 */
#include "presentation/effects/AutoRemovableAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "presentation/effects/AnimationsManager.h"

ORV_REGISTER_COMPONENT(AutoRemovableAnimation);

void AutoRemovableAnimation::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_DestroyTime", m_DestroyTime);
    visitor.Value("m_ShowDelay", m_ShowDelay);
}

void AutoRemovableAnimation::Awake()
{
    PrefabInfoInitializer::Awake();
    m_Animator.clear();
    for (Engine::Animator* animator : GetNode().GetComponentsInChildren<Engine::Animator>(true))
        m_Animator.emplace_back(animator);
    m_Child = GetNode().ChildCount() > 0 ? GetNode().Child(0) : nullptr;
    if (m_Child)
        m_Child->SetActive(false);
}

Engine::Routine AutoRemovableAnimation::ShowLater(Engine::Handle<Engine::Node> child, float delay)
{
    co_await Engine::WaitSeconds(delay);
    if (child)
        child->SetActive(true);
}

void AutoRemovableAnimation::OnEnable()
{
    if (m_Child)
        StartRoutine(ShowLater(m_Child, m_ShowDelay));
}

void AutoRemovableAnimation::OnDisable()
{
    PrefabInfoInitializer::OnDisable();
    // Hidden again here so that the next enable starts with the child off and the delay shows.
    if (m_Child)
        m_Child->SetActive(false);
}

void AutoRemovableAnimation::RemoveWithAnimation()
{
    // Animators on inactive nodes are passed over.
    for (const auto& animator : m_Animator)
        if (animator && animator->GetNode().ActiveInHierarchy())
            animator->SetTrigger(AnimationsManager::Animation_Disappear);
    // The return waits m_DestroyTime seconds, which must cover the length of the closing
    // animation.
    ReturnPrefab(m_DestroyTime);
}
