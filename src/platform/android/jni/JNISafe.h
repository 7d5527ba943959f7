#pragma once

#include <jni.h>
#include <string>
#include <vector>

namespace AndroidNative::Private
{

// The JNI value types that the guarded calls come in: the name in the JNI function and the C++ type.
#define ORV_JNI_VALUE_TYPES(X)                                                                                         \
    X(Object, jobject)                                                                                                 \
    X(Boolean, jboolean)                                                                                               \
    X(Byte, jbyte)                                                                                                     \
    X(Char, jchar)                                                                                                     \
    X(Short, jshort)                                                                                                   \
    X(Int, jint)                                                                                                       \
    X(Long, jlong)                                                                                                     \
    X(Float, jfloat)                                                                                                   \
    X(Double, jdouble)

/// Every JNI call of the bridge, each followed by CheckException, so that a Java exception surfaces as an
/// AndroidJavaException in the caller instead of being left pending. Object results are local references.
class JNISafe
{
public:
#define ORV_JNI_DECLARE(Name, Type)                                                                                    \
    static Type Call##Name##Method(jobject obj, jmethodID methodId, const jvalue* args);                               \
    static Type CallStatic##Name##Method(jclass clazz, jmethodID methodId, const jvalue* args);                        \
    static Type Get##Name##Field(jobject obj, jfieldID fieldId);                                                       \
    static void Set##Name##Field(jobject obj, jfieldID fieldId, Type value);
    ORV_JNI_VALUE_TYPES(ORV_JNI_DECLARE)
#undef ORV_JNI_DECLARE

    static void CallVoidMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static void CallStaticVoidMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    static std::string CallStringMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static std::string CallStaticStringMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    static std::string GetStringField(jobject obj, jfieldID fieldId);
    static void SetStringField(jobject obj, jfieldID fieldId, const std::string& value);

    static jobject NewObject(jclass clazz, jmethodID methodId, const jvalue* args);
    static jclass FindClass(const std::string& name);
    static jclass GetObjectClass(jobject obj);
    /// A new Java array of the given element class holding the references (0 for a null element).
    static jobjectArray ToObjectArray(const std::vector<jobject>& array, jclass type);
    static void DeleteGlobalRef(jobject ref);
    static void DeleteLocalRef(jobject ref);

    /// Turns a pending Java exception into an AndroidJavaException (text and stack trace), clearing it first.
    static void CheckException();
};

} // namespace AndroidNative::Private
