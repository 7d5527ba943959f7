/*
 * Runs the notification plugin and the log sender against the Java classes loaded in the test
 * program's virtual machine. The notification tests drive VeskNotifications through a
 * JavaNotificationPlugin, then ask the Java manager by static calls which calls arrived and which
 * ids are pending or showing. That manager outlives a single test, so the tests cancel the
 * reminders they set. The log test fills the state folder, sends the logs and reads the resulting
 * zip back with libzip.
 */
#include "JavaTestEnvironment.h"
#include "engine/core/Log.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "platform/android/JavaLogsSender.h"
#include "platform/android/jni/JavaStrings.h"
#include "platform/android/wrappers/JavaLang.h"
#include "platform/notifications/JavaNotificationPlugin.h"
#include "platform/notifications/VeskNotifications.h"
#include "player/ProfileFixture.h"
#include "support/LogCapture.h"

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <zip.h>

namespace
{
using AndroidNative::Private::JavaObject;
using Orv::Test::JavaTestEnvironment;

constexpr const char* MANAGER = "com.brisklow.ovplugins.NotificationManager";

/// The calls the Java plugin received since the last look.
std::vector<std::string> TakeCalls()
{
    auto calls = JavaObject::CallStatic<AndroidNative::Java::Lang::Object>(MANAGER, "takeCalls");
    std::vector<std::string> lines;
    JNIEnv* env = AndroidNative::JavaRuntime::Env();
    // The Java method returns a string array, seen here as a plain Object; the wrapper in calls
    // keeps the array alive while the loop reads it.
    auto array = static_cast<jobjectArray>(calls->RawObject());
    for (jsize i = 0; i < env->GetArrayLength(array); ++i)
    {
        auto text = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        lines.push_back(AndroidNative::JavaStrings::FromJava(env, text));
        // Each element read creates a new local reference, so it is released at once instead of
        // piling up with the number of recorded calls.
        env->DeleteLocalRef(text);
    }
    return lines;
}

// Calls the manager's static method named by which, "pendingIds" or "showingIds", and copies its
// int array.
std::vector<int> Ids(const char* which)
{
    auto ids = JavaObject::CallStatic<AndroidNative::Java::Lang::Object>(MANAGER, which);
    JNIEnv* env = AndroidNative::JavaRuntime::Env();
    auto array = static_cast<jintArray>(ids->RawObject());
    std::vector<int> result(static_cast<std::size_t>(env->GetArrayLength(array)));
    // The region copy needs no release call afterwards, and an array of length 0 simply leaves the
    // vector empty.
    env->GetIntArrayRegion(array, 0, static_cast<jsize>(result.size()), result.data());
    return result;
}

// A file that does not exist gives an empty string, which the polling loop below takes as "nothing
// shown yet".
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class JavaNotifications : public ProfileFixture
{
protected:
    JavaNotifications()
    {
        // The reminder titles and messages are looked up by these keys, so the values here are the
        // texts expected in the recorded calls.
        Game::LocalizeHelper::Prepare(std::make_shared<const Game::LocalTable>(Game::LocalTable{
            {"Play", "Играть"},
            {"notif_TakeDailyReward", "Награда ждёт 🎁"},
            {"notif_OneWeek", "Неделя"},
            {"notif_FullEnergy", "Энергия полна"},
        }));
        // Drops what an earlier test recorded, because the tests compare whole call lists.
        TakeCalls();
    }
    ~JavaNotifications() override { Game::LocalizeHelper::Reset(); }
};

TEST_F(JavaNotifications, PausingHandsTheJavaPluginTheClearsAndRemindersInOrderAndResumeKeeps4And5)
{
    Game::JavaNotificationPlugin plugin;
    Game::VeskNotifications notifications(&plugin);
    Profile().SetResources(ResourceType::Energy, Profile().GetMaxEnergy() - 10);
    // The profile is 10 energy points short, so full energy is 10 recovery times away. The cast
    // drops the fraction of a second before the change to milliseconds: 12.5 s would become 12,
    // then 12000.
    const auto fullIn = static_cast<long long>(Profile().GetEnergyRecoverTime() * 10.0f) * 1000;
    // An earlier pause left a free-energy reminder pending.
    notifications.PrepareNotification(Game::VeskNotifications::ID_NOTIF_FREE_ENERGY, 3600, "Бесплатно", "Играть");
    // Takes the call for the free-energy reminder out of the record, so the next list starts with
    // the pause itself.
    TakeCalls();

    notifications.PrepareNotifications(&Profile(), nullptr);
    // The clears must come before the new reminders, or they would remove them again. Delays are
    // in milliseconds: 86400000 is one day, 172800000 two and 604800000 seven.
    EXPECT_EQ(TakeCalls(),
              (std::vector<std::string>{
                  "ClearShowingNotifications", "ClearPendingNotifications 1", "ClearPendingNotifications 2",
                  "ClearPendingNotifications 3", "SetNotification 1 86400000 Играть Награда ждёт 🎁",
                  "SetNotification 2 172800000 Играть Награда ждёт 🎁", "SetNotification 3 604800000 Играть Неделя",
                  "SetNotification 5 " + std::to_string(fullIn) + " Играть Энергия полна"}));
    // Id 4 is still there because the pause cleared only 1, 2 and 3.
    EXPECT_EQ(Ids("pendingIds"), (std::vector<int>{1, 2, 3, 4, 5}));

    notifications.CancelAllLocalNotifications();
    EXPECT_EQ(Ids("pendingIds"), (std::vector<int>{4, 5}));
    for (int id : {4, 5})
        notifications.CancelPendingNotification(id);
    EXPECT_TRUE(Ids("pendingIds").empty());
}

TEST_F(JavaNotifications, ADueReminderRunsTheNotifyCommandWithItsTitleAndMessage)
{
    Game::JavaNotificationPlugin plugin;
    Game::VeskNotifications notifications(&plugin);
    // Text left in the file would end the wait below at once.
    std::filesystem::remove(JavaTestEnvironment::ShownFile());
    // A delay of 0 s is due at once; the one replaced under the same id never shows.
    notifications.PrepareNotification(7, 3600, "Заменено", "Играть");
    notifications.PrepareNotification(7, 0, "Пора играть 🐉", "Играть");
    // The reminder is shown in the background, so the test polls every 20 ms and gives up after 20
    // s; the comparison below then fails on the empty text.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ReadFile(JavaTestEnvironment::ShownFile()).empty() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Leaves time for an unwanted second line, which the exact comparison would catch.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The title comes first in the file, although PrepareNotification takes the message before the
    // title.
    EXPECT_EQ(ReadFile(JavaTestEnvironment::ShownFile()), "Играть|Пора играть 🐉\n");
    EXPECT_EQ(Ids("showingIds"), std::vector<int>{7});
    EXPECT_TRUE(Ids("pendingIds").empty());
    notifications.CancelAllLocalNotifications();
    EXPECT_TRUE(Ids("showingIds").empty());
}

TEST_F(JavaNotifications, ActionsReachThePluginAsAListAndAPluginErrorIsOnlyLogged)
{
    Game::JavaNotificationPlugin plugin;
    Game::VeskNotifications notifications(&plugin);
    notifications.PrepareNotification(9, 60, "С кнопкой", "Играть",
                                      {Game::VeskNotifications::Action("open", "Открыть", "Hub")});
    // The delay goes in as 60 s and arrives as 60000 ms. The record has no field for the action,
    // so this shows that a call carrying a list gets through.
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"SetNotification 9 60000 Играть С кнопкой"});
    // Here the title precedes the message, unlike in PrepareNotification. Both times are
    // converted: 60 and 120 s become 60000 and 120000 ms.
    notifications.SendRepeatingNotification(9, 60, 120, "Играть", "Снова", "", 0xFF0000, true, false, true, "default",
                                            {});
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"SetRepeatingNotification 9 60000 120000 Играть Снова"});
    notifications.RestartAndroidGame();
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"restartGame"});
    notifications.CancelPendingNotification(9);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"CancelPendingNotification 9"});

    // Malformed text cannot become a Java string: the call fails, the game hears of it in the log only.
    LogCapture log;
    // The bytes FF and FE never occur in valid UTF-8.
    EXPECT_NO_THROW(notifications.PrepareNotification(10, 60, "\xff\xfe", "Играть"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Notifications: SetNotification failed"), 1);
    EXPECT_TRUE(TakeCalls().empty());
}

/// The entries of a zip archive and their contents.
std::map<std::string, std::string> ReadZip(const std::filesystem::path& path)
{
    std::map<std::string, std::string> entries;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    // An archive that cannot be opened gives an empty map, which the caller's size check reports.
    if (!archive)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
    {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        std::string data(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        // The name belongs to the open archive, so it is copied into the key before zip_close.
        entries[stat.name] = data;
    }
    zip_close(archive);
    return entries;
}

TEST(JavaLogsSender, SendLogsZipsTheLogFilesOfThisRunIntoTheStateFolder)
{
    const auto folder = JavaTestEnvironment::StateFolder();
    Engine::Log::OpenFile((folder / "orvandel.log").string());
    Engine::Log::Info("this run: дракон 🐲");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // logs are sent.
    std::ofstream(folder / "orvandel.1.log") << "an older run\n";
    std::ofstream(folder / "notes.txt") << "not a log\n";

    Game::Android::Native::JavaLogsSender sender;
    sender.SendLogs();
    Engine::Log::CloseFile();
    std::vector<std::filesystem::path> archives;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".zip")
            archives.push_back(entry.path());
    // Stops the test here if there is no archive, since front() on an empty vector is undefined.
    ASSERT_EQ(archives.size(), 1u);
    const auto entries = ReadZip(archives.front());
    // Both .log files are expected and notes.txt is not.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries.at("orvandel.log").find("this run: дракон 🐲"), std::string::npos);
    EXPECT_EQ(entries.at("orvandel.1.log"), "an older run\n");
    // The same sender and activity serve again.
    EXPECT_NO_THROW(sender.SendLogs());
}

} // namespace
