/*
 * Provides the root of the Android wrappers and the wrapper for Java's Class. The root can ask
 * Java for an object's class and text; the class is kept after the first request, while the text
 * is fetched each time.
 */
#pragma once

#include "platform/android/wrappers/JavaWrapper.h"

namespace AndroidNative::Java::Lang
{

// Derives from JavaObject and not from Object, because Object below holds and returns a Class.
class Class : public Private::JavaObject
{
    ORV_JAVA_WRAPPER(Class, Private::JavaObject, "AndroidNative.Java.Lang.Class")
    std::string GetName() { return Call<std::string>("getName"); }
};

/// The base of the Android wrappers.
class Object : public Private::JavaObject
{
    ORV_JAVA_WRAPPER(Object, Private::JavaObject, "AndroidNative.Java.Lang.Object")
    Object() = default;
    explicit Object(const Private::JavaArgs& args) : JavaObject(Private::NewOf<Object>(), args) {}

    /// The object's Java class, asked once.
    std::shared_ptr<Class> GetClass();
    std::string ToString() { return Call<std::string>("toString"); }

private:
    // Null until GetClass is first called.
    std::shared_ptr<Class> mJavaClass;
};

} // namespace AndroidNative::Java::Lang
