/*
 * Loads bundle groups through a queue and tells waiting callers when it has drained. Update calls
 * ServeNext, which takes one request and starts LoadGroup for a group not yet present. A loaded
 * group is stored in m_AllPrefabs, then GroupWasLoaded preloads its assets or makes the instance
 * the request named. m_LoadingPrefab holds back the next request meanwhile, and
 * s_PrefabBufferInitialized turns true only once nothing is queued or loading.
 */
#include "foundation/assets/PrefabManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Bundle.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderSettings.h"
#include "foundation/assets/PrefabManagerUI.h"

namespace
{

constexpr int TRIES_PER_SERIES = 3;
constexpr float RETRY_WAIT = 1.0f;
constexpr std::string_view PERSISTENT_SCENE = "Persistent";

} // namespace

void PrefabManager::PreparePrefabBuffer(std::function<void()> callback)
{
    if (m_Instance)
    {
        if (callback)
            callback();
        return;
    }
    // Must precede AddComponent below: the new manager fires whatever this list holds on its first
    // idle update.
    s_BufferReadyCallback.clear();
    if (callback)
        s_BufferReadyCallback.push_back(std::move(callback));
    // The manager outlives scene loads: it lives in a scene of its own.
    Engine::World& world = Engine::World::Get();
    Engine::Scene* persistent = world.FindScene(PERSISTENT_SCENE);
    Engine::Scene* active = world.Scenes().empty() ? nullptr : &world.ActiveScene();
    if (!persistent)
        persistent = &world.CreateScene(std::string(PERSISTENT_SCENE));
    // The active scene is switched only while the node is created, then restored, so the caller's
    // later nodes do not land in the persistent scene.
    world.SetActiveScene(*persistent);
    Engine::Node* node = Engine::Node::Create("PrefabManager");
    if (active)
        world.SetActiveScene(*active);
    node->AddComponent<PrefabManagerUI>();
}

void PrefabManager::Awake()
{
    TransformBase::Awake();
    m_Instance = this;
    // Starting as not ready makes the first update with an empty queue fire the callbacks stored
    // by PreparePrefabBuffer.
    s_PrefabBufferInitialized = false;
    s_Quiting = false;
    Engine::Node* inactive = Engine::Node::Create("Buffer_NotActive", &GetNode());
    inactive->SetActive(false);
    m_PrefabBufferTransform = inactive;
    m_ActiveObjectsTransform = Engine::Node::Create("Buffer_Active", &GetNode());
    Engine::RenderSettings::Get().fog = true;
    Engine::World::Get().OnQuit.Add(this, [] { s_Quiting = true; });
}

void PrefabManager::OnDestroy()
{
    Engine::World::Get().OnQuit.RemoveAll(this);
    // Clears the pointer only if it still names this manager, as a later Awake may have replaced
    // it.
    if (m_Instance == this)
        m_Instance = nullptr;
    s_PrefabBufferInitialized = false;
    s_BufferReadyCallback.clear(); // they belonged to this manager's run
}

void PrefabManager::InitPrefabManager(std::function<void()> callback)
{
    PreloadGroup(AssetPathInfo(std::string(EffectsFolder), ""), true);
    for (std::string_view group : {VisualFolder, ClientFolder, StoryFolder, WorldCommon})
        PreloadGroup(AssetPathInfo(std::string(group), ""), false);
    // The groups are queued before the callback is registered: PreloadGroup drops the ready flag,
    // so the callback is stored instead of running at once.
    InitializePlanetAssets();
    if (callback)
        WaitForBufferToLoad(std::move(callback));
}

// A group that is already loaded is queued too, so readiness is lost until ServeNext has worked
// through the queue again.
void PrefabManager::PreloadGroup(const AssetPathInfo& assetInfo, bool preload)
{
    s_PrefabBufferInitialized = false;
    auto request = std::make_shared<DelayedLoading>();
    request->m_AssetInfo = assetInfo;
    request->m_PreloadAllAssets = preload;
    m_DelayedLoading.push_back(std::move(request));
}

void PrefabManager::WaitForBufferToLoad(std::function<void()> callback)
{
    if (!callback)
        return;
    if (s_PrefabBufferInitialized)
        callback();
    else
        s_BufferReadyCallback.push_back(std::move(callback));
}

bool PrefabManager::IsLoadingAnything()
{
    // Also true with no manager, and for a new one until its first idle update.
    return !s_PrefabBufferInitialized;
}

bool PrefabManager::IsQuitting()
{
    return s_Quiting;
}

Engine::Node* PrefabManager::InactiveBuffer()
{
    return m_Instance ? m_Instance->m_PrefabBufferTransform.Get() : nullptr;
}

Engine::Node* PrefabManager::ActiveBuffer()
{
    return m_Instance ? m_Instance->m_ActiveObjectsTransform.Get() : nullptr;
}

std::vector<std::shared_ptr<AssetPrototype>> PrefabManager::GetAllEffects()
{
    std::vector<std::shared_ptr<AssetPrototype>> effects;
    if (!m_Instance || !s_Reader)
        return effects;
    const auto group = m_Instance->m_AllPrefabs.find(EffectsFolder);
    if (group == m_Instance->m_AllPrefabs.end() || !group->second->m_Bundle)
        return effects;
    // Reads the assets from the bundle again at each call instead of using m_PreloadedObjects.
    for (auto& [name, prototype] : s_Reader->ReadAll(*group->second->m_Bundle))
        effects.push_back(std::move(prototype));
    return effects;
}

void PrefabManager::Update()
{
    ServeNext();
}

void PrefabManager::ServeNext()
{
    if (m_DelayedLoading.empty() && !m_LoadingPrefab)
    {
        if (!s_PrefabBufferInitialized)
        {
            // The flag is set and the list emptied before any callback runs. A callback may queue
            // another group, which drops the flag again; a wait registered after that goes into
            // the emptied list and fires at the next drain.
            s_PrefabBufferInitialized = true;
            auto callbacks = std::move(s_BufferReadyCallback);
            s_BufferReadyCallback.clear();
            for (auto& callback : callbacks)
                callback();
        }
        return;
    }
    if (m_LoadingPrefab)
        return;
    std::shared_ptr<DelayedLoading> request = std::move(m_DelayedLoading.front());
    m_DelayedLoading.pop_front();
    if (m_AllPrefabs.contains(request->GetBundleName()))
    {
        // The null bundle skips reading the assets again, but a named asset is still made. Of two
        // queued requests for "Effects", the first loads the file and the second ends here.
        request->GroupWasLoaded(nullptr);
        return;
    }
    // Set before the download starts, so that it cannot overwrite the clearing done when the load
    // finishes.
    m_LoadingPrefab = true;
    request->DownloadAssetBundle();
}

void PrefabManager::DelayedLoading::DownloadAssetBundle()
{
    if (m_Running || !m_Instance)
        return; // a retry pressed while a series still runs
    // Each series counts from zero, so a retry by the player gets three fresh tries.
    m_AttemptsToDownload = 0;
    m_Running = true;
    m_Instance->StartRoutine(LoadGroup(shared_from_this()));
}

// Holds the request by shared pointer because ServeNext has already taken it off the queue.
Engine::Routine PrefabManager::LoadGroup(std::shared_ptr<DelayedLoading> request)
{
    const std::string folder = request->m_AssetInfo.m_Folder;
    const std::string path = (Engine::Resources::BundleRoot() / Engine::Bundle::FileNameFor(folder)).string();
    for (;;)
    {
        ++request->m_AttemptsToDownload;
        auto load = Engine::Bundle::LoadAsync(Engine::Resources::BundleRoot(), folder);
        co_await Engine::Await(load);
        // Looked up again after each load, since the manager may have been destroyed during the
        // wait.
        PrefabManager* self = m_Instance.Get();
        if (!self)
            co_return;
        if (std::shared_ptr<Engine::Bundle> bundle = load->Result())
        {
            request->m_Running = false;
            // Stored before GroupWasLoaded, whose call to GetInstantiatedPrefab needs the group to
            // count as loaded; otherwise the request would be queued again.
            self->m_AllPrefabs[folder] = std::make_unique<PrefabsInBundle>(folder, bundle);
            // Cleared first, so that a failing request cannot block the queue for good.
            self->m_LoadingPrefab = false;
            request->GroupWasLoaded(bundle);
            co_return;
        }
        Engine::Log::Error("Couldn't load Bundle: {}", path);
        // Failures 1 and 2 are each followed by a wait; failure 3 ends the series without one.
        if (request->m_AttemptsToDownload >= TRIES_PER_SERIES)
        {
            // The queue stays blocked until the player's retry brings the group in.
            request->m_Running = false;
            // The lambda's copy of the pointer keeps the request alive after this routine ends,
            // until the host drops the callback.
            if (s_Host)
                s_Host->ShowAssetProblemMessage(folder, [request] { request->DownloadAssetBundle(); });
            else
                Engine::Log::Error("Nobody can offer a retry for the bundle group {}", folder);
            co_return;
        }
        co_await Engine::WaitSeconds(RETRY_WAIT);
    }
}

void PrefabManager::DelayedLoading::GroupWasLoaded(const std::shared_ptr<Engine::Bundle>& bundle)
{
    PrefabManager* self = m_Instance.Get();
    if (!self)
        return;
    if (m_PreloadAllAssets)
    {
        auto& preloaded = self->m_PreloadedObjects[m_AssetInfo.m_Folder];
        if (bundle && s_Reader)
            for (auto& [name, prototype] : s_Reader->ReadAll(*bundle))
            {
                if (preloaded.contains(name))
                {
                    Engine::Log::Error("The bundle group {} holds the asset {} twice; the first one is used",
                                       m_AssetInfo.m_Folder, name);
                    continue;
                }
                preloaded.emplace(name, std::move(prototype));
            }
    }
    // An empty name, as the base groups use, means that only the group was wanted. Otherwise the
    // instance is pooled and reaches the requester through m_Callback, as the original call has
    // long returned.
    if (!m_AssetInfo.m_Name.empty())
        GetInstantiatedPrefab(m_AssetInfo, m_Constructor, m_Callback, m_Owner, m_Parent.Get(), m_ObjType, true);
}
