/*
 * Runs JNI calls and field accesses and turns a Java exception they leave pending into a C++
 * AndroidJavaException. The calls share one shape: take the environment from JavaRuntime, make the
 * raw call, run CheckException, and only then return the result. String variants build on the
 * object variants and hand the reference to TakeString, so they return plain text. Other object
 * results are local references, which the caller releases or leaves to an enclosing local frame.
 */
#include "platform/android/jni/JNISafe.h"

#include "platform/android/jni/AndroidJavaException.h"
#include "platform/android/jni/JavaRuntime.h"
#include "platform/android/jni/JavaStrings.h"

namespace AndroidNative::Private
{
namespace
{

JNIEnv* Env()
{
    return JavaRuntime::Env();
}

/// The text of a string result; the local reference goes at once.
std::string TakeString(JNIEnv* env, jobject text)
{
    std::string result = JavaStrings::FromJava(env, static_cast<jstring>(text));
    if (text)
        env->DeleteLocalRef(text);
    return result;
}

} // namespace

// Each type in the list gets four functions; Name Int with Type jint gives CallIntMethod, which
// runs JNI's CallIntMethodA. The result of a call that raised an exception has no meaning, and
// CheckException throws before it can be returned.
#define ORV_JNI_DEFINE(Name, Type)                                                                                     \
    Type JNISafe::Call##Name##Method(jobject obj, jmethodID methodId, const jvalue* args)                              \
    {                                                                                                                  \
        Type result = Env()->Call##Name##MethodA(obj, methodId, args);                                                 \
        CheckException();                                                                                              \
        return result;                                                                                                 \
    }                                                                                                                  \
    Type JNISafe::CallStatic##Name##Method(jclass clazz, jmethodID methodId, const jvalue* args)                       \
    {                                                                                                                  \
        Type result = Env()->CallStatic##Name##MethodA(clazz, methodId, args);                                         \
        CheckException();                                                                                              \
        return result;                                                                                                 \
    }                                                                                                                  \
    Type JNISafe::Get##Name##Field(jobject obj, jfieldID fieldId)                                                      \
    {                                                                                                                  \
        Type result = Env()->Get##Name##Field(obj, fieldId);                                                           \
        CheckException();                                                                                              \
        return result;                                                                                                 \
    }                                                                                                                  \
    void JNISafe::Set##Name##Field(jobject obj, jfieldID fieldId, Type value)                                          \
    {                                                                                                                  \
        Env()->Set##Name##Field(obj, fieldId, value);                                                                  \
        CheckException();                                                                                              \
    }
ORV_JNI_VALUE_TYPES(ORV_JNI_DEFINE)
#undef ORV_JNI_DEFINE

void JNISafe::CallVoidMethod(jobject obj, jmethodID methodId, const jvalue* args)
{
    Env()->CallVoidMethodA(obj, methodId, args);
    CheckException();
}

void JNISafe::CallStaticVoidMethod(jclass clazz, jmethodID methodId, const jvalue* args)
{
    Env()->CallStaticVoidMethodA(clazz, methodId, args);
    CheckException();
}

std::string JNISafe::CallStringMethod(jobject obj, jmethodID methodId, const jvalue* args)
{
    // CallObjectMethod has thrown any Java exception before TakeString runs, so the reference is
    // either the real result or Java's null.
    return TakeString(Env(), CallObjectMethod(obj, methodId, args));
}

std::string JNISafe::CallStaticStringMethod(jclass clazz, jmethodID methodId, const jvalue* args)
{
    return TakeString(Env(), CallStaticObjectMethod(clazz, methodId, args));
}

std::string JNISafe::GetStringField(jobject obj, jfieldID fieldId)
{
    return TakeString(Env(), GetObjectField(obj, fieldId));
}

void JNISafe::SetStringField(jobject obj, jfieldID fieldId, const std::string& value)
{
    JNIEnv* env = Env();
    jstring text = JavaStrings::ToJava(env, value);
    // Creating the Java string can itself raise an exception, for example when memory runs out,
    // and the field must not be set while one is pending.
    CheckException();
    SetObjectField(obj, fieldId, text);
    // The field now keeps the string alive, so the local reference is no longer needed.
    env->DeleteLocalRef(text);
}

jobject JNISafe::NewObject(jclass clazz, jmethodID methodId, const jvalue* args)
{
    // methodId must be a constructor of clazz; the new object comes back as a local reference.
    jobject result = Env()->NewObjectA(clazz, methodId, args);
    CheckException();
    return result;
}

jclass JNISafe::FindClass(const std::string& name)
{
    // This is JNI's own lookup, which takes slashed names such as java/lang/String. On a native
    // thread with no Java code on its stack it sees only system classes, not those of the app.
    jclass result = Env()->FindClass(name.c_str());
    CheckException();
    return result;
}

jclass JNISafe::GetObjectClass(jobject obj)
{
    jclass result = Env()->GetObjectClass(obj);
    CheckException();
    return result;
}

jobjectArray JNISafe::ToObjectArray(const std::vector<jobject>& array, jclass type)
{
    JNIEnv* env = Env();
    // The slots start as null, and an empty vector gives an array of length zero rather than null.
    jobjectArray result = env->NewObjectArray(static_cast<jsize>(array.size()), type, nullptr);
    CheckException();
    for (std::size_t i = 0; i < array.size(); ++i)
    {
        env->SetObjectArrayElement(result, static_cast<jsize>(i), array[i]);
        // An element that doesn't fit the array's type raises an exception. With three references
        // and a bad second one, the loop stops at i = 1: the array is released, which JNI allows
        // while an exception is pending, and CheckException throws, so the third is never stored.
        if (env->ExceptionCheck())
        {
            env->DeleteLocalRef(result);
            CheckException();
        }
    }
    return result;
}

void JNISafe::DeleteGlobalRef(jobject ref)
{
    // A null reference is skipped, so an owner that never got one can call this too.
    if (ref)
        Env()->DeleteGlobalRef(ref);
}

void JNISafe::DeleteLocalRef(jobject ref)
{
    if (ref)
        Env()->DeleteLocalRef(ref);
}

// Must run right after a JNI call that can raise, because most JNI functions may not be called
// while an exception is pending. It returns quietly when there is none; otherwise it clears the
// exception, collects its text and stack trace through Java, and throws.
void JNISafe::CheckException()
{
    JNIEnv* env = Env();
    jthrowable error = env->ExceptionOccurred();
    if (!error)
        return;
    // Clearing comes before the lookups below, which are JNI calls themselves; the local reference
    // in error keeps the exception object usable afterwards.
    env->ExceptionClear();
    // A helper that fails leaves the message or the trace empty, never a new pending exception.
    const auto quiet = [env](auto result)
    {
        // The JNI call in the argument has already run here, so this sees the exception that it
        // raised, and the caller gets null in place of an unusable result.
        if (env->ExceptionCheck())
        {
            env->ExceptionClear();
            return decltype(result){};
        }
        return result;
    };
    std::string message;
    std::string trace;
    // Both are system classes, so this lookup finds them on native threads too.
    jclass throwable = quiet(env->FindClass("java/lang/Throwable"));
    jclass log = quiet(env->FindClass("android/util/Log"));
    if (throwable)
        if (jmethodID toString = quiet(env->GetMethodID(throwable, "toString", "()Ljava/lang/String;")))
            message = TakeString(env, quiet(env->CallObjectMethod(error, toString)));
    if (log)
        if (jmethodID stack =
                quiet(env->GetStaticMethodID(log, "getStackTraceString", "(Ljava/lang/Throwable;)Ljava/lang/String;")))
            trace = TakeString(env, quiet(env->CallStaticObjectMethod(log, stack, error)));
    // The throw below skips any later code, so the local references are released first; message
    // and trace are C++ copies by now.
    env->DeleteLocalRef(error);
    if (throwable)
        env->DeleteLocalRef(throwable);
    if (log)
        env->DeleteLocalRef(log);
    throw AndroidJavaException(message, trace);
}

} // namespace AndroidNative::Private
