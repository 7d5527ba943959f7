/*
 * Takes the configured hit effect from the pool and puts it at the projectile's position and
 * rotation. It must run while the projectile still stands at its target, before it is returned.
 */
#include "presentation/effects/BallOnHitEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "foundation/assets/PrefabInfo.h"
#include "foundation/assets/PrefabManager.h"

ORV_REGISTER_COMPONENT(BallOnHitEffect);

void BallOnHitEffect::VisitFields(Engine::FieldVisitor& visitor)
{
    visitor.Value("m_Folder", m_Info.m_Folder);
    visitor.Value("m_Name", m_Info.m_Name);
}

void BallOnHitEffect::PlayOnHit(float /*scale*/)
{
    // An empty name means that this projectile has no hit effect, and the pool is not asked.
    if (m_Info.m_Name.empty())
        return;
    std::shared_ptr<PrefabInfo> info = PrefabManager::GetInstantiatedPrefabFromAssetInfo(
        m_Info, &GetPrefabInfoWithInitializer, nullptr, this, nullptr);
    auto* hit = dynamic_cast<PrefabInfoGameObject*>(info.get());
    if (!hit || !hit->m_GameObject)
        return;
    // Both stand in the pool's active buffer, so the world pose is the projectile's local one.
    hit->m_GameObject->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
}
