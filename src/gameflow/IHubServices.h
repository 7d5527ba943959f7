#pragma once

#include "platform/analytics/AnalyticsEvents.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class PlayerInfo;
namespace Game::Events
{
class GameEventsManager;
}

namespace Game
{

/// The hub's outside services other than the back-end: chat, analytics back-ends, notifications, leaderboards and
/// the game-services facade. Every call has a do-nothing default, so that a headless hub or a test supplies only
/// what it watches. (The back-end clients are the hub's own: GameManager::GetServicesManager.)
class IHubServices
{
public:
    virtual ~IHubServices() = default;

    /// The device can reach the network (the arena asks before searching).
    virtual bool HasConnection() const { return true; }
    // Chat
    /// Configures the chat for these credentials when it is not yet, and connects it unless it is logging in or
    /// logged in already.
    virtual void StartChat(const std::string& /*user*/, const std::string& /*password*/) {}
    virtual void CloseChat(bool /*force*/) {}
    virtual void UpdateChat(float /*deltaTime*/) {}
    // Analytics and notifications
    /// The back-ends the hub's analytics sends to; none: the hub makes no analytics hub.
    virtual std::optional<Analytics::AnalyticsBackends> GetAnalyticsBackends() { return std::nullopt; }
    virtual Analytics::AnalyticsSettings GetAnalyticsSettings() const { return {}; }
    /// The app goes to the background: the reminders from this player's state.
    virtual void PrepareNotifications(const PlayerInfo* /*player*/, const Game::Events::GameEventsManager* /*events*/)
    {
    }
    virtual void CancelAllLocalNotifications() {}
    /// The settings window's Send Logs.
    virtual void SendLogs() {}
    // Social web app
    using WebAuthorizedHandler = std::function<void(const std::map<std::string, std::string>&)>;
    /// Makes the social web client, hands it the handler of its player-authorised event and logs in as a guest.
    virtual void PrepareWebClient(WebAuthorizedHandler /*onAuthorized*/, const std::string& /*guestName*/) {}
    virtual void ReportSocialLeaderboard(const std::string& /*name*/, float /*score*/) {}
    virtual void ReportAchievement(int /*id*/, int /*progress*/) {}
    // Game services
    virtual void ReportLeaderboard(const std::string& /*name*/, double /*score*/) {}
    /// The start-up's last step: prepares the game services and signs in again when the last sign-in succeeded.
    virtual void StartGameServices() {}
    /// Whether the back-end holds a confirmed game-services binding.
    virtual void RegisteredSuccessfully(bool /*registered*/) {}
};

} // namespace Game
