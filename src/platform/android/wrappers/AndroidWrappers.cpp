/*
 * Registers the wrapper types by static objects and defines the wrapper methods that need full
 * types, hand-written JNI or stored results. Most calls go through the base's call helpers by Java
 * method name; array extras, listener callbacks and list results are handled here step by step.
 * Local frames bound the life of the JNI references made on the way, so whatever must outlast a
 * call has to be held by a wrapper or copied into a C++ value.
 */
#include "platform/android/bridge/WrapperClass.h"
#include "platform/android/jni/JavaLookup.h"
#include "platform/android/jni/JavaStrings.h"
#include "platform/android/wrappers/AndroidApp.h"
#include "platform/android/wrappers/AndroidContentPm.h"
#include "platform/android/wrappers/AndroidNet.h"
#include "platform/android/wrappers/AndroidWidget.h"

#include <stdexcept>

namespace AndroidNative
{
namespace
{
using Assets::AndroidNative::Android::Content::Pm::PackageInfo;
using namespace Android::App;
using namespace Android::Content;
using namespace Android::Content::Pm;
using namespace Android::Os;

// Every wrapper that a Java object can be wrapped in, for the calls that find the most specific one.
const Private::RegisterWrapper<Java::Lang::Object> OBJECT;
// These constants register their types while static objects are being initialised. The order
// across source files is not fixed, so a static initialiser elsewhere cannot count on finding
// them. A new wrapper type needs its own line here to be found by such calls.
const Private::RegisterWrapper<Java::Lang::Class> CLASS;
const Private::RegisterWrapper<Context> CONTEXT;
const Private::RegisterWrapper<ContextWrapper> CONTEXT_WRAPPER;
const Private::RegisterWrapper<Android::View::ContextThemeWrapper> CONTEXT_THEME_WRAPPER;
const Private::RegisterWrapper<Activity> ACTIVITY;
const Private::RegisterWrapper<Application> APPLICATION;
const Private::RegisterWrapper<Dialog> DIALOG;
const Private::RegisterWrapper<AlertDialog> ALERT_DIALOG;
const Private::RegisterWrapper<AlertDialog::Builder> ALERT_DIALOG_BUILDER;
const Private::RegisterWrapper<ComponentName> COMPONENT_NAME;
const Private::RegisterWrapper<Intent> INTENT;
const Private::RegisterWrapper<LabeledIntent> LABELED_INTENT;
const Private::RegisterWrapper<PackageItemInfo> PACKAGE_ITEM_INFO;
const Private::RegisterWrapper<ComponentInfo> COMPONENT_INFO;
const Private::RegisterWrapper<ActivityInfo> ACTIVITY_INFO;
const Private::RegisterWrapper<ServiceInfo> SERVICE_INFO;
const Private::RegisterWrapper<ProviderInfo> PROVIDER_INFO;
const Private::RegisterWrapper<ApplicationInfo> APPLICATION_INFO;
const Private::RegisterWrapper<ResolveInfo> RESOLVE_INFO;
const Private::RegisterWrapper<PackageManager> PACKAGE_MANAGER;
const Private::RegisterWrapper<PackageInfo> PACKAGE_INFO;
const Private::RegisterWrapper<Android::Net::Uri> URI;
const Private::RegisterWrapper<BaseBundle> BASE_BUNDLE;
const Private::RegisterWrapper<Bundle> BUNDLE;
const Private::RegisterWrapper<Build> BUILD;
const Private::RegisterWrapper<Build::VERSION> BUILD_VERSION;
const Private::RegisterWrapper<Environment> ENVIRONMENT;
const Private::RegisterWrapper<Android::Widget::Toast> TOAST;

} // namespace

std::shared_ptr<Java::Lang::Class> Java::Lang::Object::GetClass()
{
    // An object's Java class never changes, so the stored wrapper cannot go stale.
    if (!mJavaClass)
        mJavaClass = Call<Class>("getClass");
    return mJavaClass;
}

std::shared_ptr<PackageManager> ContextWrapper::GetPackageManager()
{
    return Call<PackageManager>("getPackageManager");
}

std::shared_ptr<Context> ContextWrapper::GetApplicationContext()
{
    // The wrapper type is chosen at run time, so an application object can come back as
    // Application. The cast gives null if the chosen wrapper is not a Context.
    return std::dynamic_pointer_cast<Context>(ObjectCallAutoResolve("getApplicationContext"));
}

// The base is built before the body runs, so Java gets its arguments before the checks below. A
// null pointer therefore goes in as a null text argument and is not read as a C string. The
// package is checked first, so two nulls report the package.
ComponentName::ComponentName(const char* pkg, const char* cls)
    : Object(Private::NewOf<ComponentName>(), {pkg ? Private::JavaArg(pkg) : Private::JavaArg::NullText(),
                                               cls ? Private::JavaArg(cls) : Private::JavaArg::NullText()})
{
    if (!pkg)
        throw std::invalid_argument("Package name is null");
    if (!cls)
        throw std::invalid_argument("Class name is null");
}

Intent& Intent::Builder(const std::string& name, const Private::JavaArgs& args)
{
    // Java's setters return the intent as a new local reference. The frame releases it here;
    // without that, a long chain on a native thread would pile references up until the thread
    // detaches.
    JavaLocalFrame frame(JavaRuntime::Env());
    ObjectCallRaw(name, args);
    return *this;
}

Intent& Intent::SetAction(const std::string& action)
{
    // A null action clears the one the intent had, whereas an empty text would be set as an action
    // of its own.
    return Builder("setAction", {action.empty() ? Private::JavaArg::NullText() : Private::JavaArg(action)});
}

Intent& Intent::PutExtra(const std::string& name, const std::vector<const Intent*>& intents)
{
    jobject object = RequireObject();
    JNIEnv* env = JavaRuntime::Env();
    JavaLocalFrame frame(env);
    // JNI finds a method only by its exact signature. Java declares this overload with
    // Parcelable[], so the signature says so although the array is built from intents; one naming
    // Intent[] would match no method.
    const jmethodID method = RequireMethod(
        RawClass(), "putExtra", "(Ljava/lang/String;[Landroid/os/Parcelable;)Landroid/content/Intent;", false);
    // The order follows the signature: the name first, then the array.
    jvalue args[2];
    args[0].l = JavaStrings::ToJava(env, name);
    args[1].l = ConvertToJNIArray<Intent>(intents);
    // The returned intent is the one already wrapped, so its reference is left for the frame to
    // release, along with the name and the array.
    Private::JNISafe::CallObjectMethod(object, method, args);
    return *this;
}

std::shared_ptr<Android::Net::Uri> Intent::GetData()
{
    return Call<Android::Net::Uri>("getData");
}

std::shared_ptr<ComponentName> Intent::ResolveActivity(PackageManager& pm)
{
    return Call<ComponentName>("resolveActivity", pm);
}

jobject DialogOnClickListener::Invoke(JNIEnv* env, const std::string& method, jobjectArray args)
{
    // Other interface methods and short argument lists end here with null, before an argument is
    // touched.
    if (method != "onClick" || !args || env->GetArrayLength(args) < 2)
        return nullptr;
    JavaLocalFrame frame(env);
    // Index 0 is the dialog, which is not used, and index 1 is the button.
    jobject which = env->GetObjectArrayElement(args, 1);
    Private::JNISafe::CheckException();
    // The button number arrives boxed as an Integer, because the array holds only objects, so
    // intValue is called to unbox it. A click on the positive button gives -1.
    jclass integer = Private::JNISafe::FindClass("java/lang/Integer");
    const jmethodID intValue = env->GetMethodID(integer, "intValue", "()I");
    Private::JNISafe::CheckException();
    const jint value = Private::JNISafe::CallIntMethod(which, intValue, nullptr);
    if (m_OnClick)
        m_OnClick(value);
    // onClick is void in Java, so there is no result to hand back.
    return nullptr;
}

// The button code comes back to the listener: one set with BUTTON_NEGATIVE calls it with -2. The
// proxy goes in under the interface's signature, since the lookup must match the declared
// parameter type and not the proxy's own class.
void AlertDialog::SetButton(int whichButton, const std::string& text, const DialogOnClickListener& listener)
{
    CallVoid("setButton",
             {Private::JavaArg(whichButton), Private::JavaArg(text),
              Private::JavaArg::Reference(listener.RawProxy(), "Landroid/content/DialogInterface$OnClickListener;")});
}

std::vector<std::shared_ptr<ResolveInfo>> PackageManager::QueryIntentActivities(const Intent& intent, int flags)
{
    // Refuses a missing or disposed manager before a frame is opened or Java is called.
    if (!RawObject() || IsDisposed())
        throw std::logic_error("Native object is not initialized");
    JavaLocalFrame frame(JavaRuntime::Env());
    jobject found = ObjectCall("queryIntentActivities", "java/lang/Object", {intent, flags});
    // The list is wrapped as a plain Object, which is enough to call size and get by name.
    Java::Lang::Object list(found);
    const int size = list.Call<std::int32_t>("size");
    std::vector<std::shared_ptr<ResolveInfo>> result;
    // The lower bound of 0 matters for the cast: a size of -1 would turn into a huge unsigned
    // number and make reserve throw.
    result.reserve(static_cast<std::size_t>(std::max(size, 0)));
    for (int i = 0; i < size; ++i)
    {
        // A frame for each item frees its local reference at once, so 300 matches do not hold 300
        // references together. The ResolveInfo outlives the frame and so needs a reference of its
        // own.
        JavaLocalFrame item(JavaRuntime::Env());
        result.push_back(std::make_shared<ResolveInfo>(list.ObjectCall("get", "java/lang/Object", {i})));
    }
    return result;
}

std::shared_ptr<PackageInfo> PackageManager::GetPackageInfo(const std::string& packageName, int flags)
{
    return Call<PackageInfo>("getPackageInfo", packageName, flags);
}

} // namespace AndroidNative

namespace Assets::AndroidNative::Android::Content::Pm
{

int PackageInfo::VersionCode()
{
    // A code equal to the -1 mark would be read again at each call, with the same result.
    if (mVersionCode == -1)
        mVersionCode = Get<std::int32_t>("versionCode");
    return mVersionCode;
}

std::string PackageInfo::VersionName()
{
    // The name is kept once it has text, so "1.2" is read from Java a single time.
    if (mVersionName.empty())
        mVersionName = Get<std::string>("versionName");
    return mVersionName;
}

} // namespace Assets::AndroidNative::Android::Content::Pm
