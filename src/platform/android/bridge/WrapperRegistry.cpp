/*
 * Keeps the wrapper classes in one map by dotted name; adding a name again replaces its entry.
 */
#include "platform/android/bridge/WrapperClass.h"

#include <map>

namespace AndroidNative::Private
{
namespace
{
std::map<std::string, WrapperClass, std::less<>>& Classes()
{
    // Built on first use, so registrations from other files' static initializers work in whatever
    // order they run.
    static std::map<std::string, WrapperClass, std::less<>> classes;
    return classes;
}
} // namespace

void WrapperRegistry::Add(WrapperClass type)
{
    std::string name = type.name;
    Classes().insert_or_assign(std::move(name), std::move(type));
}

const WrapperClass* WrapperRegistry::Find(const std::string& name)
{
    const auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : &it->second;
}

} // namespace AndroidNative::Private
