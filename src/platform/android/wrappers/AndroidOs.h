/*
 * Wraps the bundles, build details and environment of Android's os package, and supplies the C++
 * marker type for parcelable values. Bundles and environments can be made new from C++, while the
 * build details are static fields that need no instance.
 */
#pragma once

#include "platform/android/wrappers/JavaLang.h"

namespace AndroidNative::Android::Os
{

/// What an intent's array extra holds: intents are parcelable.
class Parcelable
{
public:
    // Makes the type polymorphic, so an object deleted through a Parcelable pointer is destroyed
    // in full.
    virtual ~Parcelable() = default;
};

class BaseBundle : public Java::Lang::Object
{
    ORV_JAVA_WRAPPER(BaseBundle, Java::Lang::Object, "AndroidNative.Android.Os.BaseBundle")
};

class Bundle : public BaseBundle
{
    ORV_JAVA_WRAPPER(Bundle, BaseBundle, "AndroidNative.Android.Os.Bundle")
    Bundle() : BaseBundle(Private::NewOf<Bundle>(), {}) {}
};

class Build : public Java::Lang::Object
{
    ORV_JAVA_WRAPPER(Build, Java::Lang::Object, "AndroidNative.Android.Os.Build")

    class VERSION : public Java::Lang::Object
    {
        // Both values are read from Java's static fields at each call and not stored here.
        ORV_JAVA_WRAPPER(VERSION, Java::Lang::Object, "AndroidNative.Android.Os.Build$VERSION")
        static std::int32_t SDK_INT() { return GetStaticOf<std::int32_t, VERSION>("SDK_INT"); }
        static std::string CODENAME() { return GetStaticOf<std::string, VERSION>("CODENAME"); }
    };
};

class Environment : public Java::Lang::Object
{
    ORV_JAVA_WRAPPER_NEW_ONLY(Environment, Java::Lang::Object, "AndroidNative.Android.Os.Environment")
    Environment() : Object(Private::NewOf<Environment>(), {}) {}
};

} // namespace AndroidNative::Android::Os
