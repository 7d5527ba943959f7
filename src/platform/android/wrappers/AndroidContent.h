/*
 * Gives C++ the Android context, component name and intent, and lets a C++ callback serve as a
 * dialog's click listener. Intent setters call Java and return the same C++ intent, so calls can
 * be chained; getters and the chooser return fresh values or wrappers. Calls run from C++ to Java
 * except in the listener, where Java calls a proxy that ends in the stored function.
 */
#pragma once

#include "platform/android/bridge/JavaProxy.h"
#include "platform/android/wrappers/AndroidOs.h"

#include <functional>
#include <vector>

namespace AndroidNative::Android::Net
{
// Only named here, as this header uses it just as a pointer's target. Methods that return it are
// defined in the .cpp, where the full type is known.
class Uri;
}
namespace AndroidNative::Android::Content::Pm
{
// The header that defines this type derives a class from Intent and so includes this one.
// Including it back would make a cycle, hence the bare declaration.
class PackageManager;
}

namespace AndroidNative::Android::Content
{

class Context : public Java::Lang::Object
{
    // The two pure virtual methods make this type abstract: a context returned by Java has to be
    // held in a derived wrapper such as ContextWrapper.
    ORV_JAVA_WRAPPER(Context, Java::Lang::Object, "AndroidNative.Android.Content.Context")
    virtual std::shared_ptr<Pm::PackageManager> GetPackageManager() = 0;
    virtual std::string GetPackageName() = 0;
};

class ContextWrapper : public Context
{
    ORV_JAVA_WRAPPER(ContextWrapper, Context, "AndroidNative.Android.Content.ContextWrapper")
    std::shared_ptr<Pm::PackageManager> GetPackageManager() override;
    std::string GetPackageName() override { return Call<std::string>("getPackageName"); }
    /// In the most specific wrapper the game has for it.
    std::shared_ptr<Context> GetApplicationContext();
};

class ComponentName : public Java::Lang::Object
{
    ORV_JAVA_WRAPPER(ComponentName, Java::Lang::Object, "AndroidNative.Android.Content.ComponentName")
    /// Null texts are refused, after Java has made the object.
    ComponentName(const char* pkg, const char* cls);
    ComponentName* GetInternalObject() { return this; }
};

// Parcelable adds no Java call. It only marks in C++ that an intent may go into an array extra.
class Intent : public Java::Lang::Object, public Os::Parcelable
{
    ORV_JAVA_WRAPPER(Intent, Java::Lang::Object, "AndroidNative.Android.Content.Intent")
    static constexpr const char* ACTION_CHOOSER = "android.intent.action.CHOOSER";
    static constexpr const char* ACTION_VIEW = "android.intent.action.VIEW";
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* ACTION_PICK_ACTIVITY = "android.intent.action.PICK_ACTIVITY";
    static constexpr const char* EXTRA_SUBJECT = "android.intent.extra.SUBJECT";
    static constexpr const char* EXTRA_TITLE = "android.intent.extra.TITLE";
    static constexpr const char* EXTRA_INTENT = "android.intent.extra.INTENT";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";
    static constexpr const char* EXTRA_INITIAL_INTENTS = "android.intent.extra.INITIAL_INTENTS";
    // Each flag is a single bit, so flags combine with |: 1 | 268435456 gives 268435457, which
    // grants reading and starts a new task.
    static constexpr int FLAG_GRANT_READ_URI_PERMISSION = 1;
    static constexpr int FLAG_GRANT_WRITE_URI_PERMISSION = 2;
    static constexpr int FLAG_ACTIVITY_MULTIPLE_TASK = 134217728;
    static constexpr int FLAG_ACTIVITY_NEW_TASK = 268435456;

    // Passes the action on as it is, even when empty, unlike SetAction. The constructor below
    // takes a ready argument list for Java's other constructors.
    explicit Intent(const std::string& action) : Object(Private::NewOf<Intent>(), {Private::JavaArg(action)}) {}
    explicit Intent(const Private::JavaArgs& args) : Object(Private::NewOf<Intent>(), args) {}

    /// An empty action is sent as null.
    Intent& SetAction(const std::string& action);
    Intent& SetType(const std::string& type) { return Builder("setType", {Private::JavaArg(type)}); }
    Intent& PutExtra(const std::string& name, const std::string& text)
    {
        return Builder("putExtra", {Private::JavaArg(name), Private::JavaArg(text)});
    }
    /// The extra as an array of parcelables.
    Intent& PutExtra(const std::string& name, const std::vector<const Intent*>& intents);
    Intent& PutExtras(const Os::Bundle& bundle) { return Builder("putExtras", {Private::JavaArg(bundle)}); }
    Intent& SetPackage(const std::string& package) { return Builder("setPackage", {Private::JavaArg(package)}); }
    Intent& SetComponent(const ComponentName& component)
    {
        return Builder("setComponent", {Private::JavaArg(component)});
    }
    std::string GetStringExtra(const std::string& name) { return Call<std::string>("getStringExtra", name); }
    std::string GetPackage() { return Call<std::string>("getPackage"); }
    std::shared_ptr<Net::Uri> GetData();
    std::shared_ptr<ComponentName> ResolveActivity(Pm::PackageManager& pm);
    void RemoveExtra(const std::string& name) { CallVoid("removeExtra", {Private::JavaArg(name)}); }
    // Returns a new intent that wraps the target, so further setters must be called on the result
    // to affect the chooser.
    static std::shared_ptr<Intent> CreateChooser(const Intent& target, const std::string& title)
    {
        return CallStaticOf<Intent, Intent>("createChooser", target, title);
    }
    Intent* GetInternalObject() { return this; }

protected:
    /// A builder call, which returns the intent itself; its reference goes at once.
    Intent& Builder(const std::string& name, const Private::JavaArgs& args);
};

/// A dialog's click listener implemented here: Java's onClick(dialog, which) calls the callback with which.
class DialogOnClickListener : public Private::JavaProxy
{
public:
    // The dollar sign joins a nested Java type to its outer one, as Java's own class names do.
    static constexpr const char* JAVA_INTERFACE = "android.content.DialogInterface$OnClickListener";

    explicit DialogOnClickListener(std::function<void(int which)> onClick)
        : JavaProxy(JAVA_INTERFACE), m_OnClick(std::move(onClick))
    {
    }

protected:
    // Runs when Java calls the proxy; the arguments arrive as an array of objects, so the int is
    // boxed.
    jobject Invoke(JNIEnv* env, const std::string& method, jobjectArray args) override;

private:
    // May be empty; a click is then accepted and nothing is called.
    std::function<void(int)> m_OnClick;
};

} // namespace AndroidNative::Android::Content
