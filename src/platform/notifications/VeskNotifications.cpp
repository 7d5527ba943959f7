/*
 * Schedules and cancels the game's local reminders and stores the opt-in answers in the
 * preferences. PrepareNotifications first clears the shown reminders and the daily and weekly
 * ones, then passes each new one through PrepareNotification and SendNotification to Make, which
 * turns seconds into the plugin's milliseconds. The plugin pointer may be null, so each use of it
 * comes after Available or a direct check. It is not owned here and must outlive this object.
 */
#include "platform/notifications/VeskNotifications.h"

#include "engine/core/Log.h"
#include "engine/system/Preferences.h"
#include "foundation/time/VeskTime.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/events/EventTiming.h"
#include "player/events/GameEventInfo.h"

#include <cmath>
#include <utility>

namespace Game
{
namespace
{
constexpr int DAY = 86400;

std::string Body(VeskNotifications::VeskNotificationType type)
{
    // Indexed by the enum's value, so the names must keep the order of VeskNotificationType:
    // FullEnergy is 3 and reads the fourth. A new type without a name here would read past the
    // end.
    static constexpr const char* NAMES[] = {"TakeDailyReward", "OneWeek", "FreeEnergy", "FullEnergy"};
    return LocalizeHelper::GetLocalizedNotification(NAMES[static_cast<int>(type)]);
}
} // namespace

bool VeskNotifications::Available()
{
    if (m_Plugin)
        return true;
    // The exchange sets the flag and returns its old value in one step, so the first call logs and
    // later ones on this object stay silent.
    if (!std::exchange(m_ToldMissing, true))
        Engine::Log::Info("Notifications: not available on this platform");
    return false;
}

void VeskNotifications::CancelAllLocalNotifications()
{
    if (!Available())
        return;
    // Shown reminders go all at once, pending ones only id by id.
    m_Plugin->ClearShowingNotifications();
    for (int id : {ID_NOTIF_TAKE_DAILY, ID_NOTIF_TAKE_DAILY_2, ID_NOTIF_WEEK})
        m_Plugin->ClearPendingNotifications(id);
}

void VeskNotifications::CancelPendingNotification(int id)
{
    if (Available())
        m_Plugin->CancelPendingNotification(id);
}

void VeskNotifications::PrepareNotification(int id, int seconds, const std::string& bodyText,
                                            const std::string& actionText, const std::vector<Action>& actions)
{
    // The texts change places here: SendNotification takes the title first, so actionText becomes
    // the title and bodyText the message. The sound name is empty while the sound switch is on.
    SendNotification(id, seconds, actionText, bodyText, "", NOTIF_COLOR, true, true, true, "default", actions);
}

INotificationPlugin::Notification VeskNotifications::Make(int id, std::int64_t delay, const std::string& title,
                                                          const std::string& message, const std::string& soundName,
                                                          int bgColor, bool sound, bool vibrate, bool lights,
                                                          const std::string& channel,
                                                          const std::vector<Action>& actions)
{
    INotificationPlugin::Notification n;
    n.id = id;
    // The product is 64-bit. A week is 604,800,000 ms and would still fit an int, but a delay of
    // 25 days would not.
    n.delayMs = delay * 1000;
    n.packageId = bundleIdentifier;
    n.title = title;
    n.message = message;
    n.ticker = message;
    n.soundName = soundName;
    n.sound = sound;
    n.vibrate = vibrate;
    n.lights = lights;
    // Drops all but the low 24 bits, so a colour with an alpha byte such as 0xFFFF0000 is sent as
    // 0xFF0000.
    n.color = bgColor & 0xFFFFFF;
    n.channel = channel;
    // Copies only the base part of each Action, which loses nothing as the derived type adds
    // constructors but no fields.
    n.actions.assign(actions.begin(), actions.end());
    return n;
}

void VeskNotifications::SendNotification(int id, std::int64_t delay, const std::string& title,
                                         const std::string& message, const std::string& soundName, int bgColor,
                                         bool sound, bool vibrate, bool lights, const std::string& channel,
                                         const std::vector<Action>& actions)
{
    if (!Available())
        return;
    // Logged at error level, as the reminders always were, so that they show in a filtered device log.
    Engine::Log::Error("SendNotification: {} => {}", id, fullClassName);
    m_Plugin->SetNotification(
        Make(id, delay, title, message, soundName, bgColor, sound, vibrate, lights, channel, actions));
}

void VeskNotifications::SendRepeatingNotification(int id, std::int64_t delay, std::int64_t timeout,
                                                  const std::string& title, const std::string& message,
                                                  const std::string& soundName, int bgColor, bool sound, bool vibrate,
                                                  bool lights, const std::string& channel,
                                                  const std::vector<Action>& actions)
{
    // Both times arrive in seconds; Make converts the delay, and the interval is converted here.
    if (Available())
        m_Plugin->SetRepeatingNotification(
            Make(id, delay, title, message, soundName, bgColor, sound, vibrate, lights, channel, actions),
            timeout * 1000);
}

void VeskNotifications::RestartAndroidGame()
{
    if (Available())
        m_Plugin->RestartGame();
}

void VeskNotifications::SwitchNotifications(bool isOn)
{
    Engine::Preferences::Main().SetInt(OV_Notifications, isOn ? 1 : 0);
}

void VeskNotifications::ChangePushesState(PStatus status)
{
    Engine::Preferences::Main().SetInt(PushesStatus, static_cast<int>(status));
}

void VeskNotifications::PushesAccepted()
{
    ChangePushesState(PStatus::Accepted);
}

void VeskNotifications::PushesDeclined()
{
    // A key never written reads as 0, which is None, so the first No is stored as OfferedOnce.
    const auto status = static_cast<PStatus>(Engine::Preferences::Main().GetInt(PushesStatus, 0));
    if (status == PStatus::None)
        ChangePushesState(PStatus::OfferedOnce);
    else if (status == PStatus::OfferedOnce)
        ChangePushesState(PStatus::OfferedTwice);
}

void VeskNotifications::ShowMessage(const AskQuestion& ask)
{
    // Made once and kept, as the question box may hold on to them.
    static const std::function<void()> yes = [] { PushesAccepted(); };
    static const std::function<void()> no = [] { PushesDeclined(); };
    if (ask)
        ask("notifications", yes, no);
}

std::optional<int> VeskNotifications::NextFreeEnergyStart(const Game::Events::GameEventsManager& events)
{
    const Game::Events::GameEventsManager::Events* list = events.GetEvents();
    // A missing list gives the same answer as a list without a matching event: no reminder.
    if (!list)
        return std::nullopt;
    // Read once, so that all events are measured from the same moment.
    const auto now = VeskTime::GetTimeNow();
    std::optional<int> soonest;
    for (const auto& info : *list)
    {
        if (!info || info->GetGameEventType() != Game::Events::GameEventType::OnLoginResources || !info->Timing)
            continue;
        const auto seconds = static_cast<int>((info->Timing->GetEventStartTime() - now).count());
        // Events already begun, or starting in less than a second, are passed over. With starts at
        // -50, 0, 300 and 120 seconds from now the result is 120.
        if (seconds >= 1 && (!soonest || seconds < *soonest))
            soonest = seconds;
    }
    return soonest;
}

void VeskNotifications::PrepareNotifications(const PlayerInfo* player, const Game::Events::GameEventsManager* events)
{
    if (!player)
        return;
    // Must come before the scheduling below, as it would otherwise clear the daily and weekly
    // reminders just set.
    CancelAllLocalNotifications();
    // A plain check is enough, since the cancel call has been through Available and its log line.
    // It also saves looking up texts that nobody would see.
    if (!m_Plugin)
        return;
    const std::string title = LocalizeHelper::LocalizeString("Play");
    // The delays count from this call, not from midnight: 86,400, 172,800 and 604,800 seconds.
    // Each new call therefore pushes all three back.
    PrepareNotification(ID_NOTIF_TAKE_DAILY, DAY, Body(VeskNotificationType::TakeDailyReward), title);
    PrepareNotification(ID_NOTIF_TAKE_DAILY_2, 2 * DAY, Body(VeskNotificationType::TakeDailyReward), title);
    PrepareNotification(ID_NOTIF_WEEK, 7 * DAY, Body(VeskNotificationType::OneWeek), title);
    const int current = player->GetCurrentEnergy();
    const int max = player->GetMaxEnergy();
    // Energy at or above the maximum gets no reminder, which also keeps the delay below from being
    // zero or negative through the difference.
    if (current < max)
    {
        // The recover time is taken once for each missing point: with 12 of 20 and 300 seconds, 8
        // * 300 gives 2400 seconds. A fraction is cut off, so 301.5 becomes 301.
        const float seconds = player->GetEnergyRecoverTime() * static_cast<float>(max - current);
        PrepareNotification(ID_NOTIF_FULL_ENERGY, static_cast<int>(std::trunc(seconds)),
                            Body(VeskNotificationType::FullEnergy), title);
    }
    // The events are optional: without a manager, or with no start still to come, the other
    // reminders stand alone.
    if (events)
        if (const std::optional<int> start = NextFreeEnergyStart(*events))
            PrepareNotification(ID_NOTIF_FREE_ENERGY, *start, Body(VeskNotificationType::FreeEnergy), title);
}

} // namespace Game
