#include "app/game/PlatformServices.h"

#include "app/Settings.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "platform/analytics/LocalAnalyticsRecorder.h"
#include "platform/android/LogsHelper.h"
#include "platform/notifications/VeskNotifications.h"
#include "social/chat/Chat.h"

namespace App
{

PlatformServices::PlatformServices(const std::filesystem::path& stateFolder, const Settings& settings)
    : m_Recorder(std::make_unique<Game::Analytics::LocalAnalyticsRecorder>(
          (stateFolder / Game::Analytics::LocalAnalyticsRecorder::FILE_NAME).string(),
          static_cast<std::size_t>(settings.logMaxBytes), static_cast<std::size_t>(settings.logFiles))),
      m_Notifications(std::make_unique<Game::VeskNotifications>(nullptr)),
      m_Logs(std::make_unique<Game::Android::Native::LogsHelper>(nullptr))
{
    m_AnalyticsSettings.projectToken = settings.analyticsToken;
    m_AnalyticsSettings.developerKey = settings.attributionKey;
}

PlatformServices::~PlatformServices() = default;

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
            chat.Clear();
            return;
        }
    }
    else
        chat.Configure(user, password).Clear();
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

std::optional<Game::Analytics::AnalyticsBackends> PlatformServices::GetAnalyticsBackends()
{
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

} // namespace App
