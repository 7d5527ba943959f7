#pragma once

#include <jni.h>
#include <string>

namespace AndroidNative
{

/// A Java interface implemented by a C++ object: Java calls on the proxy arrive at Invoke on the calling thread.
/// The proxy answers nothing once the C++ object is gone.
class JavaInterfaceProxy
{
public:
    explicit JavaInterfaceProxy(const std::string& interfaceName);
    virtual ~JavaInterfaceProxy();
    JavaInterfaceProxy(const JavaInterfaceProxy&) = delete;
    JavaInterfaceProxy& operator=(const JavaInterfaceProxy&) = delete;

    /// The Java object implementing the interface (a global reference the proxy owns).
    jobject RawProxy() const { return m_Proxy; }

    /// Binds the native half of the Java proxy class; false when the class does not match.
    static bool RegisterNatives(JNIEnv* env);

protected:
    /// One call: the method's name and its arguments (boxed; null without any). Returns a local reference or null.
    /// A C++ exception becomes a Java RuntimeException in the caller.
    virtual jobject Invoke(JNIEnv* env, const std::string& method, jobjectArray args) = 0;

private:
    static jobject JNICALL InvokeNative(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args);

    jobject m_Proxy = nullptr;
};

} // namespace AndroidNative
