/*
 * Forwards calls on Android's activity, application and dialog classes to Java by method name,
 * through the shared wrapper base. An alert dialog comes from its nested builder, or wraps a
 * reference that Java returned, and then takes its message and buttons before it is shown. The
 * title setters return the dialog for chaining, while the alert dialog's own setters return
 * nothing and so end a chain.
 */
#pragma once

#include "platform/android/wrappers/AndroidView.h"

namespace AndroidNative::Android::App
{

class Activity : public View::ContextThemeWrapper
{
    ORV_JAVA_WRAPPER(Activity, View::ContextThemeWrapper, "AndroidNative.Android.App.Activity")
    void StartActivity(const Content::Intent& intent) { CallVoid("startActivity", {Private::JavaArg(intent)}); }
};

class Application : public Content::ContextWrapper
{
    ORV_JAVA_WRAPPER(Application, Content::ContextWrapper, "AndroidNative.Android.App.Application")
};

class Dialog : public Java::Lang::Object
{
    ORV_JAVA_WRAPPER(Dialog, Java::Lang::Object, "AndroidNative.Android.App.Dialog")
    static constexpr int BUTTON_POSITIVE = -1;
    static constexpr int BUTTON_NEGATIVE = -2;
    static constexpr int BUTTON_NEUTRAL = -3;

    Dialog& SetTitle(const std::string& text)
    {
        CallVoid("setTitle", {Private::JavaArg(text)});
        return *this;
    }
    // The number is a string resource id that Java resolves, so SetTitle(5) looks up resource 5
    // and does not show the text "5".
    Dialog& SetTitle(int titleId)
    {
        CallVoid("setTitle", {Private::JavaArg(titleId)});
        return *this;
    }
    void Show() { CallVoid("show"); }
};

class AlertDialog : public Dialog
{
    ORV_JAVA_WRAPPER(AlertDialog, Dialog, "AndroidNative.Android.App.AlertDialog")
    void SetMessage(const std::string& message) { CallVoid("setMessage", {Private::JavaArg(message)}); }
    void SetButton(int whichButton, const std::string& text, const Content::DialogOnClickListener& listener);

    class Builder : public Java::Lang::Object
    {
        ORV_JAVA_WRAPPER_NEW_ONLY(Builder, Java::Lang::Object, "AndroidNative.Android.App.AlertDialog$Builder")
        explicit Builder(const Private::JavaArgs& args) : Object(Private::NewOf<Builder>(), args) {}
        // The dialog comes back still hidden, so it can be changed before its own Show; the
        // builder's Show creates and displays it in one call.
        std::shared_ptr<AlertDialog> Create() { return Call<AlertDialog>("create"); }
        std::shared_ptr<AlertDialog> Show() { return Call<AlertDialog>("show"); }
    };
};

} // namespace AndroidNative::Android::App
