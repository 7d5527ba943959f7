#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Component;
class Scene;

/// A named object of the scene tree: layer, sibling order, own and inherited active flags, a transform and its
/// components. Nodes belong to their parent (roots to their scene); everyone else holds a Handle<Node>.
class Node final : public Object
{
public:
    /// Creates a node under parent, or as a root of the active scene. Its components wake as they are added.
    static Node* Create(std::string name, Node* parent = nullptr);
    /// Destroys a node (with its subtree) or a component, now or after delay scaled seconds. From then on it tests
    /// dead and is out of the tree; OnDisable and OnDestroy run in the frame's destruction phase, and its memory
    /// goes at the end of that phase.
    static void Destroy(Object* object, float delay = 0.0f);
    /// Deep copy of a live subtree with current field values; inner references are remapped and no run-time
    /// listeners are copied. The copy is placed under parent (or as a root) and wakes.
    static Node* Instantiate(const Node& original, Node* parent = nullptr, bool keepWorld = false);

    ~Node() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// Runs enable/disable hooks (and first wakes) synchronously on the subtree whose inherited flag changes.
    void SetActive(bool active);

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }

    Node* Parent() const { return m_Parent; }
    Node* Root();
    Scene* GetScene() const { return m_Scene; }
    /// Moves the node; keepWorld keeps its world position, rotation and scale. Enable/disable hooks run when the
    /// inherited active flag changes.
    void SetParent(Node* parent, bool keepWorld = true);
    bool IsChildOf(const Node* ancestor) const;

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node* Child(int index) const { return m_Children[index].get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A child by name, or a path "a/b/c" below this node; inactive nodes are found too.
    Node* Find(std::string_view path) const;
    /// The first node of that name in this subtree (depth first), this node included.
    Node* FindInDescendants(std::string_view name);

    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
    /// The first live component of type T (or derived from it) on this node.
    template <class T>
    T* GetComponent() const
    {
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive())
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive())
                found.push_back(t);
        return found;
    }
    /// Depth first, this node first. Inactive nodes only with includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !m_ActiveInHierarchy)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (auto& child : m_Children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const Node* n = this; n; n = n->m_Parent)
            if (T* t = n->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Scene;
    friend class Component;
    friend class Lifecycle;
    Node(std::string name, Scene* scene);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const
    {
        if (!includeInactive && !m_ActiveInHierarchy)
            return;
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive())
                found.push_back(t);
        for (auto& child : m_Children)
            child->CollectInChildren(found, includeInactive);
    }
    void AttachComponent(std::unique_ptr<Component> component);

    std::string m_Name;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroying = false;
    Transform m_Transform{*this};
    Node* m_Parent = nullptr;
    Scene* m_Scene = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
};

} // namespace Engine

namespace Engine
{

template <class T>
T* Component::GetComponent() const
{
    return m_Node->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_Node->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const
{
    return m_Node->GetComponentInParent<T>();
}

} // namespace Engine
