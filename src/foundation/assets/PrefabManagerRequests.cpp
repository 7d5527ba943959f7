/*
 * Turns an asset address into an instance, or queues the request when the asset's folder is not
 * loaded. A request looks for the folder's group, then for a pool under the asset's name, and
 * creates a missing pool from a preloaded prototype or from the bundle. The second entry point
 * wraps the first and applies the scale, offset and lifetime stored in the address before the
 * caller sees the instance. The groups, preloaded objects and waiting requests all belong to the
 * single manager instance, so without it each request fails.
 */
#include "engine/core/Log.h"
#include "foundation/assets/PrefabManager.h"

namespace
{

// A null constructor means a plain game object handle. Only the unpooled path uses this; pools
// receive the constructor as it was passed.
std::shared_ptr<PrefabInfo> MakeHandle(const PrefabInfoConstructor& constructor,
                                       const std::shared_ptr<AssetPrototype>& prototype)
{
    return constructor ? constructor(prototype) : GetPrefabInfoGameObject(prototype);
}

} // namespace

// Null can mean that the request failed or that it is waiting in the queue; only a caller that
// passed a callback can be in the second case. The callback runs on success alone, so failure
// reaches the caller only as null and a log entry.
std::shared_ptr<PrefabInfo> PrefabManager::GetInstantiatedPrefab(const AssetPathInfo& assetInfo,
                                                                 const PrefabInfoConstructor& constructor,
                                                                 const PrefabWasLoaded& callback,
                                                                 const AssetOwner& owner, Engine::Node* parent,
                                                                 LoadObjType objType, bool useBuffer)
{
    PrefabManager* self = m_Instance.Get();
    if (!self)
    {
        Engine::Log::Error("No asset manager for {}", assetInfo.MyToString());
        return nullptr;
    }
    const std::string& folder = assetInfo.m_Folder;
    const std::string& name = assetInfo.m_Name;
    // A folder counts as loaded once it has an entry here, even if the entry holds no bundle; such
    // a group can still serve preloaded objects.
    const auto group = self->m_AllPrefabs.find(folder);
    if (group == self->m_AllPrefabs.end())
    {
        // Without a callback there would be no way to deliver a late result, so the request is
        // dropped instead of queued.
        if (!callback)
        {
            Engine::Log::Warning("Forgot to preload : {} > {} > NO CALLBACK", folder, name);
            return nullptr;
        }
        // The request records the arguments needed to serve it later. useBuffer is not among them.
        auto request = std::make_shared<DelayedLoading>();
        request->m_AssetInfo = assetInfo;
        request->m_Constructor = constructor;
        request->m_Callback = callback;
        request->m_Owner = owner;
        request->m_Parent = parent;
        request->m_ObjType = objType;
        self->m_DelayedLoading.push_back(std::move(request));
        return nullptr;
    }
    PrefabsInBundle& bundle = *group->second;
    auto pool = bundle.m_Prefabs.find(name);
    if (pool == bundle.m_Prefabs.end())
    {
        // Preloaded objects take precedence over the bundle, which is read only when the name is
        // not among them.
        std::shared_ptr<AssetPrototype> prototype;
        if (const auto preloaded = self->m_PreloadedObjects.find(folder); preloaded != self->m_PreloadedObjects.end())
            if (const auto it = preloaded->second.find(name); it != preloaded->second.end())
                prototype = it->second;
        if (!prototype)
        {
            if (bundle.m_Bundle && s_Reader)
                prototype = s_Reader->ReadFromBundle(*bundle.m_Bundle, name, objType);
            else if (!bundle.m_Bundle)
                Engine::Log::Error("No bundle {}", folder);
        }
        if (prototype)
        {
            // The flag matters only while the name has no pool. An existing pool serves the
            // request whatever the flag says, and an unpooled request creates none, so the next
            // one looks up the prototype again.
            if (!useBuffer)
            {
                // An unpooled copy: it belongs to no pool and goes with its parent.
                std::shared_ptr<PrefabInfo> info = MakeHandle(constructor, prototype);
                if (!info)
                {
                    Engine::Log::Error("Asset wasn't found in {} name = {}", folder, name);
                    return nullptr;
                }
                info->BeginHandOut();
                info->PreparePrefab(owner, parent);
                if (callback)
                    callback(assetInfo, info);
                return info;
            }
            // From now on the pool holds the prototype, and later requests for this name skip the
            // lookup. A failed lookup stores nothing, so it is repeated on the next request.
            pool = bundle.m_Prefabs.emplace(name, std::make_unique<InstantiatedPrefabs>(prototype)).first;
        }
        else
        {
            Engine::Log::Error(">>no IP {}", name);
        }
    }
    if (pool == bundle.m_Prefabs.end())
    {
        Engine::Log::Error("Inst Prefabs not found in {} name = {}", folder, name);
        return nullptr;
    }
    std::shared_ptr<PrefabInfo> info = pool->second->GetInstatiatedPrefab(constructor, owner, parent);
    if (!info)
    {
        Engine::Log::Error("Asset wasn't found in {} name = {}", folder, name);
        return nullptr;
    }
    // Runs before the return, so a caller that uses both the callback and the result meets the
    // same handle twice.
    if (callback)
        callback(assetInfo, info);
    return info;
}

// Use this entry when the address carries its own scale, offset or lifetime; GetInstantiatedPrefab
// alone ignores them.
std::shared_ptr<PrefabInfo> PrefabManager::GetInstantiatedPrefabFromAssetInfo(const AssetPathInfo& assetInfo,
                                                                              const PrefabInfoConstructor& constructor,
                                                                              const PrefabWasLoaded& callback,
                                                                              const AssetOwner& owner,
                                                                              Engine::Node* parent, LoadObjType objType)
{
    // Without a callback nothing can be queued, so the settings can be applied to the result
    // directly. That result may be null, which ApplyAddressSettings accepts.
    if (!callback)
    {
        std::shared_ptr<PrefabInfo> info =
            GetInstantiatedPrefab(assetInfo, constructor, nullptr, owner, parent, objType, true);
        ApplyAddressSettings(assetInfo, info);
        return info;
    }
    // The settings travel with the callback, so that a request that waits for its group gets them too.
    PrefabWasLoaded placed =
        [assetInfo, callback](const AssetPathInfo& address, const std::shared_ptr<PrefabInfo>& info)
    {
        // The settings come first, so the caller's callback sees the instance at its final size
        // and place. The lambda holds its own copy of the address because it may run after this
        // function has returned.
        ApplyAddressSettings(assetInfo, info);
        callback(address, info);
    };
    return GetInstantiatedPrefab(assetInfo, constructor, placed, owner, parent, objType, true);
}

void PrefabManager::ApplyAddressSettings(const AssetPathInfo& assetInfo, const std::shared_ptr<PrefabInfo>& info)
{
    // A null handle, or one without a game object such as a material, ends here without a message.
    auto* object = dynamic_cast<PrefabInfoGameObject*>(info.get());
    if (!object || !object->m_GameObject)
        return;
    Engine::Transform& transform = object->m_GameObject->GetTransform();
    // The scale is written even when the address has none, because a pooled instance may still
    // carry the scale of its previous use. Zero or a negative value means 1.
    transform.SetLocalScale(assetInfo.m_Scale > 0.0f ? glm::vec3(assetInfo.m_Scale) : glm::vec3(1.0f));
    // An offset of 2.5 puts the instance at (0, 2.5, 0), replacing x and z as well. With an offset
    // of 0 the position is left as it was.
    if (assetInfo.m_VerticalOffset != 0.0f)
        transform.SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f) * assetInfo.m_VerticalOffset);
    // Only an initializer can take a lifetime. If there is none, or it declines, the instance
    // stays usable and only the limit is lost.
    if (assetInfo.m_LifeTime > 0.0f)
    {
        auto* withInitializer = dynamic_cast<PrefabInfoWithInitializer*>(object);
        PrefabInfoInitializer* initializer = withInitializer ? withInitializer->m_Initializer : nullptr;
        if (!initializer || !initializer->AcceptLifeTime(assetInfo.m_LifeTime))
            Engine::Log::Warning("The lifetime of {} is ignored: its instance does not give itself back",
                                 assetInfo.MyToString());
    }
}
