#pragma once

#include <jni.h>
#include <string>

namespace AndroidNative
{

/// Member lookup that accepts the bridge's signatures, which JNI's own lookup refuses: dotted class names,
/// java/lang/Object for a narrower result, a String for a CharSequence, a subclass for its base. The exact form is
/// tried first, then the class's public members are matched by reflection. Leaves no exception pending.
class JavaLookup
{
public:
    /// name "<init>" finds a constructor. Null when nothing matches.
    static jmethodID Method(JNIEnv* env, jclass clazz, const std::string& name, const std::string& signature,
                            bool isStatic);
    static jfieldID Field(JNIEnv* env, jclass clazz, const std::string& name, const std::string& signature,
                          bool isStatic);
};

} // namespace AndroidNative
