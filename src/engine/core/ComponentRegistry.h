#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine
{

class Node;

/// Component types by the name written in scene and template files. A component's .cpp registers it once:
///
///     ORV_REGISTER_COMPONENT(Button);
///
/// Registered types are default-constructible, so the loader and the cloner can make them.
class ComponentRegistry
{
public:
    struct Entry
    {
        std::string name;
        std::type_index type{typeid(void)};
        /// Adds a new instance to a node (it wakes as AddComponent would).
        Component* (*add)(Node& node) = nullptr;
        /// A free-standing instance, on no node, for checking a file's fields without building it.
        std::unique_ptr<Component> (*create)() = nullptr;
    };

    /// Registers T under name; a second type under the same name is a programming error and throws.
    template <class T>
    static bool Register(std::string_view name)
    {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(std::is_default_constructible_v<T>, "registered components are default-constructible");
        Entry entry;
        entry.name = std::string(name);
        entry.type = std::type_index(typeid(T));
        entry.add = [](Node& node) -> Component* { return node.AddComponent<T>(); };
        entry.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        Add(std::move(entry));
        return true;
    }

    static const Entry* Find(std::string_view name);
    static const Entry* Find(const std::type_info& type);
    /// The registered name of a live component's type (its TypeName() when the type is not registered).
    static std::string_view NameOf(const Component& component);
    /// Every registered name, sorted (for error messages and tools).
    static std::vector<std::string> Names();

private:
    static void Add(Entry entry);
};

} // namespace Engine

#define ORV_REGISTRY_CONCAT_INNER(a, b) a##b
#define ORV_REGISTRY_CONCAT(a, b) ORV_REGISTRY_CONCAT_INNER(a, b)
/// Registers a component type under its C++ name; use once, at namespace scope, in the type's .cpp.
#define ORV_REGISTER_COMPONENT(Type)                                                                                   \
    [[maybe_unused]] static const bool ORV_REGISTRY_CONCAT(s_Registered, __LINE__) =                                   \
        ::Engine::ComponentRegistry::Register<Type>(#Type)
/// Registers a component type under an explicit name (a namespaced type written without its namespace).
#define ORV_REGISTER_COMPONENT_AS(Type, Name)                                                                          \
    [[maybe_unused]] static const bool ORV_REGISTRY_CONCAT(s_Registered, __LINE__) =                                   \
        ::Engine::ComponentRegistry::Register<Type>(Name)
