/*
 * Reaches Android through JNI to open a share chooser, find the app's storage folders and check
 * for game services. Sharing gathers one send intent per package in Targets before it makes the
 * chooser from them. The folder getters look up a ContextWrapper method, call it on the current
 * activity and turn the java.io.File results into strings while a local frame holds the
 * references. Sharing lets exceptions through; the other calls catch std::exception and give an
 * empty or false answer.
 */
#include "platform/android/AndroidUtils.h"

#include "engine/core/Log.h"
#include "platform/android/bridge/Internal.h"
#include "platform/android/jni/AndroidJavaException.h"
#include "platform/android/jni/JNISafe.h"
#include "platform/android/wrappers/AndroidApp.h"
#include "platform/android/wrappers/AndroidContentPm.h"

#include <algorithm>
#include <stdexcept>

namespace Game::Android
{
namespace
{
using AndroidNative::JavaLocalFrame;
using AndroidNative::JavaRuntime;
using AndroidNative::Android::Content::Intent;
using AndroidNative::Private::Internal;
using AndroidNative::Private::JNISafe;

constexpr const char* MAIL_TYPE = "message/rfc822";

/// The send intents of the chooser, one per package, in the order found.
class Targets
{
public:
    // Keeps references to the three strings, not copies, so a Targets must not outlive the
    // arguments it was built from.
    Targets(const std::string& body, const std::string& subject, const std::string& mimeType)
        : m_Body(body), m_Subject(subject), m_MimeType(mimeType)
    {
    }

    // An app can turn up in both queries of _Share; its first entry stays and keeps its place.
    // With a, b from the first query and b, c from the second, the list is a, b, c.
    void Add(const std::string& package)
    {
        const bool known = std::any_of(m_Intents.begin(), m_Intents.end(),
                                       [&](const auto& intent) { return intent.first == package; });
        if (known)
            return;
        auto intent = std::make_unique<Intent>(Intent::ACTION_SEND);
        intent->SetPackage(package)
            .PutExtra(Intent::EXTRA_SUBJECT, m_Subject)
            .PutExtra(Intent::EXTRA_TEXT, m_Body)
            .SetType(m_MimeType);
        m_Intents.emplace_back(package, std::move(intent));
    }

    std::vector<std::pair<std::string, std::unique_ptr<Intent>>>& Intents() { return m_Intents; }

private:
    const std::string& m_Body;
    const std::string& m_Subject;
    const std::string& m_MimeType;
    std::vector<std::pair<std::string, std::unique_ptr<Intent>>> m_Intents;
};

/// The absolute path of a java.io.File.
std::string AbsolutePath(JNIEnv* env, jobject file)
{
    // This class reference is local and not released here, so the caller needs an open local
    // frame.
    jclass type = JNISafe::FindClass("java/io/File");
    const jmethodID getAbsolutePath = env->GetMethodID(type, "getAbsolutePath", "()Ljava/lang/String;");
    // GetMethodID reports failure as a pending Java exception, which has to be dealt with before
    // the next JNI call.
    JNISafe::CheckException();
    return JNISafe::CallStringMethod(file, getAbsolutePath, nullptr);
}

// Looks the method up on ContextWrapper, a base class of every Activity, so the id works on the
// activity whatever its own class is.
jmethodID ContextMethod(JNIEnv* env, const char* name, const char* signature)
{
    jclass wrapper = JNISafe::FindClass("android/content/ContextWrapper");
    const jmethodID method = env->GetMethodID(wrapper, name, signature);
    JNISafe::CheckException();
    if (!method)
        throw std::runtime_error(std::string("no method ") + name);
    return method;
}

} // namespace

void Utils::Share(const std::string& body, const std::string& subject, const std::vector<std::string>& apps,
                  const std::string& mimeType, const std::string& chooserTitle)
{
    _Share(body, subject, apps, mimeType, chooserTitle);
}

void Utils::_Share(const std::string& body, const std::string& subject, const std::vector<std::string>& apps,
                   const std::string& mimeType, const std::string& chooserTitle)
{
    Intent query(Intent::ACTION_SEND);
    query.SetType(mimeType).PutExtra(Intent::EXTRA_SUBJECT, subject).PutExtra(Intent::EXTRA_TEXT, body);
    Targets targets(body, subject, mimeType);

    const auto activity = Internal::GetCurrentActivity();
    const auto packages = activity->GetPackageManager();
    for (const auto& found : packages->QueryIntentActivities(query, 0))
    {
        const auto info = found->activityInfo();
        if (!info)
            continue;
        const std::string package = info->packageName();
        // The fragment may stand anywhere in the package name: "chat" matches
        // "com.example.chat.lite". An empty apps list matches nothing, which leaves just the mail
        // apps.
        const auto fragment = std::find_if(
            apps.begin(), apps.end(), [&](const std::string& app) { return package.find(app) != std::string::npos; });
        if (fragment != apps.end())
            targets.Add(package);
    }
    // Serves only to find mail apps by their type. What they receive is the ACTION_SEND intent
    // that Targets builds, with the caller's mimeType.
    Intent mail(Intent::ACTION_VIEW);
    mail.SetType(MAIL_TYPE).PutExtra(Intent::EXTRA_SUBJECT, subject).PutExtra(Intent::EXTRA_TEXT, body);
    for (const auto& found : packages->QueryIntentActivities(mail, 0))
        if (const auto info = found->activityInfo())
            targets.Add(info->packageName());

    auto& intents = targets.Intents();
    if (intents.empty())
    {
        Engine::Log::Warning("Share: no app to share with");
        return;
    }
    // With targets a, b and c the chooser is made for a, while b and c go in as its initial
    // intents.
    const auto chooser = Intent::CreateChooser(*intents.front().second, chooserTitle);
    // Borrowed pointers: targets owns the intents and lives until the function returns, after the
    // chooser has been started.
    std::vector<const Intent*> others;
    for (std::size_t i = 1; i < intents.size(); ++i)
        others.push_back(intents[i].second.get());
    chooser->PutExtra(Intent::EXTRA_INITIAL_INTENTS, others);
    activity->StartActivity(*chooser);
}

std::optional<std::string> Utils::GetInternalStoragePath()
{
    try
    {
        JNIEnv* env = JavaRuntime::Env();
        // Frees the local references made below on every way out, including an exception; the path
        // is a C++ string by then.
        JavaLocalFrame frame(env);
        const auto activity = Internal::GetCurrentActivity();
        const jmethodID getFilesDir = ContextMethod(env, "getFilesDir", "()Ljava/io/File;");
        jobject folder = JNISafe::CallObjectMethod(activity->RawObject(), getFilesDir, nullptr);
        if (!folder)
            throw std::runtime_error("no files folder");
        return AbsolutePath(env, folder);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Info("{}", e.what());
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> Utils::GetExternalStoragePath()
{
    try
    {
        JNIEnv* env = JavaRuntime::Env();
        JavaLocalFrame frame(env);
        const auto activity = Internal::GetCurrentActivity();
        const jmethodID getDirs = ContextMethod(env, "getExternalFilesDirs", "(Ljava/lang/String;)[Ljava/io/File;");
        // getExternalFilesDirs takes a folder type, and null asks for the root of the app's
        // external folders. It still has to be passed, as one null jvalue.
        jvalue none{};
        none.l = nullptr;
        auto folders = static_cast<jobjectArray>(JNISafe::CallObjectMethod(activity->RawObject(), getDirs, &none));
        if (!folders)
            throw std::runtime_error("no external folders");
        std::vector<std::string> paths;
        const jsize count = env->GetArrayLength(folders);
        for (jsize i = 0; i < count; ++i)
        {
            // A frame per item keeps references from piling up over the loop.
            JavaLocalFrame item(env);
            jobject folder = env->GetObjectArrayElement(folders, i);
            JNISafe::CheckException();
            // Android gives null for a volume that is not available at the moment. Two folders of
            // which one is null yield one path; if all are null the result is an empty vector, not
            // nullopt.
            if (folder)
                paths.push_back(AbsolutePath(env, folder));
        }
        return paths;
    }
    catch (const std::exception& e)
    {
        Engine::Log::Info("{}", e.what());
        return std::nullopt;
    }
}

bool Utils::IsPlayServicesAvailable()
{
    // Without Java the runtime has said so once already.
    if (!JavaRuntime::Available())
        return false;
    try
    {
        const auto activity = Internal::GetCurrentActivity();
        const auto availability = AndroidNative::Private::JavaObject::CallStatic<AndroidNative::Java::Lang::Object>(
            AVAILABILITY_CLASS, "getInstance");
        if (!availability)
            throw std::runtime_error("no availability check");
        const int code = availability->Call<std::int32_t>("isGooglePlayServicesAvailable", *activity);
        // Logged at error level, as it always was, so that it shows in a filtered device log.
        Engine::Log::Error("GMS: {}", code);
        return code == GMS::SUCCESS;
    }
    catch (const AndroidNative::AndroidJavaException& e)
    {
        // Handled before the general case so that a Java error is logged with its Java stack
        // trace.
        Engine::Log::Error("GMS: {}", e.StackTrace());
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("GMS: {}", e.what());
    }
    return false;
}

} // namespace Game::Android
