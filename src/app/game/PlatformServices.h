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
class INotificationPlugin;
class VeskNotifications;
} // namespace Game
namespace Game::Main
{
class EventManager;
}
namespace Game::Android::Native
{
class ILogsSender;
class LogsHelper;
} // namespace Game::Android::Native

namespace App
{

struct Settings;

/// The hub's platform services on a desktop: the chat client; the analytics to the local recorder in the state
/// folder; the reminders and Send Logs through the plugins in Java, each saying once that it is unavailable
/// without Java; the game services of the facade, which on a desktop is the do-nothing one.
class PlatformServices final : public Game::IHubServices
{
public:
    /// Runs the game-services check, which starts Java when the settings let it.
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
    void ReportLeaderboard(const std::string& name, double score) override;
    void StartGameServices() override;
    void RegisteredSuccessfully(bool registered) override;

    /// The folder of the save: the activity's files folder, or the data folder without Java (the same folder).
    static std::filesystem::path SaveFolder(const std::filesystem::path& dataFolder);
    // The social web app (PlatformServicesWeb.cpp)
    void PrepareWebClient(WebAuthorizedHandler onAuthorized, const std::string& guestName) override;
    void ReportSocialLeaderboard(const std::string& name, float score) override;
    void ReportAchievement(int id, int progress) override;

private:
    /// The web app's address and game id, and the helper that shows it (beside the game's program).
    static void ConfigureWebClient(const Settings& settings);

    std::function<Game::Main::EventManager*()> m_Bus;
    std::unique_ptr<Game::Analytics::LocalAnalyticsRecorder> m_Recorder;
    Game::Analytics::AnalyticsSettings m_AnalyticsSettings;
    std::unique_ptr<Game::INotificationPlugin> m_NotificationPlugin;
    std::unique_ptr<Game::VeskNotifications> m_Notifications;
    std::unique_ptr<Game::Android::Native::ILogsSender> m_LogsSender;
    std::unique_ptr<Game::Android::Native::LogsHelper> m_Logs;
};

} // namespace App
