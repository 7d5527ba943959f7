/*
 * Reads a static string field straight through JNI: a pending Java exception is thrown before the
 * text is converted and its local reference released.
 */
#include "platform/android/bridge/JavaTypes.h"

#include "platform/android/jni/JavaStrings.h"

namespace AndroidNative::Private
{

std::string JavaType<std::string>::GetStatic(JNIEnv* env, jclass c, jfieldID f)
{
    jobject value = env->GetStaticObjectField(c, f);
    JNISafe::CheckException();
    std::string text = JavaStrings::FromJava(env, static_cast<jstring>(value));
    JNISafe::DeleteLocalRef(value);
    return text;
}

} // namespace AndroidNative::Private
