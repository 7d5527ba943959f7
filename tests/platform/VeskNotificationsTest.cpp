/*
 * Checks which reminders are scheduled, in what order, and how the player's consent is stored. A
 * recording plugin turns each call into a short line, so whole sequences can be compared.
 * Scheduling depends on the profile's energy, while the consent tests work on the process-wide
 * preferences and therefore clear their keys.
 */
#include "platform/notifications/VeskNotifications.h"

#include "engine/system/Preferences.h"
#include "player/ProfileFixture.h"
#include "support/LogCapture.h"

#include <string>
#include <vector>

namespace
{
using Game::INotificationPlugin;
using Game::VeskNotifications;

/// Writes down every plugin call, one short line each.
class RecordingPlugin : public INotificationPlugin
{
public:
    // The line keeps id and delay; the other fields can be checked for the latest notification
    // through m_Last.
    void SetNotification(const Notification& n) override
    {
        m_Calls.push_back("set " + std::to_string(n.id) + " " + std::to_string(n.delayMs));
        m_Last = n;
    }
    void CancelPendingNotification(int id) override { m_Calls.push_back("cancel " + std::to_string(id)); }
    void ClearShowingNotifications() override { m_Calls.push_back("clear showing"); }
    void ClearPendingNotifications(int id) override { m_Calls.push_back("clear " + std::to_string(id)); }

    std::vector<std::string> m_Calls;
    Notification m_Last;
};

using VeskNotificationsTest = ProfileFixture;

TEST_F(VeskNotificationsTest, PausingWithEnergyMissingClearsThenSchedulesInOrder)
{
    RecordingPlugin plugin;
    VeskNotifications notifications(&plugin);
    Profile().SetResources(ResourceType::Energy, Profile().GetMaxEnergy() - 10);
    // The cast cuts to whole seconds before the conversion to milliseconds. At 1.25 seconds per
    // unit, 10 units take 12.5 seconds, which becomes 12 and then 12000.
    const auto fullIn = static_cast<long long>(Profile().GetEnergyRecoverTime() * 10.0f) * 1000;
    LogCapture log;
    notifications.PrepareNotifications(&Profile(), nullptr);
    // Clearing comes first, as clearing afterwards would remove the new reminders. The fixed
    // delays are 1, 2 and 7 days: 86400000 ms is 24 hours.
    EXPECT_EQ(plugin.m_Calls,
              (std::vector<std::string>{"clear showing", "clear 1", "clear 2", "clear 3", "set 1 86400000",
                                        "set 2 172800000", "set 3 604800000", "set 5 " + std::to_string(fullIn)}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "SendNotification: 5 => com.brisklow.ovplugins."), 1);
    EXPECT_EQ(plugin.m_Last.color, 0xFF0000);
    EXPECT_EQ(plugin.m_Last.channel, "default");
    EXPECT_EQ(plugin.m_Last.packageId, "com.brisklow.ov");
    EXPECT_EQ(plugin.m_Last.ticker, plugin.m_Last.message);

    plugin.m_Calls.clear();
    notifications.CancelAllLocalNotifications();
    EXPECT_EQ(plugin.m_Calls, (std::vector<std::string>{"clear showing", "clear 1", "clear 2", "clear 3"}));
}

TEST_F(VeskNotificationsTest, FullEnergyOrNoProfileScheduleNoEnergyReminder)
{
    RecordingPlugin plugin;
    VeskNotifications notifications(&plugin);
    notifications.PrepareNotifications(nullptr, nullptr);
    // A null profile stops everything, the clearing included.
    EXPECT_TRUE(plugin.m_Calls.empty());
    Profile().SetResources(ResourceType::Energy, Profile().GetMaxEnergy());
    notifications.PrepareNotifications(&Profile(), nullptr);
    // Four clearing calls and three fixed reminders make seven; the energy reminder would be the
    // eighth.
    ASSERT_EQ(plugin.m_Calls.size(), 7u);
    EXPECT_EQ(plugin.m_Calls.back(), "set 3 604800000");
}

TEST_F(VeskNotificationsTest, WithoutAPluginEveryCallIsOneLogLineForTheRun)
{
    VeskNotifications notifications(nullptr);
    LogCapture log;
    notifications.PrepareNotifications(&Profile(), nullptr);
    notifications.CancelAllLocalNotifications();
    notifications.CancelPendingNotification(4);
    // Three calls on the same object still leave one line.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "not available"), 1);
}

TEST(VeskNotificationsOptIn, DecliningCountsUpToTwiceAndAcceptingWinsWhateverTheState)
{
    Engine::Preferences& prefs = Engine::Preferences::Main();
    prefs.DeleteKey(VeskNotifications::PushesStatus);
    // The stored count goes from missing to 1, then 2, and stays there.
    for (int expected : {1, 2, 2})
    {
        VeskNotifications::PushesDeclined();
        EXPECT_EQ(prefs.GetInt(VeskNotifications::PushesStatus), expected);
    }
    VeskNotifications::PushesAccepted();
    EXPECT_EQ(prefs.GetInt(VeskNotifications::PushesStatus), 3);
    // Status 3 is final for declines: a later one does not lower it.
    VeskNotifications::PushesDeclined();
    EXPECT_EQ(prefs.GetInt(VeskNotifications::PushesStatus), 3);

    // Asked through the question box: No declines, Yes accepts.
    const auto ask = [&prefs](const std::string& key, std::function<void()> yes, std::function<void()> no)
    {
        EXPECT_EQ(key, "notifications");
        prefs.DeleteKey(VeskNotifications::PushesStatus);
        no();
        EXPECT_EQ(prefs.GetInt(VeskNotifications::PushesStatus), 1);
        yes();
    };
    VeskNotifications::ShowMessage(ask);
    EXPECT_EQ(prefs.GetInt(VeskNotifications::PushesStatus), 3);
    VeskNotifications::SwitchNotifications(false);
    // The fallback of 1 tells a stored 0 from a missing key.
    EXPECT_EQ(prefs.GetInt(VeskNotifications::OV_Notifications, 1), 0);
    // Removes the keys so that other tests in the process start without them.
    prefs.DeleteKey(VeskNotifications::PushesStatus);
    prefs.DeleteKey(VeskNotifications::OV_Notifications);
}

} // namespace
