// Node::Instantiate: a deep copy of a live subtree through the components' field declarations.

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Node.h"
#include "engine/core/NullFieldVisitor.h"

#include <stdexcept>
#include <unordered_map>
#include <variant>

namespace Engine
{

namespace
{

// Carries the callable along with the target and method name, because the writer looks the method
// up again only when the target was remapped.
struct BindingCopy
{
    Object* target = nullptr;
    std::string method;
    std::function<void()> call;
};

using FieldCopy = std::variant<bool, int, float, std::string, glm::vec2, glm::vec3, glm::vec4, std::vector<std::string>,
                               std::vector<float>, std::vector<int>, std::shared_ptr<Sprite>, Object*,
                               std::vector<Object*>, BindingCopy>;

/// Reads every declared field of the original, in declaration order. Methods are not fields.
class FieldReader final : public FieldVisitor
{
public:
    // A value's position in this list is its only link to a field; the field names are ignored.
    // Reader and writer must therefore visit the same fields in the same order.
    std::vector<FieldCopy> values;

    void Value(const char*, bool& v) override { values.emplace_back(v); }
    void Value(const char*, int& v) override { values.emplace_back(v); }
    void Value(const char*, float& v) override { values.emplace_back(v); }
    void Value(const char*, std::string& v) override { values.emplace_back(v); }
    void Value(const char*, glm::vec2& v) override { values.emplace_back(v); }
    void Value(const char*, glm::vec3& v) override { values.emplace_back(v); }
    void Value(const char*, glm::vec4& v) override { values.emplace_back(v); }
    void Value(const char*, std::vector<std::string>& v) override { values.emplace_back(v); }
    void Value(const char*, std::vector<float>& v) override { values.emplace_back(v); }
    void Value(const char*, std::vector<int>& v) override { values.emplace_back(v); }
    // Enums travel as plain ints, and the writer takes them back as ints.
    void EnumValue(const char*, int& v, std::span<const EnumName>) override { values.emplace_back(v); }
    void SpriteValue(const char*, std::shared_ptr<Sprite>& sprite) override { values.emplace_back(sprite); }
    void Reference(const char*, RefSlot slot) override { values.emplace_back(slot.read()); }
    void ReferenceArray(const char*, std::size_t& count, std::function<RefSlot(std::size_t)> slot) override
    {
        std::vector<Object*> targets;
        for (std::size_t i = 0; i < count; ++i)
            targets.push_back(slot(i).read());
        values.emplace_back(std::move(targets));
    }
    void BindingValue(const char*, Binding& binding) override
    {
        values.emplace_back(BindingCopy{binding.target.Get(), binding.method, binding.call});
    }
    void Method(const char*, std::function<void()>) override {}
};

/// Writes the values read from the original into its copy, mapping objects of the copied subtree to their copies.
class FieldWriter final : public FieldVisitor
{
public:
    // Keeps references to both arguments, so they must outlive the writer. Values are moved out as
    // they are taken, which makes one reader's list good for one writer only.
    FieldWriter(std::vector<FieldCopy>& values, const std::unordered_map<const Object*, Object*>& copies)
        : m_Values(values), m_Copies(copies)
    {
    }

    void Value(const char*, bool& v) override { Take(v); }
    void Value(const char*, int& v) override { Take(v); }
    void Value(const char*, float& v) override { Take(v); }
    void Value(const char*, std::string& v) override { Take(v); }
    void Value(const char*, glm::vec2& v) override { Take(v); }
    void Value(const char*, glm::vec3& v) override { Take(v); }
    void Value(const char*, glm::vec4& v) override { Take(v); }
    void Value(const char*, std::vector<std::string>& v) override { Take(v); }
    void Value(const char*, std::vector<float>& v) override { Take(v); }
    void Value(const char*, std::vector<int>& v) override { Take(v); }
    void EnumValue(const char*, int& v, std::span<const EnumName>) override { Take(v); }
    void SpriteValue(const char*, std::shared_ptr<Sprite>& sprite) override { Take(sprite); }
    void Reference(const char*, RefSlot slot) override
    {
        // Take needs an lvalue of exactly the stored type, so the pointer is read as Object* and
        // remapped before the slot gets it.
        Object* target = nullptr;
        Take(target);
        slot.assign(Map(target));
    }
    void ReferenceArray(const char*, std::size_t& count, std::function<RefSlot(std::size_t)> slot) override
    {
        std::vector<Object*> targets;
        Take(targets);
        // The original's size replaces the copy's count before the first slot is asked for.
        count = targets.size();
        for (std::size_t i = 0; i < count; ++i)
            slot(i).assign(Map(targets[i]));
    }
    void BindingValue(const char*, Binding& binding) override
    {
        BindingCopy copy;
        Take(copy);
        Object* target = Map(copy.target);
        // A null target, or one that is not a Component, gives an empty handle; the test below
        // then keeps the original call.
        binding.target = Handle<Component>(dynamic_cast<Component*>(target));
        binding.method = copy.method;
        // A binding inside the copy calls the copied target; one that points outside keeps its call.
        if (target != copy.target && binding.target)
            binding.call = MethodFinder::Find(*binding.target, copy.method);
        else
            binding.call = std::move(copy.call);
    }
    void Method(const char*, std::function<void()>) override {}

private:
    // Moves the next value into out and steps on. With a stored float and then a bool, the first
    // call must ask for a float and the second for a bool; get_if returns null for another type
    // and the copy is abandoned with an exception.
    template <class T>
    void Take(T& out)
    {
        if (m_Next >= m_Values.size())
            throw std::logic_error("a component declared more fields on its copy than on its original");
        T* value = std::get_if<T>(&m_Values[m_Next++]);
        if (!value)
            throw std::logic_error("a component declared its fields in another order on its copy");
        out = std::move(*value);
    }
    // Objects outside the subtree, and null, are not in the map and come back unchanged, so the
    // copy refers to the same outside object as the original.
    Object* Map(Object* original) const
    {
        auto it = m_Copies.find(original);
        return it == m_Copies.end() ? original : it->second;
    }

    std::vector<FieldCopy>& m_Values;
    std::size_t m_Next = 0;
    const std::unordered_map<const Object*, Object*>& m_Copies;
};

// Non-owning pointers, used only while Instantiate runs.
struct CopyPair
{
    Component* original;
    Component* copy;
};

/// Refuses before anything is built when a component of the subtree cannot be made by name.
void CheckCloneable(const Node& node)
{
    // Visits the same live components and children as CopyTree, which is why CopyTree can use the
    // result of Find without testing it.
    for (const auto& component : node.Components())
        if (component->IsAlive() && !ComponentRegistry::Find(typeid(*component)))
            throw std::logic_error("cannot copy " + node.Name() + ": its component " + component->TypeName() +
                                   " is not registered");
    for (int i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i)->IsAlive())
            CheckCloneable(*node.Child(i));
}

// Builds nodes and bare components parent first, recording each pair in copies and components. It
// writes no component fields, since a reference may point to an object that has not been made yet.
void CopyTree(const Node& original, Node& copy, const Node& rootCopy,
              std::unordered_map<const Object*, Object*>& copies, std::vector<CopyPair>& components)
{
    copies[&original] = &copy;
    copy.SetLayer(original.Layer());
    const Transform& from = original.GetTransform();
    copy.GetTransform().SetLocalPosition(from.LocalPosition());
    copy.GetTransform().SetLocalRotation(from.LocalRotation());
    copy.GetTransform().SetLocalScale(from.LocalScale());
    // The copy's root is inactive while it is built, so these components wait to wake until their fields are set.
    for (const auto& component : original.Components())
    {
        if (!component->IsAlive())
            continue;
        // typeid of the dereferenced component gives its dynamic type, so the derived class is
        // added rather than Component.
        Component* made = ComponentRegistry::Find(typeid(*component))->add(copy);
        copies[component.get()] = made;
        components.push_back({component.get(), made});
    }
    for (int i = 0; i < original.ChildCount(); ++i)
    {
        const Node& child = *original.Child(i);
        // When the parent is the original or a node below it, the new root shows up among the
        // children being walked. Without this test the copy would copy itself without end.
        // rootCopy is passed down unchanged, so the test works at any depth.
        if (!child.IsAlive() || &child == &rootCopy) // a copy made under its own original
            continue;
        Node* childCopy = Node::Create(child.Name(), &copy);
        // Copies the child's own flag; the child stays inactive in the hierarchy as long as the
        // root copy is.
        childCopy->SetActive(child.ActiveSelf());
        CopyTree(child, *childCopy, rootCopy, copies, components);
    }
}

} // namespace

// Works in a fixed order: check, build the inactive tree, write fields, announce them, place the
// root, then activate. If building or writing throws, the partial copy is destroyed and the
// exception goes on to the caller.
Node* Node::Instantiate(const Node& original, Node* parent, bool keepWorld)
{
    // Runs before the first node is created, so a refusal leaves nothing to undo.
    CheckCloneable(original);
    Node* copy = Node::Create(original.Name(), parent);
    copy->SetActive(false);
    try
    {
        std::unordered_map<const Object*, Object*> copies;
        std::vector<CopyPair> components;
        CopyTree(original, *copy, *copy, copies, components);
        // Every copy exists before any field is written, so references remap in any direction.
        for (const CopyPair& pair : components)
        {
            // A fresh reader for each component starts with an empty list, so positions begin at 0
            // for both reader and writer.
            FieldReader reader;
            pair.original->VisitFields(reader);
            FieldWriter writer(reader.values, copies);
            pair.copy->VisitFields(writer);
            // Comes after the declared fields, so state copied here has the last word over what
            // the writer set.
            pair.copy->CopyStateFrom(*pair.original);
            pair.copy->SetEnabled(pair.original->Enabled());
        }
        // A separate loop, so that when a component is told its fields are loaded, the other
        // components of the copy have theirs as well.
        for (const CopyPair& pair : components)
            pair.copy->OnFieldsLoaded();
    }
    catch (...)
    {
        Node::Destroy(copy);
        throw;
    }
    // Without keepWorld the root keeps the original's local values, so it sits relative to the new
    // parent as the original does to its own.
    if (keepWorld)
    {
        const Transform& from = original.GetTransform();
        Transform& to = copy->GetTransform();
        to.SetPositionAndRotation(from.Position(), from.Rotation());
        const glm::vec3 parentScale = parent ? parent->GetTransform().LossyScale() : glm::vec3(1.0f);
        const glm::vec3 lossy = from.LossyScale();
        // Dividing by the parent's scale cancels it out: a world scale of 2 under a parent of
        // scale 4 needs a local scale of 0.5. For a parent scale of 0 on an axis no quotient
        // exists, so the world scale is used as it is.
        to.SetLocalScale({parentScale.x != 0.0f ? lossy.x / parentScale.x : lossy.x,
                          parentScale.y != 0.0f ? lossy.y / parentScale.y : lossy.y,
                          parentScale.z != 0.0f ? lossy.z / parentScale.z : lossy.z});
    }
    // Last, so that components wake with their fields set and the node in its final place. If the
    // original's own flag is off, the copy stays inactive.
    copy->SetActive(original.ActiveSelf());
    return copy;
}

} // namespace Engine
