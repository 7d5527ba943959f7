#pragma once

#include "gameflow/IHubServices.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Game::Analytics
{
class LocalAnalyticsRecorder;
}

namespace Game
{
class VeskNotifications;
}
namespace Game::Main
{
class EventManager;
}
namespace Game::Android::Native
{
class LogsHelper;
}

namespace App
{

struct Settings;

/// The hub's platform services on a desktop: the chat client, the analytics to the local recorder in the state
/// folder; the reminders and the log sending have no plugin.
class PlatformServices final : public Game::IHubServices
{
public:
    PlatformServices(const std::filesystem::path& stateFolder, const Settings& settings);
    ~PlatformServices() override;
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    /// Where the chat raises its events: the hub's bus, asked for when the chat starts.
    void SetBusSource(std::function<Game::Main::EventManager*()> source) { m_Bus = std::move(source); }

    void StartChat(const std::string& user, const std::string& password) override;
    void CloseChat(bool force) override;
    void UpdateChat(float deltaTime) override;
    std::optional<Game::Analytics::AnalyticsBackends> GetAnalyticsBackends() override;
    Game::Analytics::AnalyticsSettings GetAnalyticsSettings() const override { return m_AnalyticsSettings; }
    void PrepareNotifications(const PlayerInfo* player, const Game::Events::GameEventsManager* events) override;
    void CancelAllLocalNotifications() override;
    void SendLogs() override;

private:
    std::function<Game::Main::EventManager*()> m_Bus;
    std::unique_ptr<Game::Analytics::LocalAnalyticsRecorder> m_Recorder;
    Game::Analytics::AnalyticsSettings m_AnalyticsSettings;
    /// No notification plugin on this platform yet: one log line says so.
    std::unique_ptr<Game::VeskNotifications> m_Notifications;
    std::unique_ptr<Game::Android::Native::LogsHelper> m_Logs;
};

} // namespace App
