/*
 * Calls the Java log sender through the bridge. SendLogs gets the plugin object and the activity
 * from two lazy getters and then makes one call. The try block covers the getters too, and a
 * failed creation leaves the member null, so the next SendLogs tries again.
 */
#include "platform/android/JavaLogsSender.h"

#include "engine/core/Log.h"
#include "platform/android/bridge/Internal.h"
#include "platform/android/jni/AndroidJavaException.h"
#include "platform/android/wrappers/AndroidApp.h"

namespace Game::Android::Native
{
namespace
{
/// The plugin's class as the bridge sees it.
class LogsSenderObject : public AndroidNative::Java::Lang::Object
{
    ORV_JAVA_WRAPPER(LogsSenderObject, AndroidNative::Java::Lang::Object,
                     "AndroidNative.Com.Brisklow.Ovplugins.LogsSender")
    LogsSenderObject() : Object(AndroidNative::Private::NewOf<LogsSenderObject>(), {}) {}
};
} // namespace

// Defined here, where Object is a complete type: the header only declares it, and unique_ptr must
// be able to delete it.
JavaLogsSender::JavaLogsSender() = default;
JavaLogsSender::~JavaLogsSender() = default;

AndroidNative::Android::App::Activity& JavaLogsSender::GetActivity()
{
    if (!m_Activity)
        m_Activity = AndroidNative::Private::Internal::GetCurrentActivity();
    return *m_Activity;
}

AndroidNative::Java::Lang::Object& JavaLogsSender::GetLogsHelper()
{
    if (!m_Logger)
        m_Logger = std::make_unique<LogsSenderObject>();
    return *m_Logger;
}

void JavaLogsSender::SendLogs()
{
    try
    {
        // JavaArg stores the activity's address, which stays valid because m_Activity keeps the
        // object.
        GetLogsHelper().CallVoid("sendLogs", {AndroidNative::Private::JavaArg(GetActivity())});
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("Send Logs: {}", e.what());
    }
}

} // namespace Game::Android::Native
