#pragma once

#include "platform/android/LogsHelper.h"

#include <memory>

namespace AndroidNative::Android::App
{
class Activity;
}
namespace AndroidNative::Java::Lang
{
class Object;
}

namespace Game::Android::Native
{

/// Send Logs through the log-sending plugin in Java: "sendLogs" on one LogsSender, with the current activity.
/// Both are made on first use and kept. An error is logged and the game goes on.
class JavaLogsSender final : public ILogsSender
{
public:
    static constexpr const char* SENDER_CLASS = "com.brisklow.ovplugins.LogsSender";

    JavaLogsSender();
    ~JavaLogsSender() override;
    void SendLogs() override;

private:
    AndroidNative::Android::App::Activity& GetActivity();
    AndroidNative::Java::Lang::Object& GetLogsHelper();

    std::shared_ptr<AndroidNative::Android::App::Activity> m_Activity;
    std::unique_ptr<AndroidNative::Java::Lang::Object> m_Logger;
};

} // namespace Game::Android::Native
