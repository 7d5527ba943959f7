/*
 * Sets up a chat client whose connection, clock and preferences belong to the test. The chat gets
 * a factory that returns a fake client and a callable that reads the time from the fake's shared
 * record. Tests feed the fake's listener, call Drain so the chat handles the events, then compare
 * what the bus listeners collected. The preferences helper and the chat settings are global, so
 * the destructor puts both back for the next test.
 */
#pragma once

#include "FakeXmppClient.h"
#include "engine/system/Preferences.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "social/chat/Chat.h"
#include "social/chat/ChatSettings.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Orv::Test
{

/// A chat over a fake connection, with its bus events recorded as short lines ("joined gl_1@...", "message ...").
class ChatFixture : public ::testing::Test
{
protected:
    static constexpr const char* DOMAIN_NAME = "chat.test";
    static constexpr const char* ROOM = "gl_1@conference.chat.test";

    ChatFixture()
    {
        Game::Utils::PlayerPrefsHelper::Init(m_Prefs, nullptr);
        Game::Network::Chat::ChatSettings settings;
        settings.m_Domain = DOMAIN_NAME;
        Game::Network::Chat::ChatSettings::Set(settings);
        m_Bus.AddChatLogedinListener(this, [this] { m_Events.push_back("logged in"); });
        m_Bus.AddChatJoinedRoomListener(this, [this](const auto& room)
                                        { m_Events.push_back("joined " + room->GetName().ToString()); });
        m_Bus.AddChatLeftRoomListener(this, [this](const auto& room)
                                      { m_Events.push_back("left " + room->GetName().ToString()); });
        m_Bus.AddOnChatMessageListener(this,
                                       [this](const auto&, const auto& message)
                                       {
                                           m_Messages.push_back(message);
                                           m_Events.push_back("message");
                                       });
        // Milliseconds, read by the chat through the second callable below; a test moves time on
        // by adding to it.
        m_Shared.m_NowMs = 1'000'000'000;
        m_Chat = std::make_unique<Game::Network::Chat::Chat>(
            [this](const auto& config, auto& listener)
            {
                auto client = std::make_unique<FakeXmppClient>(config, listener, m_Shared);
                // The chat owns the client and this pointer follows the latest one made. It
                // dangles after a close that destroys the client, until another is made, so tests
                // should read m_Client afresh and not keep a copy.
                m_Client = client.get();
                return client;
            },
            [this] { return m_Shared.m_NowMs; });
        m_Chat->SetEventManager(&m_Bus);
    }
    ~ChatFixture() override
    {
        // The chat goes first, while the bus, the shared record and the preferences it was given
        // still exist. The helper must then leave m_Prefs, which dies with the fixture.
        m_Chat.reset();
        Game::Utils::PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
        Game::Network::Chat::ChatSettings::Set({});
    }

    /// Handles every queued event, one a frame; returns the frames it took.
    int Drain()
    {
        // Events queued while others are handled count too. Three waiting presences that queue
        // nothing further give 3.
        int frames = 0;
        while (m_Chat->PendingEvents() > 0)
        {
            m_Chat->FixedUpdate(1.0f / 30.0f);
            ++frames;
        }
        return frames;
    }

    static Game::Network::Chat::XmppPresence
    Presence(const std::string& from,
             Game::Network::Chat::XmppPresence::Kind kind = Game::Network::Chat::XmppPresence::Kind::Available)
    {
        // The affiliation keeps its default; a test that needs a ban sets it on the result.
        Game::Network::Chat::XmppPresence presence;
        presence.Type = kind;
        presence.From = Game::Network::Chat::Jid(from);
        return presence;
    }

    static Game::Network::Chat::XmppMessage GroupMessage(const std::string& from, const std::string& body)
    {
        Game::Network::Chat::XmppMessage message;
        // No delay stamp is set, so the chat takes the message as live.
        message.Type = Game::Network::Chat::XmppMessage::Kind::GroupChat;
        message.From = Game::Network::Chat::Jid(from);
        message.Body = body;
        return message;
    }

    /// Configures as "hero", connects, and completes the login through the server's echo.
    void LogIn()
    {
        // The order matters: m_Client is valid only once the chat has made its client, and
        // RunTasks opens the connection before the server's replies are played. The closing Drain
        // leaves the queue empty, so frames a test runs afterwards handle its own events.
        m_Chat->Configure("hero", "secret");
        m_Chat->Connect();
        m_Client->RunTasks();
        m_Client->Listener().OnLogin();
        m_Client->Listener().OnPresence(Presence(std::string("hero@") + DOMAIN_NAME + "/res"));
        Drain();
    }

    Engine::Preferences m_Prefs;
    VeskNet::VeskNetEventsManager m_Bus;
    FakeXmppClient::Shared m_Shared;
    FakeXmppClient* m_Client = nullptr;
    std::unique_ptr<Game::Network::Chat::Chat> m_Chat;
    std::vector<std::string> m_Events;
    std::vector<std::shared_ptr<Game::Network::Chat::ChatMessage>> m_Messages;
};

} // namespace Orv::Test
