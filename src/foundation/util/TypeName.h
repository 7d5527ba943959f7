#pragma once

#include <string>
#include <typeinfo>

namespace Game::Utils
{

/// The readable name of a type, for log lines ("RUI::GUIMan", not a mangled symbol).
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeNameOf()
{
    return DemangledName(typeid(T));
}

} // namespace Game::Utils
