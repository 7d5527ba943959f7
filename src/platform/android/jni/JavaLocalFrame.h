#pragma once

#include <jni.h>

namespace AndroidNative
{

/// Local references made inside live until the frame ends. Our thread never returns to Java, so nothing else
/// would ever free them.
class JavaLocalFrame
{
public:
    explicit JavaLocalFrame(JNIEnv* env, jint capacity = 16) : m_Env(env) { m_Env->PushLocalFrame(capacity); }
    ~JavaLocalFrame()
    {
        if (m_Env)
            m_Env->PopLocalFrame(nullptr);
    }
    /// Ends the frame early, keeping one reference: its new local reference in the outer frame.
    jobject Pop(jobject keep)
    {
        JNIEnv* env = m_Env;
        m_Env = nullptr;
        return env->PopLocalFrame(keep);
    }
    JavaLocalFrame(const JavaLocalFrame&) = delete;
    JavaLocalFrame& operator=(const JavaLocalFrame&) = delete;

private:
    JNIEnv* m_Env;
};

} // namespace AndroidNative
