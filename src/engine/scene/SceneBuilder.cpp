/*
 * Turns one parsed file into nodes and components, or checks it with detached components when the
 * build is not live. Build goes depth first: BuildNode makes a record per node and opens an id
 * scope per include, and BuildComponents applies style and file fields and queues references and
 * bindings. ResolveReferences works off the queues once the whole tree exists. Records and queues
 * point into one another and into the FileDesc, so file, theme and sprite lookup must outlive the
 * builder. Activate comes last, after a Build that succeeded.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/NullFieldVisitor.h"
#include "engine/scene/Theme.h"

#include <algorithm>

namespace Engine
{

SceneBuilder::SceneBuilder(const FileDesc& file, const Theme* theme, const SpriteLookup& sprites, bool live)
    : m_File(file), m_Theme(theme), m_Sprites(sprites), m_Live(live)
{
}

// Defined here because the records own components through unique_ptr, which needs the complete
// Component type to delete them; the header only declares it.
SceneBuilder::~SceneBuilder() = default;

void SceneBuilder::Build(Node* parent)
{
    try
    {
        // Scopes and node records live in deques because appending to a deque leaves references to
        // its elements valid, and the recursion keeps such pointers while it adds more.
        Scope& top = m_Scopes.emplace_back();
        top.file = &m_File;
        for (const NodeDesc& root : m_File.roots)
            BuildNode(root, nullptr, &top, parent, true);
        ResolveReferences();
        // Runs after the references are assigned, so a component sees its links complete. Records
        // were appended before their children, so a parent's components come first.
        if (m_Live)
            for (NodeRecord& record : m_Nodes)
                for (ComponentRecord& component : record.components)
                    component.component->OnFieldsLoaded();
    }
    catch (...)
    {
        DestroyBuilt();
        throw;
    }
}

void SceneBuilder::Activate()
{
    for (NodeRecord* root : m_Roots)
        if (root->node)
            root->node->SetActive(root->desc->active);
}

std::vector<Node*> SceneBuilder::Roots() const
{
    std::vector<Node*> roots;
    for (const NodeRecord* root : m_Roots)
        roots.push_back(root->node);
    return roots;
}

void SceneBuilder::DestroyBuilt()
{
    // The roots never went active, so nothing woke: destroying them undoes the build.
    for (NodeRecord* root : m_Roots)
        if (root->node)
            Node::Destroy(root->node);
    m_Roots.clear();
}

void SceneBuilder::AddId(Scope& scope, const std::string& id, Target target, const SourceLocation& where)
{
    // An element without an id is not registered, so several may lack one. Uniqueness holds per
    // scope: a template included twice gets two scopes, so its inner ids do not clash.
    if (id.empty())
        return;
    for (const auto& [known, ignored] : scope.ids)
        if (known == id)
            throw SceneFileError(where, "a second element with the id " + id);
    scope.ids.emplace_back(id, target);
}

SceneBuilder::NodeRecord& SceneBuilder::BuildNode(const NodeDesc& desc, NodeRecord* parent, Scope* scope,
                                                  Node* parentNode, bool buildRoot)
{
    NodeRecord& record = m_Nodes.emplace_back();
    record.desc = &desc;
    record.parent = parent;
    if (buildRoot)
    {
        m_Roots.push_back(&record); // at once, so that a failure below still destroys it
        scope->roots.push_back(&record);
    }
    // Each frame turns one include into a scope, outermost first. With frames for B and then C,
    // the id given to B goes into the current scope, C's into B's scope, and the node's own id
    // into C's. The node is a root of both new scopes, so a path with a leading slash finds it
    // from either file.
    for (const NodeDesc::IncludeFrame& frame : desc.includeFrames)
    {
        AddId(*scope, frame.idInParent, {&record, nullptr}, desc.where);
        Scope& inner = m_Scopes.emplace_back();
        inner.file = frame.file;
        inner.parent = scope;
        inner.roots.push_back(&record);
        scope = &inner;
    }
    record.scope = scope;
    AddId(*scope, desc.id, {&record, nullptr}, desc.where);

    if (m_Live)
    {
        record.node = Node::Create(desc.name, parentNode);
        // Set before any component is added: a root is held inactive whatever the file says, so
        // nothing below it can wake yet. A child takes its own flag at once, since the root above
        // still holds it back.
        record.node->SetActive(buildRoot ? false : desc.active);
        record.node->SetLayer(desc.layer);
        Transform& transform = record.node->GetTransform();
        transform.SetLocalPosition(desc.position);
        transform.SetLocalEulerAngles(desc.rotation);
        transform.SetLocalScale(desc.scale);
    }
    BuildComponents(record);
    for (const NodeDesc& child : desc.children)
        record.children.push_back(&BuildNode(child, &record, scope, record.node, false));
    return record;
}

void SceneBuilder::BuildComponents(NodeRecord& record)
{
    const NodeDesc& desc = *record.desc;
    // Past this check a non-empty node style implies a theme, which the use of m_Theme in the loop
    // relies on.
    if (!desc.style.empty() && !(m_Theme && m_Theme->HasStyle(desc.style)))
        throw SceneFileError(desc.where, "unknown style " + desc.style);
    bool nodeStyleUsed = false;

    // Pointers to these records go into the id tables, so the vector must not reallocate while it
    // fills; reserving the full count keeps them valid.
    record.components.reserve(desc.components.size());
    for (const ComponentDesc& componentDesc : desc.components)
    {
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(componentDesc.type);
        if (!entry)
            throw SceneFileError(componentDesc.where, "unknown element or component type <" + componentDesc.type + ">");
        ComponentRecord& component = record.components.emplace_back();
        component.desc = &componentDesc;
        if (m_Live)
            component.component = entry->add(*record.node);
        else
        {
            component.detached = entry->create();
            component.component = component.detached.get();
        }
        AddId(*record.scope, componentDesc.id, {&record, &component}, componentDesc.where);

        // Style defaults first (the node's, then the component's own), then what the file writes.
        std::vector<const FieldText*> texts;
        // The node's style may have nothing for some components but must match at least one, which
        // is tested after the loop.
        if (!desc.style.empty() && m_Theme->CollectFields(desc.style, componentDesc.type, texts))
            nodeStyleUsed = true;
        if (!componentDesc.style.empty())
        {
            if (!(m_Theme && m_Theme->HasStyle(componentDesc.style)))
                throw SceneFileError(componentDesc.where, "unknown style " + componentDesc.style);
            if (!m_Theme->CollectFields(componentDesc.style, componentDesc.type, texts))
                throw SceneFileError(componentDesc.where,
                                     "the style " + componentDesc.style + " sets nothing for " + componentDesc.type);
        }
        // Order decides the winner, as later texts override earlier ones: with 10 from the node's
        // style, 12 from the component's style and 14 written in the file, the field ends as 14.
        for (const FieldText& field : componentDesc.fields)
            texts.push_back(&field);

        FieldApplier applier(componentDesc.type, texts, m_Theme, m_Sprites);
        component.component->VisitFields(applier);
        applier.Finish();
        for (PendingReference& reference : applier.References())
            m_References.emplace_back(&record, std::move(reference));
        for (PendingBinding& binding : applier.Bindings())
            m_Bindings.emplace_back(&record, std::move(binding));
        if (m_Live && componentDesc.enabled)
            component.component->SetEnabled(*componentDesc.enabled);
    }
    if (!desc.style.empty() && !nodeStyleUsed)
        throw SceneFileError(desc.where, "the style " + desc.style + " sets none of the components of " + desc.name);
}

SceneBuilder::Target SceneBuilder::Resolve(const NodeRecord& from, const FieldText& text, const std::string& target,
                                           const std::string& label) const
{
    auto fail = [&](const std::string& why) -> Target { throw SceneFileError(text.where, label + ": " + why); };

    // The text resolves in the file that it was written in: an include's overrides see the including file.
    const Scope* scope = from.scope;
    // Climbs to the nearest scope opened for the file that holds the text. For an override on a
    // directly included template that is one step up; a text whose file is null matches no scope
    // and fails below.
    while (scope && scope->file != text.file)
        scope = scope->parent;
    if (!scope)
        return fail("the reference " + target + " lies outside its file");

    if (target.starts_with('#'))
    {
        const std::string_view id = std::string_view(target).substr(1);
        for (const auto& [known, found] : scope->ids)
            if (known == id)
                return found;
        return fail("unknown id " + target);
    }

    auto childNamed = [](const NodeRecord* parent, std::string_view name) -> NodeRecord*
    {
        for (NodeRecord* child : parent->children)
            if (child->desc->name == name)
                return child;
        return nullptr;
    };
    std::string_view rest = target;
    const NodeRecord* at = &from;
    if (rest.starts_with('/'))
    {
        rest.remove_prefix(1);
        const std::string_view first = rest.substr(0, rest.find('/'));
        // The min covers a path that ends with its root. For "/hud/title" first is "hud" and 4
        // characters go, leaving "title"; for "/hud" only 3 are left to remove, and the loop below
        // has nothing to do.
        rest.remove_prefix(std::min(rest.size(), first.size() + 1));
        at = nullptr;
        for (const NodeRecord* root : scope->roots)
            if (root->desc->name == first)
            {
                at = root;
                break;
            }
        if (!at)
            return fail("no root named " + std::string(first) + " for " + target);
    }
    while (!rest.empty())
    {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Skipping empty segments makes "a//b" and "a/b/" equal to "a/b". An empty target never
        // enters the loop and means the starting node itself.
        if (segment.empty() || segment == ".")
            continue;
        if (segment == "..")
        {
            // A nested template's root does have a parent, in the including file, so a null parent
            // alone does not mark the end: the scope's roots do.
            if (std::find(scope->roots.begin(), scope->roots.end(), at) != scope->roots.end() || !at->parent)
                return fail("the path " + target + " leaves its file");
            at = at->parent;
            continue;
        }
        const NodeRecord* next = childNamed(at, segment);
        if (!next)
            return fail("no node " + std::string(segment) + " on the path " + target);
        at = next;
    }
    return {const_cast<NodeRecord*>(at), nullptr};
}

void SceneBuilder::ResolveReferences()
{
    for (auto& [from, reference] : m_References)
    {
        const Target target = Resolve(*from, *reference.text, reference.target, reference.label);
        auto fail = [&](const std::string& why)
        { throw SceneFileError(reference.text->where, reference.label + ": " + reference.target + " " + why); };
        if (reference.slot.wantsNode)
        {
            if (target.component)
                fail("is a component; the field wants a node");
            if (m_Live)
                reference.slot.assign(target.node->node);
            continue;
        }
        Component* found = nullptr;
        // An id that names a component tries just that one; a target that is a node yields its
        // first component, in file order, that the field accepts.
        for (ComponentRecord& candidate : target.node->components)
            if ((!target.component || target.component == &candidate) && reference.slot.accepts(candidate.component))
            {
                found = candidate.component;
                break;
            }
        if (!found)
            fail(target.component ? "is not of the field's type" : "has no component of the field's type");
        if (m_Live)
            reference.slot.assign(found);
    }

    for (auto& [from, binding] : m_Bindings)
    {
        const Target target = Resolve(*from, *binding.text, binding.target, binding.label);
        Component* found = nullptr;
        // Each try overwrites call, and an empty function means no such method. On a match it
        // therefore holds the right one, which is moved into the binding below.
        std::function<void()> call;
        for (ComponentRecord& candidate : target.node->components)
            if (!target.component || target.component == &candidate)
                if ((call = MethodFinder::Find(*candidate.component, binding.method)))
                {
                    found = candidate.component;
                    break;
                }
        if (!found)
            throw SceneFileError(binding.text->where, binding.label + ": no component of " + binding.target +
                                                          " declares the method " + binding.method);
        if (m_Live)
        {
            binding.binding->target = Handle<Component>(found);
            binding.binding->method = binding.method;
            binding.binding->call = std::move(call);
        }
    }
}

} // namespace Engine
