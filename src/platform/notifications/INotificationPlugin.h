#pragma once

#include <cstdint>
#include <string>

namespace Game
{

/// The notification plugin's calls, with their arguments in the plugin's order. The plugin keeps the pending
/// reminders; one scheduled again under its id replaces the pending one.
class INotificationPlugin
{
public:
    virtual ~INotificationPlugin() = default;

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
    };

    virtual void SetNotification(const Notification& notification) = 0;
    virtual void CancelPendingNotification(int id) = 0;
    virtual void ClearShowingNotifications() = 0;
    virtual void ClearPendingNotifications(int id) = 0;
};

} // namespace Game
