/*
 * Hands out pooled handles, reusing a free one before building another, and moves them between the
 * active and free lists.
 */
#include "foundation/assets/InstantiatedPrefabs.h"

#include <algorithm>

std::shared_ptr<PrefabInfo> InstantiatedPrefabs::GetInstatiatedPrefab(const PrefabInfoConstructor& constructor,
                                                                      const AssetOwner& owner, Engine::Node* parent)
{
    std::shared_ptr<PrefabInfo> info;
    if (!m_DisabledPrefabs.empty())
    {
        info = std::move(m_DisabledPrefabs.back());
        m_DisabledPrefabs.pop_back();
    }
    else
    {
        info = constructor ? constructor(m_Prefab) : GetPrefabInfoGameObject(m_Prefab);
        if (!info)
            return nullptr;
        info->m_MainPrefab = this;
    }
    // The hand-out begins before the preparation, because PreparePrefab in the initializer variant
    // reads the hand-out count.
    info->BeginHandOut();
    info->PreparePrefab(owner, parent);
    m_ActivatedPrefabs.push_back(info);
    return info;
}

void InstantiatedPrefabs::ReturnPrefab(const std::shared_ptr<PrefabInfo>& info)
{
    // A handle that is not active is ignored, so a second return cannot put it on the free list
    // twice.
    const auto it = std::find(m_ActivatedPrefabs.begin(), m_ActivatedPrefabs.end(), info);
    if (it == m_ActivatedPrefabs.end())
        return;
    m_ActivatedPrefabs.erase(it);
    m_DisabledPrefabs.push_back(info);
}

void InstantiatedPrefabs::PrefabWasDestroyed(const PrefabInfo* info)
{
    std::erase_if(m_ActivatedPrefabs, [info](const std::shared_ptr<PrefabInfo>& p) { return p.get() == info; });
}
