#pragma once

#include "platform/android/bridge/JavaObject.h"

/// The members every wrapper class has: its dotted name, which decides its Java class, and the constructor that
/// makes a new Java object. A wrapper made only that way (never from a returned reference) uses this alone.
#define ORV_JAVA_WRAPPER_NEW_ONLY(Class, Base, Name)                                                                   \
public:                                                                                                                \
    static constexpr const char* WRAPPER_NAME = Name;                                                                  \
    const char* WrapperName() const override                                                                           \
    {                                                                                                                  \
        return WRAPPER_NAME;                                                                                           \
    }                                                                                                                  \
                                                                                                                       \
protected:                                                                                                             \
    Class(::AndroidNative::Private::NewJavaObject type, const ::AndroidNative::Private::JavaArgs& args)                \
        : Base(type, args)                                                                                             \
    {                                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
public:

/// The same with the constructor from a raw reference, which wraps call results.
#define ORV_JAVA_WRAPPER(Class, Base, Name)                                                                            \
    ORV_JAVA_WRAPPER_NEW_ONLY(Class, Base, Name)                                                                       \
    explicit Class(jobject ref) : Base(ref) {}

/// A getter and a setter of one Java field under its Java name.
#define ORV_JAVA_FIELD(Type, name)                                                                                     \
    ::AndroidNative::Private::JavaResult<Type> name()                                                                  \
    {                                                                                                                  \
        return Get<Type>(#name);                                                                                       \
    }                                                                                                                  \
    void name(const Type& value)                                                                                       \
    {                                                                                                                  \
        Set<Type>(#name, value);                                                                                       \
    }

/// A getter only.
#define ORV_JAVA_FIELD_GET(Type, name)                                                                                 \
    ::AndroidNative::Private::JavaResult<Type> name()                                                                  \
    {                                                                                                                  \
        return Get<Type>(#name);                                                                                       \
    }
