#pragma once

#include <jni.h>
#include <string>
#include <string_view>

namespace AndroidNative
{

/// Texts cross to Java as UTF-16: JNI's own "UTF" is a modified form that breaks characters beyond U+FFFF.
class JavaStrings
{
public:
    /// A new local reference; throws on malformed UTF-8.
    static jstring ToJava(JNIEnv* env, std::string_view text);
    /// Empty for a null reference.
    static std::string FromJava(JNIEnv* env, jstring text);
};

} // namespace AndroidNative
