#pragma once

#include "platform/notifications/INotificationPlugin.h"

#include <functional>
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
    static constexpr const char* actionClassName = "com.brisklow.ovplugins.NotificationAction";
    static constexpr const char* bundleIdentifier = "com.brisklow.ov";
    // Sound numbers of the plugin; nothing reads them.
    static constexpr int SOUND_DEF = 0;
    static constexpr int SOUND_BOOST = 1;
    static constexpr int SOUND_COLLECT_CRYSTALS = 2;
    // Preference keys: the on/off switch and the opt-in state, which nothing reads; the attempts are unused.
    static constexpr const char* OV_Notifications = "OV_Notifications";
    static constexpr const char* PushesStatus = "PushesStatus";
    static constexpr const char* PushesAttempts = "PushesAttempts";

    /// The opt-in state of the question that nothing asks.
    enum class PStatus
    {
        None = 0,
        OfferedOnce = 1,
        OfferedTwice = 2,
        Accepted = 3,
    };

    /// A button of a reminder. The game's reminders have none.
    struct Action : INotificationPlugin::Action
    {
        Action() = default;
        /// handlerObject: the scene object of the handler; its method is then "OnAction".
        Action(std::string identifier, std::string title, const std::string& handlerObject = {})
        {
            Identifier = std::move(identifier);
            Title = std::move(title);
            if (!handlerObject.empty())
            {
                HandlerObject = handlerObject;
                HandlerMethod = "OnAction";
            }
        }
    };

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
    void PrepareNotification(int id, int seconds, const std::string& bodyText, const std::string& actionText,
                             const std::vector<Action>& actions = {});
    /// delay in seconds; bgColor 0xRRGGBB. Logged at error level, as the reminders always were.
    void SendNotification(int id, std::int64_t delay, const std::string& title, const std::string& message,
                          const std::string& soundName, int bgColor, bool sound, bool vibrate, bool lights,
                          const std::string& channel, const std::vector<Action>& actions);
    /// delay and timeout (the repeat interval) in seconds. Nothing in the game calls it.
    void SendRepeatingNotification(int id, std::int64_t delay, std::int64_t timeout, const std::string& title,
                                   const std::string& message, const std::string& soundName, int bgColor, bool sound,
                                   bool vibrate, bool lights, const std::string& channel,
                                   const std::vector<Action>& actions);
    void CancelPendingNotification(int id);
    void RestartAndroidGame();

    // The opt-in question and the switch, which nothing in the game uses.
    static void SwitchNotifications(bool isOn);
    static void ChangePushesState(PStatus status);
    static void PushesAccepted();
    /// None becomes OfferedOnce, OfferedOnce OfferedTwice; any other state stays.
    static void PushesDeclined();
    /// Asks the question of key "notifications": Yes accepts, No declines.
    using AskQuestion =
        std::function<void(const std::string& key, std::function<void()> yes, std::function<void()> no)>;
    static void ShowMessage(const AskQuestion& ask);
    static void InitNotifications() {}
    static void TryToOfferNotifications() {}
    static void SetUpLeagueUpdateNotification() {}

    /// Seconds to the soonest start of a log-in resources event still to come.
    static std::optional<int> NextFreeEnergyStart(const Game::Events::GameEventsManager& events);

private:
    /// False, with one log line for the run, without a plugin.
    bool Available();
    static INotificationPlugin::Notification Make(int id, std::int64_t delay, const std::string& title,
                                                  const std::string& message, const std::string& soundName, int bgColor,
                                                  bool sound, bool vibrate, bool lights, const std::string& channel,
                                                  const std::vector<Action>& actions);

    INotificationPlugin* m_Plugin;
    bool m_ToldMissing = false;
};

} // namespace Game
