/*
 * Keeps two tables that lead from a name to its entry and from a C++ type to its name. Add fills
 * both, and the lookups by type go through the name table, so an entry is stored in one place
 * only.
 */
#include "engine/core/ComponentRegistry.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace Engine
{

namespace
{

struct Tables
{
    std::map<std::string, ComponentRegistry::Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> nameByType;
};

// Built on first use: registrations run during static initialisation, in no fixed order.
Tables& GetTables()
{
    static Tables tables;
    return tables;
}

} // namespace

void ComponentRegistry::Add(Entry entry)
{
    Tables& tables = GetTables();
    if (auto it = tables.byName.find(entry.name); it != tables.byName.end())
    {
        // Registering the same type under the same name again changes nothing; another type under
        // that name throws.
        if (it->second.type == entry.type)
            return;
        throw std::logic_error("two component types registered as " + entry.name);
    }
    // A type registered under two names keeps the first here, so NameOf reports that one, while
    // both names find an entry.
    tables.nameByType.emplace(entry.type, entry.name);
    std::string name = entry.name;
    tables.byName.emplace(std::move(name), std::move(entry));
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name)
{
    const Tables& tables = GetTables();
    auto it = tables.byName.find(name);
    // The pointer stays valid as more types are added, because map nodes do not move.
    return it == tables.byName.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::type_info& type)
{
    const Tables& tables = GetTables();
    auto it = tables.nameByType.find(std::type_index(type));
    return it == tables.nameByType.end() ? nullptr : Find(it->second);
}

std::string_view ComponentRegistry::NameOf(const Component& component)
{
    if (const Entry* entry = Find(typeid(component)))
        return entry->name;
    return component.TypeName();
}

std::vector<std::string> ComponentRegistry::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : GetTables().byName)
        names.push_back(name);
    return names;
}

} // namespace Engine
