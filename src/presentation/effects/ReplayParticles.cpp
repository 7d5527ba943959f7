#include "presentation/effects/ReplayParticles.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"

ORV_REGISTER_COMPONENT(ReplayParticles);

void ReplayParticles::OnEnable()
{
    // The first enable follows the wake, which already started them.
    if (m_FirstEnable)
    {
        m_FirstEnable = false;
        return;
    }
    for (Engine::ParticleSystem* particles : GetNode().GetComponentsInChildren<Engine::ParticleSystem>())
    {
        particles->Clear();
        particles->Play();
    }
}
