// The chat against a real chat server on loopback.
#include "engine/system/Preferences.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "social/chat/Chat.h"
#include "social/chat/ChatSettings.h"
#include "support/ChatPeer.h"
#include "support/ProsodyServer.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

using namespace Game::Network::Chat;
using Game::Utils::PlayerPrefsHelper;
using Orv::Test::ProsodyServer;

namespace
{

using Clock = std::chrono::steady_clock;

using Player = Orv::Test::ChatPeer;

// Gives each test its own server with three accounts and its own preferences. ChatSettings and
// PlayerPrefsHelper are global, so the destructor has to put both back for the tests that follow.
class ChatServerTest : public ::testing::Test
{
protected:
    ChatServerTest()
    {
        PlayerPrefsHelper::Init(m_Prefs, nullptr);
        m_Server.AddUser("hero", "secret");
        m_Server.AddUser("friend", "secret");
        m_Server.AddUser("friend2", "secret");
        ChatSettings settings;
        // The connection goes to a loopback address while the chat domain is the server's own
        // name, so the two are set separately.
        settings.m_Host = "127.0.0.1";
        settings.m_Domain = ProsodyServer::DOMAIN_NAME;
        settings.m_Port = m_Server.Port();
        settings.m_CaFile = m_Server.CaFile();
        ChatSettings::Set(settings);
    }
    ~ChatServerTest() override
    {
        ChatSettings::Set({});
        // m_Prefs is destroyed right after this body, so the helper must point at the main
        // preferences before that.
        PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
    }

    /// Steps both games' frames until done says so; false after the timeout.
    static bool Until(std::initializer_list<Player*> games, const std::function<bool()>& done, double seconds = 10)
    {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end)
        {
            // The games advance only here. Each pass counts as a thirtieth of a second of game
            // time but sleeps just 5 ms, so game time can run several times faster than the wall
            // clock that the timeout is measured on.
            for (Player* game : games)
                game->chat.FixedUpdate(1.0f / 30.0f);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    static std::shared_ptr<RegularChatMessage> Line(const std::string& text)
    {
        const nlohmann::ordered_json level = {{"Lvl", 9}};
        return std::make_shared<RegularChatMessage>("Hero", 2, text, &level);
    }

    Engine::Preferences m_Prefs;
    ProsodyServer m_Server;
};

} // namespace

TEST_F(ChatServerTest, TwoGamesSeeEachOthersLinesAsTyped)
{
    PlayerPrefsHelper::SetVesknetLogin("hero");
    Player hero("hero");
    Player other("friend");
    ASSERT_TRUE(Until({&hero, &other}, [&] { return hero.room && other.room; }));
    EXPECT_TRUE(hero.chat.IsLogined());
    EXPECT_EQ(hero.room->GetName().ToString(), "gl_1@conference.localhost");

    // Markup, Cyrillic, quotes, braces and 300 filler characters have to survive both the JSON
    // body and the XML around it unchanged.
    const std::string text = "<b>Привет</b> \"{0}\" " + std::string(300, 'x');
    ASSERT_TRUE(hero.chat.SendMessage(hero.room, Line(text)));
    // The sender waits too: its own line comes back to it from the room.
    ASSERT_TRUE(Until({&hero, &other}, [&] { return hero.Text(0) && other.Text(0); }));
    const RegularChatMessage& seen = *other.Text(0);
    EXPECT_EQ(seen.Text(), text);
    EXPECT_EQ(seen.PlayerId(), "hero");
    EXPECT_EQ(seen.PlayerName(), "Hero");
    EXPECT_EQ(seen.IconId(), 2);
    EXPECT_EQ((*seen.MessageData())["Lvl"], 9);
    EXPECT_TRUE(seen.New());
    EXPECT_TRUE(hero.Text(0)->IsMine());
    EXPECT_TRUE(Until({&hero, &other}, [&] { return other.room->GetMembers().size() == 2; }));

    // A late joiner gets the line from the room's history, stamped and not new.
    Player late("friend2");
    ASSERT_TRUE(Until({&late}, [&] { return late.Text(0) != nullptr; }));
    EXPECT_FALSE(late.Text(0)->New());
    EXPECT_EQ(late.Text(0)->Text(), text);
}

TEST_F(ChatServerTest, AWrongPasswordNeverLogsInAndClosingStaysQuick)
{
    Player intruder("hero", "wrong");
    // This passes by running out of time, so it costs the full three seconds. A login would end
    // the wait early and fail the check.
    EXPECT_FALSE(Until(
        {&intruder}, [&] { return intruder.chat.IsLogined(); }, 3));
    const auto start = Clock::now();
    intruder.chat.Close(true);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(intruder.chat.GetState(), ChatState::ForceClosed);
}

TEST_F(ChatServerTest, TheChatComesBackAfterTheServerRestarts)
{
    Player hero("hero");
    ASSERT_TRUE(Until({&hero}, [&] { return hero.room != nullptr; }));
    m_Server.Stop();
    ASSERT_TRUE(Until({&hero}, [&] { return !hero.chat.IsLogined(); }));
    // While the connection is down a line is refused with false.
    EXPECT_FALSE(hero.chat.SendMessage(hero.room, Line("lost")));
    m_Server.Start();
    // The first join was already counted, so two joins mean the room was entered again. The longer
    // limit leaves time for reconnect attempts.
    ASSERT_TRUE(Until(
        {&hero}, [&] { return hero.joins == 2; }, 30));
    EXPECT_TRUE(hero.chat.SendMessage(hero.chat.FindRoom("gl_1@conference.localhost"), Line("back")));
    ASSERT_TRUE(Until({&hero}, [&] { return hero.Text(0) != nullptr; }));
    // The first line heard is "back", so the refused "lost" was not queued and sent after the
    // reconnect.
    EXPECT_EQ(hero.Text(0)->Text(), "back");

    // Closing while a reconnect waits ends the wait at once.
    m_Server.Stop();
    ASSERT_TRUE(Until({&hero}, [&] { return !hero.chat.IsLogined(); }));
    // No frames are stepped here; the pause lets the chat's background work get as far as the
    // reconnect wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = Clock::now();
    hero.chat.Close(true);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
}

TEST_F(ChatServerTest, AServerWhoseCertificateIsNotTrustedIsNeverLoggedInto)
{
    ChatSettings settings = ChatSettings::Get();
    // The login and the other settings stay valid, so only the missing CA file stands between the
    // game and a login. It has to be cleared before the player is created.
    settings.m_CaFile.clear();
    ChatSettings::Set(settings);
    Player hero("hero");
    EXPECT_FALSE(Until(
        {&hero}, [&] { return hero.chat.IsLogined(); }, 2));
}
