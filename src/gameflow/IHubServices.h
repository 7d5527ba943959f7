#pragma once

#include <map>
#include <string>

namespace Game
{

/// The hub's outside services other than the back-end: chat, analytics, notifications, leaderboards and the
/// game-services facade. They come later; every call here has a do-nothing default so that start-up and the frame
/// keep their places. (The back-end clients are the hub's own: GameManager::GetServicesManager.)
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
    virtual void SetApplicationPaused(bool /*paused*/) {}
    virtual void IdentityPlayer(const std::string& /*id*/, const std::map<std::string, std::string>& /*properties*/) {}
    /// Once per run: the save's login and the stored one differ.
    virtual void SendWrongAccEvent(const std::string& /*saveId*/, const std::string& /*prefsId*/) {}
    virtual void PrepareNotifications() {}
    virtual void CancelAllLocalNotifications() {}
    // Social service and game services
    virtual void ReportLeaderboard(const std::string& /*name*/, double /*score*/) {}
    virtual void ReportAchievement(int /*id*/, int /*progress*/) {}
    /// Whether the back-end holds a confirmed game-services binding.
    virtual void RegisteredSuccessfully(bool /*registered*/) {}
};

} // namespace Game
