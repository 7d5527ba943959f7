#pragma once

#include "gameflow/IHubServices.h"

#include <filesystem>
#include <memory>

namespace Game::Analytics
{
class LocalAnalyticsRecorder;
}

namespace Game
{
class VeskNotifications;
}
namespace Game::Android::Native
{
class LogsHelper;
}

namespace App
{

struct Settings;

/// The hub's platform services on a desktop: the analytics go to the local recorder in the state folder; the
/// reminders and the log sending have no plugin.
class PlatformServices final : public Game::IHubServices
{
public:
    PlatformServices(const std::filesystem::path& stateFolder, const Settings& settings);
    ~PlatformServices() override;
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    std::optional<Game::Analytics::AnalyticsBackends> GetAnalyticsBackends() override;
    Game::Analytics::AnalyticsSettings GetAnalyticsSettings() const override { return m_AnalyticsSettings; }
    void PrepareNotifications(const PlayerInfo* player, const Game::Events::GameEventsManager* events) override;
    void CancelAllLocalNotifications() override;
    void SendLogs() override;

private:
    std::unique_ptr<Game::Analytics::LocalAnalyticsRecorder> m_Recorder;
    Game::Analytics::AnalyticsSettings m_AnalyticsSettings;
    /// No notification plugin on this platform yet: one log line says so.
    std::unique_ptr<Game::VeskNotifications> m_Notifications;
    std::unique_ptr<Game::Android::Native::LogsHelper> m_Logs;
};

} // namespace App
