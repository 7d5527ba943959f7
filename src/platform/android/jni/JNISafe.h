/*
 * Declares the calls that C++ code makes into Java objects, as static functions without state of
 * their own. Callers first need a class and an id, for instance from FindClass and JavaLookup,
 * then pass the id together with an array of jvalue, and get back a plain value, a C++ string or a
 * local reference. Failure arrives as a C++ exception and not as a special return value, so a
 * zero, false or null result is a real answer from Java. The object references returned belong to
 * the current local frame and end with it.
 */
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
    // The args array holds one jvalue per parameter, in declaration order, with the member set
    // that fits the parameter's type. For "(Ljava/lang/String;J)" that is args[0].l and args[1].j.
    // JNI does not compare the array with the signature, so a wrong member or a short array is
    // read as it is.
    static jobject CallObjectMethod(jobject obj, jmethodID methodId, const jvalue* args);
    // The id has to come from a static lookup on the class. JNI keeps instance and static ids
    // apart, and one kind must not be used in the other's call.
    static jobject CallStaticObjectMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    // Field access here covers instance fields only: each getter and setter takes an object, none
    // a class.
    static jobject GetObjectField(jobject obj, jfieldID fieldId);
    // The Java field holds the object itself, not the reference passed in, so the caller's local
    // reference may end afterwards. Null is a valid value.
    static void SetObjectField(jobject obj, jfieldID fieldId, jobject value);
    static jboolean CallBooleanMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static jboolean CallStaticBooleanMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    static jboolean GetBooleanField(jobject obj, jfieldID fieldId);
    static void SetBooleanField(jobject obj, jfieldID fieldId, jboolean value);
    // jbyte is signed: a Java byte with the bits 0xFF arrives as -1, not 255.
    static jbyte CallByteMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static jbyte CallStaticByteMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    static jbyte GetByteField(jobject obj, jfieldID fieldId);
    static void SetByteField(jobject obj, jfieldID fieldId, jbyte value);
    // jchar is one unsigned UTF-16 unit, so a character beyond U+FFFF takes two of them.
    static jchar CallCharMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static jchar CallStaticCharMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    static jchar GetCharField(jobject obj, jfieldID fieldId);
    static void SetCharField(jobject obj, jfieldID fieldId, jchar value);
    static jshort CallShortMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static jshort CallStaticShortMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    static jshort GetShortField(jobject obj, jfieldID fieldId);
    static void SetShortField(jobject obj, jfieldID fieldId, jshort value);
    static jint CallIntMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static jint CallStaticIntMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    static jint GetIntField(jobject obj, jfieldID fieldId);
    static void SetIntField(jobject obj, jfieldID fieldId, jint value);
    // jlong is 64 bits wide on every platform, which lets it carry a pointer, as
    // JavaInterfaceProxy does with its handle.
    static jlong CallLongMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static jlong CallStaticLongMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    static jlong GetLongField(jobject obj, jfieldID fieldId);
    static void SetLongField(jobject obj, jfieldID fieldId, jlong value);
    static jfloat CallFloatMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static jfloat CallStaticFloatMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    static jfloat GetFloatField(jobject obj, jfieldID fieldId);
    static void SetFloatField(jobject obj, jfieldID fieldId, jfloat value);
    static jdouble CallDoubleMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static jdouble CallStaticDoubleMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    static jdouble GetDoubleField(jobject obj, jfieldID fieldId);
    static void SetDoubleField(jobject obj, jfieldID fieldId, jdouble value);

    static void CallVoidMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static void CallStaticVoidMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    // The text comes back as a C++ string, so unlike an object result it can outlive the
    // JavaLocalFrame in which the call was made.
    static std::string CallStringMethod(jobject obj, jmethodID methodId, const jvalue* args);
    static std::string CallStaticStringMethod(jclass clazz, jmethodID methodId, const jvalue* args);
    static std::string GetStringField(jobject obj, jfieldID fieldId);
    static void SetStringField(jobject obj, jfieldID fieldId, const std::string& value);

    // The id must be that of a constructor, looked up as "<init>" with a void result, for example
    // "(I)V", and belong to exactly this class.
    static jobject NewObject(jclass clazz, jmethodID methodId, const jvalue* args);
    // Takes the slashed form without L and semicolon, such as "java/lang/String".
    static jclass FindClass(const std::string& name);
    // Gives the object's runtime class, which may be a subclass of the type the caller knows it
    // by.
    static jclass GetObjectClass(jobject obj);
    /// A new Java array of the given element class holding the references (0 for a null element).
    static jobjectArray ToObjectArray(const std::vector<jobject>& array, jclass type);
    // A global reference keeps its object alive on every thread until this call, so each
    // NewGlobalRef needs exactly one.
    static void DeleteGlobalRef(jobject ref);
    // Useful in long loops inside one frame. A local reference is valid only on the thread that
    // made it, so it has to be deleted there.
    static void DeleteLocalRef(jobject ref);

    /// Turns a pending Java exception into an AndroidJavaException (text and stack trace), clearing it first.
    static void CheckException();
};

} // namespace AndroidNative::Private
