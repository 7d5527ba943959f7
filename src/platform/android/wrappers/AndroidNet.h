/*
 * Wraps Android's Uri, which is made by parsing text in Java or by wrapping a reference that a
 * call returned.
 */
#pragma once

#include "platform/android/wrappers/JavaLang.h"

namespace AndroidNative::Android::Net
{

class Uri : public Java::Lang::Object
{
    ORV_JAVA_WRAPPER(Uri, Java::Lang::Object, "AndroidNative.Android.Net.Uri")
    static std::shared_ptr<Uri> Parse(const std::string& text) { return CallStaticOf<Uri, Uri>("parse", text); }
    Uri* GetInternalObject() { return this; }
};

} // namespace AndroidNative::Android::Net
