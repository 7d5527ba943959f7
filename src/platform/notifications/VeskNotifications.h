#pragma once

#include "platform/notifications/INotificationPlugin.h"

#include <optional>

class PlayerInfo;

namespace Game::Events
{
class GameEventsManager;
}

namespace Game
{

/// The reminders scheduled while the game is in the background: the daily reward twice, a week's absence, Energy
/// full again and the next free-energy event. Without a plugin every call is one log line and nothing more.
class VeskNotifications
{
public:
    static constexpr int ID_NOTIF_TAKE_DAILY = 1;
    static constexpr int ID_NOTIF_TAKE_DAILY_2 = 2;
    static constexpr int ID_NOTIF_WEEK = 3;
    static constexpr int ID_NOTIF_FREE_ENERGY = 4;
    static constexpr int ID_NOTIF_FULL_ENERGY = 5;
    static constexpr int NOTIF_COLOR = 0xFF0000;
    static constexpr const char* fullClassName = "com.brisklow.ovplugins.NotificationManager";
    static constexpr const char* bundleIdentifier = "com.brisklow.ov";

    enum class VeskNotificationType
    {
        TakeDailyReward = 0,
        OneWeek = 1,
        FreeEnergy = 2,
        FullEnergy = 3,
    };

    /// plugin: none when the platform has no notifications.
    explicit VeskNotifications(INotificationPlugin* plugin) : m_Plugin(plugin) {}

    /// Replaces the pending reminders with a schedule from the player's state; nothing before a profile exists.
    void PrepareNotifications(const PlayerInfo* player, const Game::Events::GameEventsManager* events);
    /// Clears the shown reminders and the pending 1 to 3; 4 and 5 stay pending.
    void CancelAllLocalNotifications();
    void PrepareNotification(int id, int seconds, const std::string& bodyText, const std::string& actionText);
    void CancelPendingNotification(int id);

    /// Seconds to the soonest start of a log-in resources event still to come.
    static std::optional<int> NextFreeEnergyStart(const Game::Events::GameEventsManager& events);

private:
    /// False, with one log line for the run, without a plugin.
    bool Available();

    INotificationPlugin* m_Plugin;
    bool m_ToldMissing = false;
};

} // namespace Game
