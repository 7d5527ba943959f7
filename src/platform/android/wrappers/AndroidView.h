/*
 * Places the themed context between the plain context wrapper and the activity, so the C++
 * inheritance matches Java's.
 */
#pragma once

#include "platform/android/wrappers/AndroidContent.h"

namespace AndroidNative::Android::View
{

class ContextThemeWrapper : public Content::ContextWrapper
{
    ORV_JAVA_WRAPPER(ContextThemeWrapper, Content::ContextWrapper, "AndroidNative.Android.View.ContextThemeWrapper")
};

} // namespace AndroidNative::Android::View
