#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Game
{

/// The notification plugin's calls, with their arguments in the plugin's order. The plugin keeps the pending
/// reminders; one scheduled again under its id replaces the pending one.
class INotificationPlugin
{
public:
    virtual ~INotificationPlugin() = default;

    /// One button of a reminder and the scene object and method that handle it.
    struct Action
    {
        std::string Identifier;
        std::string Title;
        std::string Icon;
        bool Foreground = true;
        std::string HandlerObject;
        std::string HandlerMethod;
    };

    struct Notification
    {
        int id = 0;
        std::int64_t delayMs = 0;
        std::string packageId;
        std::string title;
        std::string message;
        std::string ticker;
        std::string soundName;
        bool sound = true;
        bool vibrate = true;
        bool lights = true;
        int color = 0; ///< 0xRRGGBB
        std::string channel;
        std::vector<Action> actions; ///< none: the plugin gets null
    };

    virtual void SetNotification(const Notification& notification) = 0;
    /// Shown again every repeatMs after the first time.
    virtual void SetRepeatingNotification(const Notification& /*notification*/, std::int64_t /*repeatMs*/) {}
    virtual void RestartGame() {}
    virtual void CancelPendingNotification(int id) = 0;
    virtual void ClearShowingNotifications() = 0;
    virtual void ClearPendingNotifications(int id) = 0;
};

} // namespace Game
