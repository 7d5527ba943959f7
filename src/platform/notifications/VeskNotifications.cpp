#include "platform/notifications/VeskNotifications.h"

#include "engine/core/Log.h"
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
    static constexpr const char* NAMES[] = {"TakeDailyReward", "OneWeek", "FreeEnergy", "FullEnergy"};
    return LocalizeHelper::GetLocalizedNotification(NAMES[static_cast<int>(type)]);
}
} // namespace

bool VeskNotifications::Available()
{
    if (m_Plugin)
        return true;
    if (!std::exchange(m_ToldMissing, true))
        Engine::Log::Info("Notifications: not available on this platform");
    return false;
}

void VeskNotifications::CancelAllLocalNotifications()
{
    if (!Available())
        return;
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
                                            const std::string& actionText)
{
    if (!Available())
        return;
    // Logged at error level, as the reminders always were, so that they show in a filtered device log.
    Engine::Log::Error("SendNotification: {} => {}", id, fullClassName);
    INotificationPlugin::Notification n;
    n.id = id;
    n.delayMs = static_cast<std::int64_t>(seconds) * 1000;
    n.packageId = bundleIdentifier;
    n.title = actionText;
    n.message = bodyText;
    n.ticker = bodyText;
    n.color = NOTIF_COLOR;
    n.channel = "default";
    m_Plugin->SetNotification(n);
}

std::optional<int> VeskNotifications::NextFreeEnergyStart(const Game::Events::GameEventsManager& events)
{
    const Game::Events::GameEventsManager::Events* list = events.GetEvents();
    if (!list)
        return std::nullopt;
    const auto now = VeskTime::GetTimeNow();
    std::optional<int> soonest;
    for (const auto& info : *list)
    {
        if (!info || info->GetGameEventType() != Game::Events::GameEventType::OnLoginResources || !info->Timing)
            continue;
        const auto seconds = static_cast<int>((info->Timing->GetEventStartTime() - now).count());
        if (seconds >= 1 && (!soonest || seconds < *soonest))
            soonest = seconds;
    }
    return soonest;
}

void VeskNotifications::PrepareNotifications(const PlayerInfo* player, const Game::Events::GameEventsManager* events)
{
    if (!player)
        return;
    CancelAllLocalNotifications();
    if (!m_Plugin)
        return;
    const std::string title = LocalizeHelper::LocalizeString("Play");
    PrepareNotification(ID_NOTIF_TAKE_DAILY, DAY, Body(VeskNotificationType::TakeDailyReward), title);
    PrepareNotification(ID_NOTIF_TAKE_DAILY_2, 2 * DAY, Body(VeskNotificationType::TakeDailyReward), title);
    PrepareNotification(ID_NOTIF_WEEK, 7 * DAY, Body(VeskNotificationType::OneWeek), title);
    const int current = player->GetCurrentEnergy();
    const int max = player->GetMaxEnergy();
    if (current < max)
    {
        const float seconds = player->GetEnergyRecoverTime() * static_cast<float>(max - current);
        PrepareNotification(ID_NOTIF_FULL_ENERGY, static_cast<int>(std::trunc(seconds)),
                            Body(VeskNotificationType::FullEnergy), title);
    }
    if (events)
        if (const std::optional<int> start = NextFreeEnergyStart(*events))
            PrepareNotification(ID_NOTIF_FREE_ENERGY, *start, Body(VeskNotificationType::FreeEnergy), title);
}

} // namespace Game
