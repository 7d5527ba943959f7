#pragma once

#include <functional>
#include <jni.h>
#include <memory>
#include <string>

namespace AndroidNative::Private
{

class JavaObject;

/// What the game knows of one wrapper class at run time: its dotted name, and how to wrap a Java reference in it
/// (none for the wrappers without a constructor from a reference).
struct WrapperClass
{
    std::string name;
    std::function<std::shared_ptr<JavaObject>(jobject)> make;
};

/// The wrapper classes by dotted name; each registers itself from its own file.
class WrapperRegistry
{
public:
    static void Add(WrapperClass type);
    /// Null for a name no wrapper has.
    static const WrapperClass* Find(const std::string& name);
};

/// Registers T (its WRAPPER_NAME) when the program starts.
template <class T>
struct RegisterWrapper
{
    RegisterWrapper()
    {
        WrapperClass type{T::WRAPPER_NAME, nullptr};
        if constexpr (std::is_constructible_v<T, jobject>)
            type.make = [](jobject ref) -> std::shared_ptr<JavaObject> { return std::make_shared<T>(ref); };
        WrapperRegistry::Add(std::move(type));
    }
};

} // namespace AndroidNative::Private
