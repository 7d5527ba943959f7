#pragma once

#include "platform/notifications/INotificationPlugin.h"

namespace Game
{

/// The reminders through the notification plugin in Java: static calls of its manager class by name, with the
/// arguments in the plugin's order. A Java error is logged and the game goes on.
class JavaNotificationPlugin final : public INotificationPlugin
{
public:
    void SetNotification(const Notification& notification) override;
    void SetRepeatingNotification(const Notification& notification, std::int64_t repeatMs) override;
    void CancelPendingNotification(int id) override;
    void ClearShowingNotifications() override;
    void ClearPendingNotifications(int id) override;
    void RestartGame() override;
};

} // namespace Game
