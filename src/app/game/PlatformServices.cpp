#include "app/game/PlatformServices.h"

#include "app/Settings.h"
#include "platform/analytics/LocalAnalyticsRecorder.h"

namespace App
{

PlatformServices::PlatformServices(const std::filesystem::path& stateFolder, const Settings& settings)
    : m_Recorder(std::make_unique<Game::Analytics::LocalAnalyticsRecorder>(
          (stateFolder / Game::Analytics::LocalAnalyticsRecorder::FILE_NAME).string(),
          static_cast<std::size_t>(settings.logMaxBytes), static_cast<std::size_t>(settings.logFiles)))
{
    m_AnalyticsSettings.projectToken = settings.analyticsToken;
    m_AnalyticsSettings.developerKey = settings.attributionKey;
}

PlatformServices::~PlatformServices() = default;

std::optional<Game::Analytics::AnalyticsBackends> PlatformServices::GetAnalyticsBackends()
{
    return Game::Analytics::AnalyticsBackends{*m_Recorder, *m_Recorder, *m_Recorder};
}

} // namespace App
