#pragma once

#include <memory>
#include <vector>

namespace Engine
{

class Component;
class Node;
class Object;
class Scene;

/// The hooks of components and the life of scene objects: waking, enabling, starting, updating and destroying.
/// Node, Component and World hand their events here; only the engine core includes this header.
class Lifecycle
{
public:
    using Scenes = std::vector<std::unique_ptr<Scene>>;

    /// A component was appended to its node.
    static void Attached(Component& component);
    static void SetEnabled(Component& component, bool enabled);
    /// The node's own flag or its parent's inherited one may have changed: brings the subtree's inherited flags
    /// and hooks in line.
    static void RefreshActivity(Node& node);

    /// Dead at once; hooks in the destruction phase, memory at its end.
    static void Destroy(Object& object);
    static void DestroyLater(Object& object, float delay);
    static void StopRoutines(Component& component);

    static void RunStarts();
    static void RunUpdates(const Scenes& scenes, bool late);
    static void RunDestruction();
    /// Destroys everything of these scenes with their hooks, frees it and forgets every pending start and delay.
    static void Reset(const Scenes& scenes);

private:
    static void Awake(Component& component);
    static void Sync(Component& component);
    static void Call(Component& component, void (Component::*hook)(), const char* name);
    static void SetHierarchyFlag(Node& node, bool active, std::vector<Component*>& changed);
    static void RunActivation(const std::vector<Component*>& components, bool activating);
    static void CollectComponents(Node& node, std::vector<Component*>& out);
    static void CollectUpdates(Node& node);
    static void DestroyNode(Node& node);
    static void DestroyComponent(Component& component);
    static void MarkSubtree(Node& node);
    static void RunDestroyHooks();
};

} // namespace Engine
