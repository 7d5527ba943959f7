#include "app/game/PlatformServices.h"

#include "app/Settings.h"
#include "platform/analytics/LocalAnalyticsRecorder.h"
#include "platform/android/LogsHelper.h"
#include "platform/notifications/VeskNotifications.h"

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
