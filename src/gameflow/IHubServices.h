#pragma once

#include <cstdint>
#include <string>

namespace Game
{

/// The hub's outside services: back-end, chat, analytics, notifications and leaderboards.
/// They come later; every call here has a do-nothing default so that start-up and the frame keep their places.
class IHubServices
{
public:
    virtual ~IHubServices() = default;

    // Back-end
    virtual void Registration() {}
    virtual void CheckAcc(std::int64_t /*context*/) {}
    virtual bool HasLogin() const { return false; }
    /// The device can reach the network (the arena asks before searching).
    virtual bool HasConnection() const { return true; }
    // Chat
    virtual void InitChat() {}
    virtual void CloseChat(bool /*force*/) {}
    virtual void UpdateChat(float /*deltaTime*/) {}
    // Analytics and notifications
    virtual void SetApplicationPaused(bool /*paused*/) {}
    virtual void PrepareNotifications() {}
    virtual void CancelAllLocalNotifications() {}
    // Social service
    virtual void ReportLeaderboard(const std::string& /*name*/, double /*score*/) {}
    virtual void ReportAchievement(int /*id*/, int /*progress*/) {}
};

} // namespace Game
