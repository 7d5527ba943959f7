#pragma once

// Internal to the scene loader.

#include "engine/scene/FieldApplier.h"
#include "engine/scene/SceneDesc.h"

#include <deque>
#include <memory>
#include <vector>

namespace Engine
{

class Component;
class Node;
class Theme;

/// Turns a parsed file into nodes and components, or, when checking, into free-standing components that no
/// scene sees. Either way every field, style, sprite, reference and binding is checked. Built roots stay
/// inactive until Activate, so that every component has its fields and references before the first wakes.
class SceneBuilder
{
public:
    SceneBuilder(const FileDesc& file, const Theme* theme, const SpriteLookup& sprites, bool live);
    ~SceneBuilder();

    /// Builds every root of the file, under parent or as roots of the active scene (live only), and resolves
    /// the references. Throws SceneFileError; a live build then destroys what it made.
    void Build(Node* parent);
    /// Sets each root's own active flag, which wakes the subtrees (every wake before any start).
    void Activate();
    std::vector<Node*> Roots() const;

private:
    struct NodeRecord;
    struct ComponentRecord
    {
        const ComponentDesc* desc = nullptr;
        Component* component = nullptr;
        std::unique_ptr<Component> detached; ///< when checking
    };
    struct Target
    {
        NodeRecord* node = nullptr;
        ComponentRecord* component = nullptr; ///< null: the node itself
    };
    struct Scope
    {
        const FileDesc* file = nullptr;
        Scope* parent = nullptr;
        std::vector<std::pair<std::string, Target>> ids;
        std::vector<NodeRecord*> roots;
    };
    struct NodeRecord
    {
        const NodeDesc* desc = nullptr;
        NodeRecord* parent = nullptr;
        std::vector<NodeRecord*> children;
        Node* node = nullptr;
        std::vector<ComponentRecord> components;
        Scope* scope = nullptr;
    };

    NodeRecord& BuildNode(const NodeDesc& desc, NodeRecord* parent, Scope* scope, Node* parentNode, bool buildRoot);
    void BuildComponents(NodeRecord& record);
    void AddId(Scope& scope, const std::string& id, Target target, const SourceLocation& where);
    Target Resolve(const NodeRecord& from, const FieldText& text, const std::string& target,
                   const std::string& label) const;
    void ResolveReferences();
    void DestroyBuilt();

    const FileDesc& m_File;
    const Theme* m_Theme;
    const SpriteLookup& m_Sprites;
    bool m_Live;
    std::deque<NodeRecord> m_Nodes;
    std::deque<Scope> m_Scopes;
    std::vector<NodeRecord*> m_Roots;
    std::vector<std::pair<NodeRecord*, PendingReference>> m_References;
    std::vector<std::pair<NodeRecord*, PendingBinding>> m_Bindings;
};

} // namespace Engine
