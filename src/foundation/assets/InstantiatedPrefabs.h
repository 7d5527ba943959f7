#pragma once

#include "foundation/assets/PrefabInfo.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Bundle;
}

/// The pool of one asset: its prototype, the handles handed out and the free ones, the most recently returned
/// last. Pools live for the whole run and never destroy free instances.
class InstantiatedPrefabs
{
public:
    explicit InstantiatedPrefabs(std::shared_ptr<AssetPrototype> prefab) : m_Prefab(std::move(prefab)) {}

    /// The last returned handle, or a new one from constructor (a plain scene-object handle when none). A reused
    /// handle ignores constructor, so every request for one asset must name the same factory. Null when the
    /// factory yields none.
    std::shared_ptr<PrefabInfo> GetInstatiatedPrefab(const PrefabInfoConstructor& constructor, const AssetOwner& owner,
                                                     Engine::Node* parent);
    /// Moves info to the end of the free list when it is handed out.
    void ReturnPrefab(const std::shared_ptr<PrefabInfo>& info);
    void PrefabWasDestroyed(const PrefabInfo* info);

    std::shared_ptr<AssetPrototype> m_Prefab;
    std::vector<std::shared_ptr<PrefabInfo>> m_ActivatedPrefabs;
    std::vector<std::shared_ptr<PrefabInfo>> m_DisabledPrefabs;
};

/// One loaded bundle group: its bundle (none for the built-in widget group) and a pool per asset name.
class PrefabsInBundle
{
public:
    PrefabsInBundle(std::string groupName, std::shared_ptr<Engine::Bundle> bundle)
        : m_GroupName(std::move(groupName)), m_Bundle(std::move(bundle))
    {
    }
    const std::string& GetAssetBundleName() const { return m_GroupName; }

    std::string m_GroupName;
    std::shared_ptr<Engine::Bundle> m_Bundle;
    std::map<std::string, std::unique_ptr<InstantiatedPrefabs>, std::less<>> m_Prefabs;
};
