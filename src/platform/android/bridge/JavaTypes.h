/*
 * Maps C++ value types to their JNI signatures and access functions at compile time, so that one
 * bridge template serves wrappers and plain values alike. A template tests IS_WRAPPER first: a
 * wrapper travels as a jobject and comes back as a shared pointer, while another type goes through
 * its JavaType specialization. The specializations hold no state; they pass the object or class
 * and the method or field ID on to JNISafe, or for static fields to the JNIEnv.
 */
#pragma once

#include "platform/android/jni/JNISafe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace AndroidNative::Private
{

class JavaObject;

// T must be a complete type where this is tested, since std::is_base_of looks at its bases;
// JavaObject may stay forward declared. JavaObject itself counts as a wrapper, std::string does
// not.
template <class T>
constexpr bool IS_WRAPPER = std::is_base_of_v<JavaObject, T>;

/// What a bridge call of result type T gives: the value, or a shared wrapper (null for Java's null).
template <class T>
using JavaResult = std::conditional_t<IS_WRAPPER<T>, std::shared_ptr<T>, T>;

/// The JNI side of one value type: its signature and the guarded calls and field accesses of that type.
template <class T>
struct JavaType
{
    // The fallback has no SIGNATURE and no calls, so a bridge call with an unlisted result type
    // fails to compile.
    static constexpr bool SUPPORTED = false;
};

// Name is the middle part of the JNI function names, and Jni the type a value is cast to before it
// is stored. For std::int32_t, Name is Int, so Get calls JNISafe::GetIntField and the field
// signature is "I". GetStatic uses the raw JNIEnv and therefore runs CheckException itself before
// it returns the value.
#define ORV_JAVA_TYPE(Cpp, Name, Jni, Sig)                                                                             \
    template <>                                                                                                        \
    struct JavaType<Cpp>                                                                                               \
    {                                                                                                                  \
        static constexpr bool SUPPORTED = true;                                                                        \
        static constexpr const char* SIGNATURE = Sig;                                                                  \
        static Cpp Call(jobject o, jmethodID m, const jvalue* a) { return Cpp(JNISafe::Call##Name##Method(o, m, a)); } \
        static Cpp CallStatic(jclass c, jmethodID m, const jvalue* a)                                                  \
        {                                                                                                              \
            return Cpp(JNISafe::CallStatic##Name##Method(c, m, a));                                                    \
        }                                                                                                              \
        static Cpp Get(jobject o, jfieldID f) { return Cpp(JNISafe::Get##Name##Field(o, f)); }                         \
        static void Set(jobject o, jfieldID f, Cpp v) { JNISafe::Set##Name##Field(o, f, Jni(v)); }                     \
        static Cpp GetStatic(JNIEnv* env, jclass c, jfieldID f)                                                        \
        {                                                                                                              \
            Cpp value = Cpp(env->GetStatic##Name##Field(c, f));                                                        \
            JNISafe::CheckException();                                                                                 \
            return value;                                                                                              \
        }                                                                                                              \
    };
ORV_JAVA_TYPE(bool, Boolean, jboolean, "Z")
ORV_JAVA_TYPE(std::int8_t, Byte, jbyte, "B")
ORV_JAVA_TYPE(char16_t, Char, jchar, "C")
ORV_JAVA_TYPE(std::int16_t, Short, jshort, "S")
ORV_JAVA_TYPE(std::int32_t, Int, jint, "I")
ORV_JAVA_TYPE(std::int64_t, Long, jlong, "J")
ORV_JAVA_TYPE(float, Float, jfloat, "F")
ORV_JAVA_TYPE(double, Double, jdouble, "D")
#undef ORV_JAVA_TYPE

template <>
struct JavaType<std::string>
{
    static constexpr bool SUPPORTED = true;
    static constexpr const char* SIGNATURE = "Ljava/lang/String;";
    // The result is already a std::string, so the caller has no Java reference to release.
    static std::string Call(jobject o, jmethodID m, const jvalue* a) { return JNISafe::CallStringMethod(o, m, a); }
    static std::string CallStatic(jclass c, jmethodID m, const jvalue* a)
    {
        return JNISafe::CallStaticStringMethod(c, m, a);
    }
    static std::string Get(jobject o, jfieldID f) { return JNISafe::GetStringField(o, f); }
    static void Set(jobject o, jfieldID f, const std::string& v) { JNISafe::SetStringField(o, f, v); }
    static std::string GetStatic(JNIEnv* env, jclass c, jfieldID f);
};

} // namespace AndroidNative::Private
