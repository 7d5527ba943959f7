/*
 * Keeps the scenes and systems and drives each frame through the phases in enum order. In each
 * phase Step runs the systems with negative order, then the built-in work of Lifecycle or
 * RoutineRunner if the phase has any, then the remaining systems. Removal is deferred: systems are
 * only marked and unloaded scenes only set aside, and Step frees both at points where nothing
 * still uses them. Exceptions from systems and from pause, resume and quit listeners end in
 * ReportUncaught, so the frame goes on.
 */
#include "engine/core/World.h"

#include "engine/core/Input.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/core/Uncaught.h"

#include <algorithm>
#include <array>

namespace Engine
{
namespace
{

const char* const PHASE_NAMES[] = {"input",       "start",  "update", "routines",     "animate",
                                   "late update", "layout", "draw",   "end of frame", "destroy"};
// Catches a missing or extra name but not a wrong order; the names are indexed by the enum's
// value.
static_assert(std::size(PHASE_NAMES) == static_cast<std::size_t>(FramePhase::Count));

// Held by unique_ptr, so its address stays the same when an insertion moves the list's entries
// while its fn is running.
struct System
{
    int id;
    int order;
    std::function<void()> fn;
    bool removed = false;
};

} // namespace

struct World::Impl
{
    Lifecycle::Scenes scenes;
    Scene* active = nullptr;
    std::vector<std::unique_ptr<Scene>> unloaded; ///< freed after the destruction phase that frees their nodes
    /// Per phase, sorted by order. Entries stay in place until the end of the frame, so a system may remove
    /// itself or add others while it runs.
    std::array<std::vector<std::unique_ptr<System>>, static_cast<std::size_t>(FramePhase::Count)> systems;
    // The systems of the current pass, kept as a member to reuse its storage. One buffer is enough
    // because Step refuses to nest.
    std::vector<System*> running;
    int nextSystemId = 1;
    bool systemsChanged = false;
    bool stepping = false;

    // Works on a snapshot, since a system may call AddSystem and change the list being read. A
    // system added during a pass misses that pass: one of order 5 added by one of order 0 in the
    // same phase first runs next frame, but added by one of order -1 it still runs after the
    // built-in work.
    void RunSystems(FramePhase phase, bool beforeBuiltIn)
    {
        running.clear();
        for (auto& system : systems[static_cast<std::size_t>(phase)])
            if ((system->order < 0) == beforeBuiltIn)
                running.push_back(system.get());
        for (System* system : running)
        {
            // An earlier system in this same pass may have removed it.
            if (system->removed)
                continue;
            try
            {
                system->fn();
            }
            catch (...)
            {
                ReportUncaught(fmt::format("a system of the {} phase", PHASE_NAMES[static_cast<int>(phase)]));
            }
        }
    }
};

Scene::Scene(std::string name) : m_Name(std::move(name)) {}

// Defined here because the header only forward-declares Node, and destroying m_Roots needs the
// full type.
Scene::~Scene() = default;

std::vector<Node*> Scene::Roots() const
{
    std::vector<Node*> roots;
    roots.reserve(m_Roots.size());
    for (const auto& root : m_Roots)
        roots.push_back(root.get());
    return roots;
}

Node* Scene::FindRoot(std::string_view name) const
{
    for (const auto& root : m_Roots)
        if (root->Name() == name)
            return root.get();
    return nullptr;
}

World::World() : m_Impl(std::make_unique<Impl>()) {}

World& World::Get()
{
    // Never destroyed, like the scene it owns: the game resets the world before it exits.
    static auto* world = new World;
    return *world;
}

void World::Reset()
{
    World& world = Get();
    Impl& impl = *world.m_Impl;
    if (impl.stepping)
    {
        Log::Error("The world cannot be reset during a frame");
        return;
    }
    // Scenes go first, while the routines and systems are still in place.
    Lifecycle::Reset(impl.scenes);
    RoutineRunner::Reset();
    // Drops all systems and leaves the impl reference above dangling. Ids start at 1 again, so ids
    // from before a reset must not be used afterwards. The World object itself stays, so
    // references from Get remain valid.
    world.m_Impl = std::make_unique<Impl>();
    world.m_Phase = FramePhase::Input;
    world.m_Paused = false;
    world.m_QuitRequested = false;
    world.m_Quitting = false;
    world.m_UncaughtCount = 0;
    world.OnPause.Clear();
    world.OnResume.Clear();
    world.OnQuit.Clear();
    world.OnUncaught.Clear();
}

// The first scene becomes the active one. Names are not checked for duplicates; FindScene returns
// the earliest match.
Scene& World::CreateScene(std::string name)
{
    m_Impl->scenes.push_back(std::make_unique<Scene>(std::move(name)));
    Scene& scene = *m_Impl->scenes.back();
    if (!m_Impl->active)
        m_Impl->active = &scene;
    return scene;
}

Scene* World::FindScene(std::string_view name) const
{
    for (const auto& scene : m_Impl->scenes)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

Scene& World::ActiveScene()
{
    if (!m_Impl->active)
        return CreateScene("Main");
    return *m_Impl->active;
}

void World::SetActiveScene(Scene& scene)
{
    // Only the address is kept, so the scene must be one that this world owns.
    m_Impl->active = &scene;
}

void World::UnloadScene(Scene& scene)
{
    auto& scenes = m_Impl->scenes;
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes.end())
        return;
    // Its nodes go through the usual destruction; the scene itself stays until they are freed.
    std::vector<Node*> roots = scene.Roots();
    for (Node* root : roots)
        Node::Destroy(root);
    // From here FindScene and Scenes no longer show the scene, and a second unload of it finds
    // nothing and returns.
    m_Impl->unloaded.push_back(std::move(*it));
    scenes.erase(it);
    // Falls back to the oldest remaining scene; with none left, the next ActiveScene call creates
    // "Main".
    if (m_Impl->active == &scene)
        m_Impl->active = scenes.empty() ? nullptr : scenes.front().get();
}

std::vector<Scene*> World::Scenes() const
{
    std::vector<Scene*> list;
    for (const auto& scene : m_Impl->scenes)
        list.push_back(scene.get());
    return list;
}

void World::Step()
{
    Impl& impl = *m_Impl;
    if (impl.stepping)
    {
        Log::Error("World::Step called during a frame");
        return;
    }
    impl.stepping = true;
    Time::BeginFrame();
    for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p)
    {
        const auto phase = static_cast<FramePhase>(p);
        m_Phase = phase;
        impl.RunSystems(phase, true);
        switch (phase)
        {
        case FramePhase::Start:
            Lifecycle::RunStarts();
            break;
        case FramePhase::Update:
            Lifecycle::RunUpdates(impl.scenes, false);
            break;
        case FramePhase::Routines:
        case FramePhase::EndOfFrame:
            RoutineRunner::RunPhase(phase);
            break;
        case FramePhase::LateUpdate:
            Lifecycle::RunUpdates(impl.scenes, true);
            break;
        case FramePhase::Destroy:
            Lifecycle::RunDestruction();
            // Must follow RunDestruction, because these scenes still own the nodes it frees.
            impl.unloaded.clear();
            break;
        default:
            break;
        }
        impl.RunSystems(phase, false);
    }
    // No pass is running any more, so the marked systems can be freed. One removed between frames
    // is skipped during the next frame and freed here.
    if (impl.systemsChanged)
    {
        for (auto& list : impl.systems)
            std::erase_if(list, [](const auto& s) { return s->removed; });
        impl.systemsChanged = false;
    }
    // m_QuitRequested stays set, so m_Quitting is what limits OnQuit to one raise. It is set first
    // so that listeners see IsQuitting() as true; stepping is still set too, so a Reset from a
    // listener is refused.
    if (m_QuitRequested && !m_Quitting)
    {
        m_Quitting = true;
        Guarded("a quit listener", [this] { OnQuit.Raise(); });
    }
    // Downs, ups and deltas end with the frame, so that what the window feeds before the next one counts there.
    Input::BeginFrame();
    impl.stepping = false;
}

int World::AddSystem(FramePhase phase, std::function<void()> fn, int order)
{
    // Count would index past the array, and an empty function would throw on each call. Real ids
    // start at 1, so 0 can mean failure.
    if (phase == FramePhase::Count || !fn)
        return 0;
    auto& list = m_Impl->systems[static_cast<std::size_t>(phase)];
    auto system = std::make_unique<System>(System{m_Impl->nextSystemId++, order, std::move(fn)});
    const int id = system->id;
    // upper_bound places equal orders in the order they were added: a new 0 in a list of -1, 0, 0,
    // 5 goes just before the 5.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const auto& s) { return o < s->order; });
    list.insert(at, std::move(system));
    return id;
}

// Only marks the entry, since erasing it could destroy the function that is making this call. An
// unknown id does nothing.
void World::RemoveSystem(int id)
{
    for (auto& list : m_Impl->systems)
        for (auto& system : list)
            if (system->id == id)
            {
                system->removed = true;
                m_Impl->systemsChanged = true;
            }
}

void World::Pause()
{
    if (m_Paused)
        return;
    // Set before the raise, so listeners see the new state and a nested Pause returns at once.
    m_Paused = true;
    Guarded("a pause listener", [this] { OnPause.Raise(); });
}

void World::Resume()
{
    if (!m_Paused)
        return;
    m_Paused = false;
    Guarded("a resume listener", [this] { OnResume.Raise(); });
}

void World::Quit()
{
    m_QuitRequested = true;
}

void ReportUncaught(std::string_view where) noexcept
{
    std::string what;
    try
    {
        // Rethrows the exception in flight to learn its type. With none in flight this ends the
        // program, hence the need to call from a catch block.
        throw;
    }
    catch (const std::exception& e)
    {
        what = e.what();
    }
    catch (...)
    {
        what = "an unknown exception";
    }
    try
    {
        const std::string message = fmt::format("Uncaught exception in {}: {}", where, what);
        Log::Error("{}", message);
        World& world = World::Get();
        // Counted before the raise, so listeners see the new total and it stands even if one
        // throws.
        ++world.m_UncaughtCount;
        world.OnUncaught.Raise(message);
    }
    catch (...)
    {
        // Reporting must not throw out of a catch block; a listener that throws is dropped silently.
    }
}

} // namespace Engine
