/*
 * Drives the hooks of components: waking and enabling when activity changes, queued starts,
 * ordered updates and destruction in two steps. Sync compares what the flags ask for with
 * m_EnabledCalled and runs OnEnable or OnDisable to close the gap, queueing a start when one is
 * owed. Destroying only marks, detaches and parks objects; RunDestruction later runs their hooks
 * and frees them, so raw pointers held by a walk stay valid until then. The start and destruction
 * queues are swapped before they are worked off, so that hooks may add to them.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/core/Uncaught.h"
#include "engine/core/World.h"

#include <algorithm>
#include <deque>

namespace Engine
{
namespace
{

/// Hooks may start another destruction or start round; this many rounds in one frame means a loop.
constexpr int MAX_ROUNDS = 64;

struct UpdateEntry
{
    int order;
    // Place in the tree walk; it breaks ties between equal orders, since std::sort alone does not
    // keep them in sequence.
    int sequence;
    Component* component;
};

struct Delayed
{
    // A handle, because the object may be destroyed by other means before its time comes.
    Handle<Object> object;
    double due;
};

/// Reusable lists for the walks of activation, which nest when a hook changes activity again. A deque keeps the
/// outer walks' lists in place while inner ones are added.
class ScratchStack
{
public:
    std::vector<Component*>& Acquire()
    {
        // Lists are kept after release and reused with their capacity; a new one is made only when
        // the nesting goes deeper than before.
        if (m_Depth == m_Lists.size())
            m_Lists.emplace_back();
        auto& list = m_Lists[m_Depth++];
        list.clear();
        return list;
    }
    void Release() { --m_Depth; }

private:
    std::deque<std::vector<Component*>> m_Lists;
    std::size_t m_Depth = 0;
};

// Holds one scratch list for a scope. Nested scopes end in reverse order, which is what the depth
// counter in ScratchStack relies on.
class Lease
{
public:
    explicit Lease(ScratchStack& stack) : m_Stack(stack), m_List(stack.Acquire()) {}
    ~Lease() { m_Stack.Release(); }
    std::vector<Component*>& List() { return m_List; }

private:
    ScratchStack& m_Stack;
    std::vector<Component*>& m_List;
};

struct LifecycleState
{
    ScratchStack scratch;
    std::vector<Handle<Component>> startQueue;
    // The batch RunStarts is walking, kept apart so that a Start hook can queue more without
    // disturbing the loop.
    std::vector<Handle<Component>> starting;
    std::vector<UpdateEntry> updates;
    int updateSequence = 0;

    std::vector<Delayed> delayed;
    std::vector<Node*> pendingNodes; ///< destroyed, their hooks not yet run
    std::vector<Component*> pendingComponents;
    std::vector<Node*> hookNodes;
    std::vector<Component*> hookComponents;
    std::vector<std::unique_ptr<Node>> deadNodes; ///< owned here until the end of the destruction phase
    std::vector<std::unique_ptr<Component>> deadComponents;
};

LifecycleState& State()
{
    // Never destroyed: nodes freed at exit would run destructors against statics already gone.
    static auto* state = new LifecycleState;
    return *state;
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, T* item)
{
    // Null when the item is not in this list; erasing keeps the order of the remaining siblings.
    auto it = std::find_if(owners.begin(), owners.end(), [item](const auto& p) { return p.get() == item; });
    if (it == owners.end())
        return nullptr;
    std::unique_ptr<T> taken = std::move(*it);
    owners.erase(it);
    return taken;
}

} // namespace

void Lifecycle::Call(Component& component, void (Component::*hook)(), const char* name)
{
    try
    {
        (component.*hook)();
    }
    catch (...)
    {
        // Names the hook and the type, as in "Start of Component" for a type that does not
        // override TypeName.
        ReportUncaught(fmt::format("{} of {}", name, component.TypeName()));
    }
}

void Lifecycle::Awake(Component& component)
{
    // Set before the hook, so that an activation nested inside Awake does not wake the component
    // again.
    component.m_Awoken = true;
    Call(component, &Component::Awake, "Awake");
}

void Lifecycle::Sync(Component& component)
{
    const Node& node = *component.m_Node;
    // A destroyed component never wants to be enabled, and the branch for disabling skips it too:
    // its OnDisable belongs to RunDestroyHooks.
    const bool want = component.IsAlive() && component.m_Awoken && component.m_Enabled && node.m_ActiveInHierarchy;
    if (want && !component.m_EnabledCalled)
    {
        // Set before the hook, so that a nested Sync sees the new state. An OnEnable that disables
        // its own component gets OnDisable at once; the start queued afterwards is then skipped by
        // RunStarts.
        component.m_EnabledCalled = true;
        Call(component, &Component::OnEnable, "OnEnable");
        if (!component.m_Started)
            State().startQueue.emplace_back(&component);
    }
    else if (!want && component.m_EnabledCalled && component.IsAlive())
    {
        component.m_EnabledCalled = false;
        Call(component, &Component::OnDisable, "OnDisable");
    }
    // Disabling the component alone leaves its routines running; only an inactive node ends them.
    if (!node.m_ActiveInHierarchy)
        StopRoutines(component);
}

void Lifecycle::Attached(Component& component)
{
    Node& node = *component.m_Node;
    if (!node.IsAlive())
    {
        component.MarkDestroyed(); // goes with its node
        return;
    }
    if (!node.m_ActiveInHierarchy)
        return; // wakes on first activation: loaders build under an inactive root
    Awake(component);
    Sync(component);
}

void Lifecycle::SetEnabled(Component& component, bool enabled)
{
    if (component.m_Enabled == enabled)
        return;
    component.m_Enabled = enabled;
    // Before the first wake only the flag is stored; the Sync that follows Awake reads it.
    if (component.m_Awoken)
        Sync(component);
}

// Writes the flags of the whole subtree and gathers its components before any hook runs, so that
// hooks see a consistent tree. Children switched off themselves are left out, as they are inactive
// before and after.
void Lifecycle::SetHierarchyFlag(Node& node, bool active, std::vector<Component*>& changed)
{
    node.m_ActiveInHierarchy = active;
    for (auto& c : node.m_Components)
        changed.push_back(c.get());
    for (auto& child : node.m_Children)
        if (child->m_ActiveSelf)
            SetHierarchyFlag(*child, active, changed);
}

void Lifecycle::RefreshActivity(Node& node)
{
    const bool parentActive = node.m_Parent ? node.m_Parent->m_ActiveInHierarchy : true;
    // A node switched on under an inactive parent stays inactive; a root counts as having an
    // active parent.
    const bool active = node.m_ActiveSelf && parentActive && node.IsAlive();
    if (active == node.m_ActiveInHierarchy)
        return;
    Lease lease(State().scratch);
    SetHierarchyFlag(node, active, lease.List());
    RunActivation(lease.List(), active);
}

void Lifecycle::RunActivation(const std::vector<Component*>& components, bool activating)
{
    if (activating)
    {
        // Every wake of the subtree before any enable: a template wakes whole.
        for (Component* c : components)
            if (!c->m_Awoken && c->IsAlive() && c->m_Node->m_ActiveInHierarchy)
                Awake(*c);
    }
    // Sync reads the current flags instead of trusting the list, so a component that an earlier
    // hook switched off is not enabled here.
    for (Component* c : components)
        Sync(*c);
}

void Lifecycle::StopRoutines(Component& component)
{
    if (component.m_Routines.empty())
        return;
    // Taken out first: a routine's locals may start new routines on this component as they are destroyed.
    auto routines = std::move(component.m_Routines);
    component.m_Routines.clear();
    for (auto& state : routines)
        RoutineRunner::Cancel(*state);
}

void Lifecycle::RunStarts()
{
    LifecycleState& state = State();
    // A start queued by a Start hook runs in the next round of the same frame. What is left after
    // the last round stays queued for the next call.
    for (int round = 0; round < MAX_ROUNDS && !state.startQueue.empty(); ++round)
    {
        state.starting.swap(state.startQueue);
        for (const auto& h : state.starting)
        {
            Component* c = h.Get();
            // One disabled before its start is queued again when it is enabled.
            if (!c || c->m_Started || !c->m_EnabledCalled || !c->IsActiveAndEnabled())
                continue;
            // Set before the hook, so a Start that throws is not tried again. It also covers
            // duplicates: enabled, disabled and enabled again before starting means two entries
            // but one Start.
            c->m_Started = true;
            Call(*c, &Component::Start, "Start");
        }
        state.starting.clear();
    }
}

void Lifecycle::CollectUpdates(Node& node)
{
    if (!node.m_ActiveInHierarchy)
        return;
    LifecycleState& state = State();
    // Requiring m_Started keeps Update from running before Start. A node's own components come
    // before those of its children.
    for (auto& c : node.m_Components)
        if (c->m_Started && c->m_EnabledCalled)
            state.updates.push_back({c->UpdateOrder(), state.updateSequence++, c.get()});
    for (auto& child : node.m_Children)
        CollectUpdates(*child);
}

void Lifecycle::RunUpdates(const Scenes& scenes, bool late)
{
    LifecycleState& state = State();
    // The list is taken before the first update: what is added meanwhile starts next frame, and an entry that is
    // destroyed or deactivated before its turn is skipped.
    state.updates.clear();
    state.updateSequence = 0;
    for (const auto& scene : scenes)
        for (const auto& root : scene->m_Roots)
            CollectUpdates(*root);
    // Orders 0, -10, 0 with sequences 0, 1, 2 run as sequences 1, 0, 2.
    std::sort(state.updates.begin(), state.updates.end(),
              [](const UpdateEntry& a, const UpdateEntry& b)
              { return a.order != b.order ? a.order < b.order : a.sequence < b.sequence; });
    auto hook = late ? &Component::LateUpdate : &Component::Update;
    const char* name = late ? "LateUpdate" : "Update";
    // By index: a hook that enters a nested frame walk (none does today) would not invalidate an iterator.
    for (std::size_t i = 0; i < state.updates.size(); ++i)
    {
        Component* c = state.updates[i].component;
        if (c->m_EnabledCalled && c->IsActiveAndEnabled())
            Call(*c, hook, name);
    }
    state.updates.clear();
}

// Leaves m_EnabledCalled and m_Awoken as they are: RunDestroyHooks reads them later to decide
// which hooks are owed.
void Lifecycle::MarkSubtree(Node& node)
{
    node.MarkDestroyed();
    node.m_Destroying = true;
    for (auto& c : node.m_Components)
    {
        if (!c->IsAlive())
            continue;
        c->MarkDestroyed();
        StopRoutines(*c);
    }
    for (auto& child : node.m_Children)
        MarkSubtree(*child);
}

void Lifecycle::DestroyNode(Node& node)
{
    MarkSubtree(node);
    HierarchyVersion::Changed();
    LifecycleState& state = State();
    // Leaving the owner's list at once hides the node from later tree walks, while deadNodes keeps
    // it allocated for its hooks.
    std::unique_ptr<Node> owned;
    if (node.m_Parent)
        owned = TakeOut(node.m_Parent->m_Children, &node);
    else if (node.m_Scene)
        owned = TakeOut(node.m_Scene->m_Roots, &node);
    if (owned)
        state.deadNodes.push_back(std::move(owned));
    state.pendingNodes.push_back(&node);
}

void Lifecycle::DestroyComponent(Component& component)
{
    component.MarkDestroyed();
    HierarchyVersion::Changed();
    StopRoutines(component);
    LifecycleState& state = State();
    if (auto owned = TakeOut(component.m_Node->m_Components, &component))
        state.deadComponents.push_back(std::move(owned));
    state.pendingComponents.push_back(&component);
}

void Lifecycle::Destroy(Object& object)
{
    // A second call does nothing, so an object enters the pending lists at most once.
    if (!object.IsAlive())
        return;
    if (auto* node = dynamic_cast<Node*>(&object))
        DestroyNode(*node);
    else if (auto* component = dynamic_cast<Component*>(&object))
        DestroyComponent(*component);
}

void Lifecycle::DestroyLater(Object& object, float delay)
{
    // Written as a negation so that NaN also destroys at once.
    if (!(delay > 0.0f))
    {
        Destroy(object);
        return;
    }
    // With Now at 2.0 and a delay of 0.5, the object goes in the first destruction phase whose
    // time is at least 2.5.
    State().delayed.push_back({Handle<Object>(&object), Time::Now() + delay});
}

// Takes inactive nodes as well, unlike CollectUpdates, since their components may have woken
// earlier and be owed OnDestroy.
void Lifecycle::CollectComponents(Node& node, std::vector<Component*>& out)
{
    for (auto& c : node.m_Components)
        out.push_back(c.get());
    for (auto& child : node.m_Children)
        CollectComponents(*child, out);
}

void Lifecycle::RunDestroyHooks()
{
    LifecycleState& state = State();
    // Swapped out first: whatever the hooks below destroy lands in the emptied pending lists and
    // gets its turn in the next round.
    state.hookNodes.swap(state.pendingNodes);
    state.hookComponents.swap(state.pendingComponents);
    Lease lease(state.scratch);
    auto& components = lease.List();
    // No component appears twice, because one destroyed alone has already left its node's list,
    // and a child destroyed earlier has left its parent's.
    components.insert(components.end(), state.hookComponents.begin(), state.hookComponents.end());
    for (Node* node : state.hookNodes)
        CollectComponents(*node, components);
    state.hookNodes.clear();
    state.hookComponents.clear();
    // Every OnDisable of the round runs before the first OnDestroy.
    for (Component* c : components)
    {
        if (!c->m_EnabledCalled)
            continue;
        c->m_EnabledCalled = false;
        Call(*c, &Component::OnDisable, "OnDisable");
    }
    // A component that never woke, such as one built under an inactive root, gets no OnDestroy.
    for (Component* c : components)
        if (c->m_Awoken)
            Call(*c, &Component::OnDestroy, "OnDestroy");
}

void Lifecycle::RunDestruction()
{
    LifecycleState& state = State();
    if (!state.delayed.empty())
    {
        const double now = Time::Now();
        for (std::size_t i = 0; i < state.delayed.size();)
        {
            Delayed& d = state.delayed[i];
            if (!d.object)
                state.delayed.erase(state.delayed.begin() + static_cast<std::ptrdiff_t>(i));
            else if (now >= d.due)
            {
                // The pointer is read and the entry erased before Destroy, because d refers into
                // the vector. The index stays, as the next entry has moved into this place.
                Object* object = d.object.Get();
                state.delayed.erase(state.delayed.begin() + static_cast<std::ptrdiff_t>(i));
                Destroy(*object);
            }
            else
                ++i;
        }
    }
    // Nothing is freed between rounds, so hooks can still reach objects destroyed in the same
    // phase.
    int round = 0;
    for (; round < MAX_ROUNDS && !(state.pendingNodes.empty() && state.pendingComponents.empty()); ++round)
        RunDestroyHooks();
    if (round == MAX_ROUNDS && !(state.pendingNodes.empty() && state.pendingComponents.empty()))
    {
        Log::Error("Destruction hooks keep destroying more; {} objects freed without their hooks",
                   state.pendingNodes.size() + state.pendingComponents.size());
        // The owners are freed just below, so these raw pointers must not survive into the next
        // frame.
        state.pendingNodes.clear();
        state.pendingComponents.clear();
    }
    // Components first: one destroyed alone may belong to a node that goes now as well.
    state.deadComponents.clear();
    state.deadNodes.clear();
}

void Lifecycle::Reset(const Scenes& scenes)
{
    LifecycleState& state = State();
    // Pending delays are dropped, since everything in the scenes is destroyed now.
    state.delayed.clear();
    for (const auto& scene : scenes)
    {
        auto& roots = scene->m_Roots;
        while (!roots.empty())
        {
            Node* last = roots.back().get();
            Destroy(*last);
            // Destroy returns early for a root already dead and leaves it in the list; without
            // this step the loop would never end.
            if (!roots.empty() && roots.back().get() == last)
            {
                state.deadNodes.push_back(std::move(roots.back())); // a dead root that was never taken out
                roots.pop_back();
            }
        }
    }
    // Runs the hooks and frees the nodes right away instead of waiting for the next frame.
    RunDestruction();
    state.startQueue.clear();
    state.starting.clear();
}

} // namespace Engine
