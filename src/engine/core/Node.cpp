/*
 * Builds and rearranges the scene tree, whose nodes are owned by their parent's child list or by
 * their scene's root list. Moving a node hands its unique_ptr from one list to another, so raw
 * pointers to it stay valid. Changes to structure or active flags are reported to
 * HierarchyVersion, and hooks are left to Lifecycle. That call comes last, after the lists, parent
 * and scene pointers and transform agree.
 */
#include "engine/core/Node.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine
{
namespace
{

// A zero divisor gives 0, so a parent scaled flat on one axis puts no infinity or NaN into a
// child's local scale.
float SafeDivide(float a, float b)
{
    return b == 0.0f ? 0.0f : a / b;
}

} // namespace

Node::Node(std::string name, Scene* scene) : m_Name(std::move(name)), m_Scene(scene) {}

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent)
{
    Scene* scene = parent ? parent->m_Scene : &World::Get().ActiveScene();
    std::unique_ptr<Node> owned(new Node(std::move(name), scene));
    Node* node = owned.get();
    HierarchyVersion::Changed();
    if (parent)
    {
        node->m_Parent = parent;
        // The new node's own flag starts out true, so its inherited flag equals the parent's.
        node->m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
        parent->m_Children.push_back(std::move(owned));
        // A child of a node destroyed this frame goes with it.
        if (!parent->IsAlive())
            node->MarkDestroyed();
    }
    else
        scene->m_Roots.push_back(std::move(owned));
    return node;
}

void Node::Destroy(Object* object, float delay)
{
    if (object)
        Lifecycle::DestroyLater(*object, delay);
}

void Node::SetLayerRecursively(int layer)
{
    m_Layer = layer;
    for (auto& child : m_Children)
        child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active)
{
    if (m_ActiveSelf == active)
        return;
    m_ActiveSelf = active;
    HierarchyVersion::Changed();
    // A destroyed node still records the flag, but no hooks run for it.
    if (IsAlive())
        Lifecycle::RefreshActivity(*this);
}

Node* Node::Root()
{
    Node* node = this;
    while (node->m_Parent)
        node = node->m_Parent;
    return node;
}

// A node counts as its own child here, which lets SetParent refuse a move under itself with the
// same test as one under a descendant. A null ancestor gives false.
bool Node::IsChildOf(const Node* ancestor) const
{
    for (const Node* n = this; n; n = n->m_Parent)
        if (n == ancestor)
            return true;
    return false;
}

void Node::SetParent(Node* parent, bool keepWorld)
{
    if (!IsAlive() || parent == m_Parent)
        return;
    // Moving under a descendant would close a cycle: the subtree would own itself, and walks up
    // the parents would not end.
    if (parent && (!parent->IsAlive() || parent->IsChildOf(this)))
    {
        Log::Error("{} cannot move under {}: {}", m_Name, parent->m_Name,
                   parent->IsAlive() ? "that is inside it" : "that was destroyed");
        return;
    }
    // The world pose has to be read before m_Parent changes, because afterwards it would be
    // computed from the new parent.
    const glm::vec3 position = m_Transform.Position();
    const glm::quat rotation = m_Transform.Rotation();
    const glm::vec3 scale = m_Transform.LossyScale();

    // Picked while m_Parent still names the old parent. The search result is used unchecked, which
    // relies on a live node being in its owner's list.
    auto& from = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Taking ownership before the erase keeps the node alive; erase then removes just an empty
    // slot.
    std::unique_ptr<Node> owned = std::move(*it);
    from.erase(it);
    HierarchyVersion::Changed();
    m_Parent = parent;
    if (parent)
    {
        parent->m_Children.push_back(std::move(owned));
        // The whole subtree takes on the new parent's scene. With a null parent the node becomes a
        // root of the scene it is already in.
        if (parent->m_Scene != m_Scene)
        {
            struct Rescene
            {
                static void Apply(Node& node, Scene* scene)
                {
                    node.m_Scene = scene;
                    for (auto& child : node.m_Children)
                        Apply(*child, scene);
                }
            };
            Rescene::Apply(*this, parent->m_Scene);
        }
    }
    else
        m_Scene->m_Roots.push_back(std::move(owned));

    m_Transform.MarkDirty();
    if (keepWorld)
    {
        m_Transform.SetPositionAndRotation(position, rotation);
        // Local scale is the old world scale divided per axis by the parent's: 6 under a parent of
        // 3 becomes 2.
        const glm::vec3 parentScale = parent ? parent->m_Transform.LossyScale() : glm::vec3(1.0f);
        m_Transform.SetLocalScale({SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                                   SafeDivide(scale.z, parentScale.z)});
    }
    Lifecycle::RefreshActivity(*this);
}

int Node::SiblingIndex() const
{
    const auto& siblings = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index)
{
    auto& siblings = m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
    const int from = SiblingIndex();
    // SiblingIndex also returns 0 for a node it cannot find, so the slot is checked before
    // anything is moved.
    if (siblings.empty() || siblings[from].get() != this)
        return;
    const int to = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from != to)
        HierarchyVersion::Changed();
    // Rotating shifts the nodes in between by one and keeps their order. In A B C D, moving A to 2
    // gives B C A D, and moving D to 1 gives A D B C.
    if (from < to)
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    else if (to < from)
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>((m_Parent ? m_Parent->m_Children : m_Scene->m_Roots).size()) - 1);
}

Node* Node::Find(std::string_view path) const
{
    const Node* node = this;
    while (node && !path.empty())
    {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty())
            continue; // "a//b" and a trailing slash
        const Node* found = nullptr;
        // The first child with the name is taken for good: if a later sibling of the same name
        // holds the rest of the path, it is not tried.
        for (const auto& child : node->m_Children)
            if (child->m_Name == name)
            {
                found = child.get();
                break;
            }
        node = found;
    }
    // Still being at this node means the path held no names, as with "" or "/", and counts as not
    // found.
    return node == this ? nullptr : const_cast<Node*>(node);
}

Node* Node::FindInDescendants(std::string_view name)
{
    if (m_Name == name)
        return this;
    for (auto& child : m_Children)
        if (Node* found = child->FindInDescendants(name))
            return found;
    return nullptr;
}

void Node::AttachComponent(std::unique_ptr<Component> component)
{
    Component& added = *component;
    // The owner is set and the component stored before Lifecycle hears of it, so hooks started
    // from there can already reach the node and its other components.
    added.m_Node = this;
    m_Components.push_back(std::move(component));
    HierarchyVersion::Changed();
    Lifecycle::Attached(added);
}

} // namespace Engine
