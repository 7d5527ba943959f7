#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

class Node;
class Component;
struct Sprite;

/// One name of an enum and its value, for fields written by name in scene files.
struct EnumName
{
    const char* name;
    int value;
};

/// A reference field: where a resolved node or component goes. Filled after the whole file (or clone) exists,
/// so references may point forward. `accepts` tells whether an object fits the field's type.
struct RefSlot
{
    std::function<bool(Object*)> accepts;
    std::function<void(Object*)> assign; ///< null clears the field
    std::function<Object*()> read;
    bool wantsNode = false; ///< a node reference (else a component of the field's type on the named node)
};

/// A button binding: an event raised by a control, bound in the file to a method that the target component
/// declares with VisitFields' Method(). Stored as target plus method name; resolved like a reference.
struct Binding
{
    Handle<Component> target;
    std::string method;
    std::function<void()> call; ///< filled when resolved
    void Invoke() const
    {
        if (call && target)
            call();
    }
};

/// The one declaration of a component's wired fields. Loading from XML, checking a file and cloning a live
/// subtree are visitors over it:
///
///     void VisitFields(FieldVisitor& v) override
///     {
///         v.Value("m_Speed", m_Speed);
///         v.Ref("m_Target", m_Target);           // Handle<Node> or Handle<SomeComponent>
///         v.Refs("m_Slots", m_Slots);            // array; empty slots allowed
///         v.Enum("m_Mode", m_Mode, MODE_NAMES);  // std::span<const EnumName>
///         v.Method("OnClickPlay", [this] { OnClickPlay(); });
///     }
class FieldVisitor
{
public:
    virtual ~FieldVisitor() = default;

    virtual void Value(const char* name, bool& v) = 0;
    virtual void Value(const char* name, int& v) = 0;
    virtual void Value(const char* name, float& v) = 0;
    virtual void Value(const char* name, std::string& v) = 0;
    virtual void Value(const char* name, glm::vec2& v) = 0;
    virtual void Value(const char* name, glm::vec3& v) = 0;
    /// Also colours: "#RRGGBB", "#RRGGBBAA" or a theme colour name.
    virtual void Value(const char* name, glm::vec4& v) = 0;
    virtual void Value(const char* name, std::vector<std::string>& v) = 0;
    virtual void Value(const char* name, std::vector<float>& v) = 0;
    virtual void Value(const char* name, std::vector<int>& v) = 0;

    virtual void EnumValue(const char* name, int& v, std::span<const EnumName> names) = 0;
    template <class E>
    void Enum(const char* name, E& e, std::span<const EnumName> names)
    {
        int raw = static_cast<int>(e);
        EnumValue(name, raw, names);
        e = static_cast<E>(raw);
    }

    /// A picture by atlas name ("icons/gem") or file path.
    virtual void SpriteValue(const char* name, std::shared_ptr<Sprite>& sprite) = 0;

    virtual void Reference(const char* name, RefSlot slot) = 0;
    virtual void ReferenceArray(const char* name, std::size_t& count, std::function<RefSlot(std::size_t)> slot) = 0;

    template <class T>
    void Ref(const char* name, Handle<T>& ref)
    {
        Reference(name, MakeSlot(ref));
    }
    template <class T>
    void Refs(const char* name, std::vector<Handle<T>>& refs)
    {
        std::size_t count = refs.size();
        ReferenceArray(name, count,
                       [&refs](std::size_t i)
                       {
                           if (refs.size() <= i)
                               refs.resize(i + 1);
                           return MakeSlot(refs[i]);
                       });
        refs.resize(count);
    }

    virtual void BindingValue(const char* name, Binding& binding) = 0;
    /// A method that bindings may name.
    virtual void Method(const char* name, std::function<void()> call) = 0;

private:
    template <class T>
    static RefSlot MakeSlot(Handle<T>& ref)
    {
        RefSlot slot;
        slot.wantsNode = std::is_same_v<T, Node>;
        slot.accepts = [](Object* o) { return o == nullptr || dynamic_cast<T*>(o) != nullptr; };
        slot.assign = [&ref](Object* o) { ref = Handle<T>(o ? dynamic_cast<T*>(o) : nullptr); };
        slot.read = [&ref]() -> Object* { return ref.Get(); };
        return slot;
    }
};

} // namespace Engine
