/*
 * Sets the Appear trigger at each enable, so an object that is switched off and on again plays its
 * entrance anew; a missing animator is only logged.
 */
#include "presentation/effects/AnimatorResetter.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "presentation/effects/AnimationsManager.h"

ORV_REGISTER_COMPONENT(AnimatorResetter);

void AnimatorResetter::OnEnable()
{
    if (auto* animator = GetComponent<Engine::Animator>())
        animator->SetTrigger(AnimationsManager::Animation_Appear);
    else
        Engine::Log::Error("There is no Animator {}", GetNode().Name());
}
