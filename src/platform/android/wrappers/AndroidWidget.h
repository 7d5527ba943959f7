/*
 * Wraps Android's short pop-up messages. MakeText builds a toast in Java from a text or a string
 * resource, and nothing appears until Show is called on the result.
 */
#pragma once

#include "platform/android/wrappers/AndroidContent.h"

namespace AndroidNative::Android::Widget
{

class Toast : public Java::Lang::Object
{
    ORV_JAVA_WRAPPER(Toast, Java::Lang::Object, "AndroidNative.Android.Widget.Toast")
    static constexpr int LENGTH_SHORT = 0;
    static constexpr int LENGTH_LONG = 1;

    explicit Toast(const Content::Context& context) : Object(Private::NewOf<Toast>(), {Private::JavaArg(context)}) {}
    void Show() { CallVoid("show"); }
    void Cancel() { CallVoid("cancel"); }
    void SetDuration(int duration) { CallVoid("setDuration", {Private::JavaArg(duration)}); }
    int GetDuration() { return Call<std::int32_t>("getDuration"); }
    // An int second argument is a resource id and a string is the text itself, so the number 42
    // has to be passed as "42" to be shown.
    static std::shared_ptr<Toast> MakeText(const Content::Context& context, int resId, int duration)
    {
        return CallStaticOf<Toast, Toast>("makeText", context, resId, duration);
    }
    static std::shared_ptr<Toast> MakeText(const Content::Context& context, const std::string& text, int duration)
    {
        return CallStaticOf<Toast, Toast>("makeText", context, text, duration);
    }
};

} // namespace AndroidNative::Android::Widget
