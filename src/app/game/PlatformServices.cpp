/*
 * Gives the hub its chat, analytics, notifications, log sending and game services on this
 * platform. The constructor builds the local recorder, gives Java its chance to start and then
 * wraps the Java plugins, or null where there are none, in helpers that the later calls go
 * through. Chat and game services are reached through shared instances, so this class holds only
 * the source of the bus the chat reports to.
 */
#include "app/game/PlatformServices.h"

#include "app/Settings.h"
#include "engine/core/Log.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "platform/analytics/LocalAnalyticsRecorder.h"
#include "platform/android/AndroidUtils.h"
#include "platform/android/JavaLogsSender.h"
#include "platform/android/jni/JavaRuntime.h"
#include "platform/gamecenter/GameCenter.h"
#include "platform/notifications/JavaNotificationPlugin.h"
#include "platform/notifications/VeskNotifications.h"
#include "social/chat/Chat.h"

namespace App
{

using Game::GameCenter::GameCenter;

PlatformServices::PlatformServices(const std::filesystem::path& stateFolder, const Settings& settings)
    : m_Recorder(std::make_unique<Game::Analytics::LocalAnalyticsRecorder>(
          (stateFolder / Game::Analytics::LocalAnalyticsRecorder::FILE_NAME).string(),
          static_cast<std::size_t>(settings.logMaxBytes), static_cast<std::size_t>(settings.logFiles)))
{
    m_AnalyticsSettings.projectToken = settings.analyticsToken;
    m_AnalyticsSettings.developerKey = settings.attributionKey;
    // The first use of Java, which starts it (or finds it switched off or missing, once).
    GameCenter::Instance();
    // Asked only after the line above, because the answer depends on Java having been started.
    // Without Java both plugins stay null and the helpers below are built around null.
    if (AndroidNative::JavaRuntime::Available())
    {
        m_NotificationPlugin = std::make_unique<Game::JavaNotificationPlugin>();
        m_LogsSender = std::make_unique<Game::Android::Native::JavaLogsSender>();
    }
    // The helpers get plain pointers to plugins owned by this class. In the header each plugin is
    // declared before its helper, so destruction, which runs in reverse, removes the helper first;
    // keep that order.
    m_Notifications = std::make_unique<Game::VeskNotifications>(m_NotificationPlugin.get());
    m_Logs = std::make_unique<Game::Android::Native::LogsHelper>(m_LogsSender.get());
    ConfigureWebClient(settings);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the full definitions.
PlatformServices::~PlatformServices() = default;

// The bus is fetched again on every start, even when the chat is already logged in. The user and
// password are used only if the client has not been configured yet.
void PlatformServices::StartChat(const std::string& user, const std::string& password)
{
    using Game::Network::Chat::ChatState;
    Game::Network::Chat::IChat& chat = Game::Network::Chat::Chat::GetInstance();
    // The hub's bus is always the chat's kind.
    chat.SetEventManager(static_cast<VeskNet::VeskNetEventsManager*>(m_Bus ? m_Bus() : nullptr));
    if (chat.IsConfigured())
    {
        if (chat.IsLogined())
            return;
        if (chat.GetState() == ChatState::Logined || chat.GetState() == ChatState::Logining)
        {
            // The state says logged in or logging in while IsLogined says no. The client is
            // cleared and this call ends without connecting, so a connection takes another
            // StartChat.
            chat.Clear();
            return;
        }
    }
    else
        chat.Configure(user, password).Clear();
    // Reached by a client configured just now, and by a configured one in any other state.
    chat.Connect();
}

void PlatformServices::CloseChat(bool force)
{
    Game::Network::Chat::Chat::GetInstance().Close(force);
}

void PlatformServices::UpdateChat(float deltaTime)
{
    Game::Network::Chat::Chat::GetInstance().FixedUpdate(deltaTime);
}

std::filesystem::path PlatformServices::SaveFolder(const std::filesystem::path& dataFolder)
{
    if (!AndroidNative::JavaRuntime::Available())
        return dataFolder;
    // Java may be running and still give no path; the data folder is then used, as it is without
    // Java.
    return Game::Android::Utils::GetInternalStoragePath().value_or(dataFolder.string());
}

std::optional<Game::Analytics::AnalyticsBackends> PlatformServices::GetAnalyticsBackends()
{
    // One recorder fills all three roles, so everything sent to them ends up in the same place.
    return Game::Analytics::AnalyticsBackends{*m_Recorder, *m_Recorder, *m_Recorder};
}

void PlatformServices::PrepareNotifications(const PlayerInfo* player, const Game::Events::GameEventsManager* events)
{
    m_Notifications->PrepareNotifications(player, events);
}

void PlatformServices::CancelAllLocalNotifications()
{
    m_Notifications->CancelAllLocalNotifications();
}

void PlatformServices::SendLogs()
{
    m_Logs->SendLogs();
}

void PlatformServices::ReportLeaderboard(const std::string& name, double score)
{
    // The cast drops the fraction, so a score of 1234.9 is posted as 1234. The callback holds its
    // own copy of the name for the warning.
    GameCenter::Instance().GetLeaderboardManager().Sumbit(static_cast<std::int64_t>(score), name,
                                                          [name](bool success)
                                                          {
                                                              if (!success)
                                                                  Engine::Log::Warning("Leaderboard {}: not posted",
                                                                                       name);
                                                          });
}

void PlatformServices::StartGameServices()
{
    GameCenter::StartUp();
}

void PlatformServices::RegisteredSuccessfully(bool registered)
{
    GameCenter::RegisteredSuccessfully(registered);
}

} // namespace App
