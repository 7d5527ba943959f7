#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldVisitor.h"

#include <string_view>

namespace Engine
{

/// A visitor that ignores every field; subclasses override the kinds they care about.
class NullFieldVisitor : public FieldVisitor
{
public:
    void Value(const char*, bool&) override {}
    void Value(const char*, int&) override {}
    void Value(const char*, float&) override {}
    void Value(const char*, std::string&) override {}
    void Value(const char*, glm::vec2&) override {}
    void Value(const char*, glm::vec3&) override {}
    void Value(const char*, glm::vec4&) override {}
    void Value(const char*, std::vector<std::string>&) override {}
    void Value(const char*, std::vector<float>&) override {}
    void Value(const char*, std::vector<int>&) override {}
    void EnumValue(const char*, int&, std::span<const EnumName>) override {}
    void SpriteValue(const char*, std::shared_ptr<Sprite>&) override {}
    void Reference(const char*, RefSlot) override {}
    void ReferenceArray(const char*, std::size_t&, std::function<RefSlot(std::size_t)>) override {}
    void BindingValue(const char*, Binding&) override {}
    void Method(const char*, std::function<void()>) override {}
};

/// Finds the method of that name that a component declares for bindings.
class MethodFinder final : public NullFieldVisitor
{
public:
    explicit MethodFinder(std::string_view name) : m_Name(name) {}
    void Method(const char* name, std::function<void()> call) override
    {
        if (!m_Found && m_Name == name)
            m_Found = std::move(call);
    }
    /// Empty when the component declares no such method.
    static std::function<void()> Find(Component& component, std::string_view name)
    {
        MethodFinder finder(name);
        component.VisitFields(finder);
        return std::move(finder.m_Found);
    }

private:
    std::string_view m_Name;
    std::function<void()> m_Found;
};

} // namespace Engine
