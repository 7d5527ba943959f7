/*
 * Lets a C++ object answer the calls of a Java interface. The constructor has the Java side create
 * a proxy and gives it this object's address as a long; Java hands that number back with a call,
 * and InvokeNative turns it into the pointer again and forwards to the virtual Invoke.
 * RegisterNatives must have bound InvokeNative before, which JavaRuntime does while starting the
 * machine.
 */
#include "platform/android/jni/JavaInterfaceProxy.h"

#include "engine/core/Log.h"
#include "platform/android/jni/JNISafe.h"
#include "platform/android/jni/JavaLocalFrame.h"
#include "platform/android/jni/JavaRuntime.h"
#include "platform/android/jni/JavaStrings.h"

#include <bit>
#include <cstdint>

namespace AndroidNative
{
namespace
{
constexpr const char* PROXY_CLASS = "orvandel/engine/NativeProxy";
} // namespace

JavaInterfaceProxy::JavaInterfaceProxy(const std::string& interfaceName)
{
    JNIEnv* env = JavaRuntime::Env();
    JavaLocalFrame frame(env);
    jclass type = Private::JNISafe::FindClass(PROXY_CLASS);
    jmethodID create = env->GetStaticMethodID(type, "create", "(Ljava/lang/String;J)Ljava/lang/Object;");
    Private::JNISafe::CheckException();
    jvalue args[2];
    args[0].l = JavaStrings::ToJava(env, interfaceName);
    args[1].j = static_cast<jlong>(std::bit_cast<std::uintptr_t>(this));
    jobject proxy = Private::JNISafe::CallStaticObjectMethod(type, create, args);
    // The local reference ends with the frame, so the member needs a global one.
    m_Proxy = env->NewGlobalRef(proxy);
}

JavaInterfaceProxy::~JavaInterfaceProxy()
{
    try
    {
        JNIEnv* env = JavaRuntime::Env();
        JavaLocalFrame frame(env);
        jclass type = env->FindClass(PROXY_CLASS);
        jmethodID release = type ? env->GetStaticMethodID(type, "release", "(Ljava/lang/Object;)V") : nullptr;
        if (release)
            env->CallStaticVoidMethod(type, release, m_Proxy);
        // JNI calls may not go on with an exception pending, and a destructor has nobody to report
        // one to, so a failed lookup or release is dropped here.
        env->ExceptionClear();
        env->DeleteGlobalRef(m_Proxy);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Warning("Java proxy: {}", e.what());
    }
}

jobject JNICALL JavaInterfaceProxy::InvokeNative(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args)
{
    auto* self = std::bit_cast<JavaInterfaceProxy*>(static_cast<std::uintptr_t>(handle));
    std::string failure;
    try
    {
        return self->Invoke(env, JavaStrings::FromJava(env, method), args);
    }
    catch (const std::exception& e)
    {
        // Copied, because the text of e ends with this handler. It is thrown only if no Java
        // exception is pending: that one reaches the Java caller unchanged.
        failure = e.what();
    }
    // No C++ exception may cross into Java.
    if (!env->ExceptionCheck())
        if (jclass runtime = env->FindClass("java/lang/RuntimeException"))
            env->ThrowNew(runtime, failure.c_str());
    return nullptr;
}

bool JavaInterfaceProxy::RegisterNatives(JNIEnv* env)
{
    // A failure here can leave a Java exception pending; JavaRuntime's start code clears it.
    jclass type = env->FindClass(PROXY_CLASS);
    if (!type)
        return false;
    static const JNINativeMethod METHODS[] = {
        {const_cast<char*>("invokeNative"),
         const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&JavaInterfaceProxy::InvokeNative)},
    };
    const bool bound = env->RegisterNatives(type, METHODS, 1) == JNI_OK;
    env->DeleteLocalRef(type);
    return bound;
}

} // namespace AndroidNative
