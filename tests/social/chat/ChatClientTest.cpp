/*
 * Plays the server's side against a chat client on a fake connection and checks what the client
 * does in return: logins, retries, rooms, messages, invitations and sends. A test calls the
 * client's listener directly, which leaves events pending, then runs frames to have them handled.
 * The results show in the fixture's event lines and in the fake's record of opened connections,
 * entered rooms and sent texts. That record is kept across clients, so counts include earlier
 * connections of the same test.
 */
#include "ChatFixture.h"
#include "engine/core/Time.h"
#include "social/chat/ChatMessage.h"

#include <nlohmann/json.hpp>

using namespace Game::Network::Chat;
using Orv::Test::ChatFixture;
using Kind = XmppPresence::Kind;

namespace
{

// Both arguments are pasted into the JSON unescaped, so they must hold no quotes or backslashes.
// The "mt" of 1 makes it a regular message.
std::string Body(const std::string& text, const std::string& playerId = "friend")
{
    return R"({"mt":1,"d":{"mi":"id","pi":")" + playerId + R"(","pn":"Friend","t":")" + text + R"("}})";
}

} // namespace

TEST_F(ChatFixture, LoginEntersTheGlobalRoomAndItsFirstOccupantJoinsItOnce)
{
    LogIn();
    EXPECT_TRUE(m_Chat->IsLogined());
    ASSERT_EQ(m_Shared.m_Entered.size(), 1u);
    // The nickname in the room is the login, and the flag asks for the room's history.
    EXPECT_EQ(m_Shared.m_Entered[0], std::make_pair(std::string(ROOM) + "/hero", true));
    EXPECT_EQ(m_Events, std::vector<std::string>{"logged in"});

    // The first presence makes the room joined. The repeated one from "friend" takes a frame of
    // its own but adds neither a second "joined" line nor a third member.
    m_Client->Listener().OnPresence(Presence(std::string(ROOM) + "/hero"));
    m_Client->Listener().OnPresence(Presence(std::string(ROOM) + "/friend"));
    m_Client->Listener().OnPresence(Presence(std::string(ROOM) + "/friend"));
    EXPECT_EQ(Drain(), 3);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"logged in", std::string("joined ") + ROOM}));
    const auto room = m_Chat->FindRoom(ROOM);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->GetMembers().size(), 2u);
    EXPECT_EQ(room->GetMembers()[1].GetAffiliation(), Affiliation::Member);
}

TEST_F(ChatFixture, HistoryIsLeftOutWhenThePlayerTurnedItOff)
{
    // Set before LogIn, because the room is entered while the login completes.
    Game::Utils::PlayerPrefsHelper::SetChatHistoryEnabled(false);
    LogIn();
    ASSERT_EQ(m_Shared.m_Entered.size(), 1u);
    EXPECT_FALSE(m_Shared.m_Entered[0].second);
}

TEST_F(ChatFixture, QuickFailuresBackOffAndALateDropIsRetriedAtOnce)
{
    m_Shared.m_NowMs += 60'000;
    // Every connection is dropped the moment it opens, so no attempt reaches a login and the
    // failures count as quick ones.
    m_Shared.m_OnOpen = [](IXmppListener& listener) { listener.OnClose(); };
    m_Chat->Configure("hero", "secret");
    m_Chat->Connect();
    m_Client->RunTasks();
    const std::int64_t start = m_Shared.m_Opens.at(0);
    while (m_Shared.m_Opens.size() < 6)
    {
        // One drop must queue exactly one event; more would mean several retries running for the
        // same failure.
        ASSERT_EQ(Drain(), 1);
        m_Client->RunTasks();
    }
    std::vector<std::int64_t> delays;
    for (std::size_t i = 1; i < m_Shared.m_Opens.size(); ++i)
        delays.push_back(m_Shared.m_Opens[i] - m_Shared.m_Opens[i - 1]);
    EXPECT_EQ(m_Shared.m_Opens[1] - start, 0);
    // Six opens give five gaps in milliseconds: two retries at once, then a wait that doubles from
    // 4 to 8 to 16 seconds.
    EXPECT_EQ(delays, (std::vector<std::int64_t>{0, 0, 4000, 8000, 16000}));
}

TEST_F(ChatFixture, ADropAnHourAfterLoginIsRetriedAtOnceAndAForcedCloseNeverIs)
{
    LogIn();
    m_Shared.m_NowMs += 3'600'000;
    // The state falls to Closed within this call, while the retry waits for the queue to be
    // drained and the client's tasks to run.
    m_Client->Listener().OnClose();
    EXPECT_EQ(m_Chat->GetState(), ChatState::Closed);
    EXPECT_FALSE(m_Chat->IsLogined());
    Drain();
    m_Client->RunTasks();
    ASSERT_EQ(m_Shared.m_Opens.size(), 2u);
    // The new open carries the unchanged clock value, so the retry had no delay.
    EXPECT_EQ(m_Shared.m_Opens[1], m_Shared.m_NowMs);
    EXPECT_EQ(m_Chat->GetState(), ChatState::Auth);

    m_Chat->Close(true);
    EXPECT_EQ(m_Chat->GetState(), ChatState::ForceClosed);
    EXPECT_EQ(m_Shared.m_Alive, 0);
    // After a forced close even an explicit Reconnect queues nothing.
    m_Chat->Reconnect();
    EXPECT_EQ(m_Chat->PendingEvents(), 0u);
}

TEST_F(ChatFixture, EachFrameHandlesOneEventInArrivalOrder)
{
    LogIn();
    m_Client->Listener().OnMessage(GroupMessage(std::string(ROOM) + "/friend", Body("one")));
    m_Client->Listener().OnMessage(GroupMessage(std::string(ROOM) + "/friend", Body("two")));
    // LogIn has emptied the queue, so this frame meets "one" first. The room is not known yet, but
    // joining it happens within the same event and costs no extra frame.
    m_Chat->FixedUpdate(0.03f);
    ASSERT_EQ(m_Messages.size(), 1u);
    m_Chat->FixedUpdate(0.03f);
    ASSERT_EQ(m_Messages.size(), 2u);
    EXPECT_EQ(std::static_pointer_cast<RegularChatMessage>(m_Messages[0])->Text(), "one");
    EXPECT_EQ(std::static_pointer_cast<RegularChatMessage>(m_Messages[1])->Text(), "two");
}

TEST_F(ChatFixture, CloseAndReconfigureDropEverythingOfTheOldConnection)
{
    LogIn();
    // These two events are left undrained on purpose: Configure has to discard them, or the new
    // connection would start with a room and a line from the old one.
    m_Client->Listener().OnPresence(Presence(std::string(ROOM) + "/hero"));
    m_Client->Listener().OnMessage(GroupMessage(std::string(ROOM) + "/friend", Body("late")));
    m_Chat->Configure("hero", "secret");
    EXPECT_EQ(m_Shared.m_Alive, 1);
    EXPECT_EQ(m_Chat->PendingEvents(), 0u);
    EXPECT_FALSE(m_Chat->FindRoom(ROOM));
    EXPECT_EQ(m_Chat->GetState(), ChatState::Configured);

    // A pause and a resume: a new connection enters the room again after its login.
    m_Chat->Close(true);
    LogIn();
    // One entry from each login; the record is not cleared between connections.
    EXPECT_EQ(m_Shared.m_Entered.size(), 2u);
    EXPECT_TRUE(m_Chat->IsLogined());
}

TEST_F(ChatFixture, MessagesKeepTheirHistoryStampAndAnUnknownRoomIsJoinedFirst)
{
    LogIn();
    XmppMessage replayed = GroupMessage(std::string(ROOM) + "/friend", Body("old"));
    // A message with a delay stamp is a replayed one: it keeps that time and does not count as
    // new. The live line below has no stamp and takes the current time.
    replayed.Delay = 1'800'000'000;
    m_Client->Listener().OnMessage(replayed);
    m_Client->Listener().OnMessage(GroupMessage(std::string(ROOM) + "/friend", Body("live")));
    Drain();
    // No presence came from the room, so its first message makes the client join it, and "joined"
    // goes out before the message itself.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"logged in", std::string("joined ") + ROOM, "message", "message"}));
    ASSERT_EQ(m_Messages.size(), 2u);
    EXPECT_EQ(m_Messages[0]->Time(), 1'800'000'000);
    EXPECT_FALSE(m_Messages[0]->New());
    // Two seconds of leeway cover the time between handling the line and this check.
    EXPECT_NEAR(static_cast<double>(m_Messages[1]->Time()), static_cast<double>(Engine::Time::UtcSeconds()), 2.0);
    EXPECT_TRUE(m_Messages[1]->New());
    EXPECT_EQ(m_Chat->FindRoom(ROOM)->GetMessages(ChatMessage::MessageType::Regular).size(), 2u);
}

TEST_F(ChatFixture, StrangersCannotLogInForThePlayerOrMakeRoomsElsewhere)
{
    // The steps of LogIn are spelled out here because LogIn would send the player's own presence
    // at once. OnLogin alone does not finish the login; the presence from the player's address
    // does.
    m_Chat->Configure("hero", "secret");
    m_Chat->Connect();
    m_Client->RunTasks();
    m_Client->Listener().OnLogin();
    // Not the player's own address: no login.
    m_Client->Listener().OnPresence(Presence("hero@evil.test/res"));
    // A subdomain of the right domain is still a different address.
    m_Client->Listener().OnPresence(Presence("hero@sub.chat.test/res"));
    Drain();
    EXPECT_FALSE(m_Chat->IsLogined());

    m_Client->Listener().OnPresence(Presence(std::string("hero@") + DOMAIN_NAME + "/res"));
    // Rooms, lines and invitations count only from the room service.
    m_Client->Listener().OnPresence(Presence("gl_1@evil.test/hero"));
    m_Client->Listener().OnMessage(GroupMessage("gl_2@evil.test/friend", Body("hello")));
    m_Client->Listener().OnMessage(GroupMessage("evil.test/friend", Body("hello")));
    XmppMessage invite;
    invite.From = Jid("gl_9@evil.test");
    invite.Body = "come";
    invite.Invites.emplace_back("friend@evil.test");
    m_Client->Listener().OnMessage(invite);
    Drain();
    EXPECT_EQ(m_Events, std::vector<std::string>{"logged in"});
    // The one entry is the global room from the login, so the invitation to gl_9 was not followed.
    EXPECT_EQ(m_Shared.m_Entered.size(), 1u);
}

TEST_F(ChatFixture, AnInvitationIsFollowedOnlyWithoutAJoinedGlobalRoom)
{
    LogIn();
    // The global room has been entered but no occupant's presence has come back, so it does not
    // count as joined and the invitation is taken.
    XmppMessage invite;
    invite.From = Jid("gl_7@conference.chat.test");
    invite.Body = "come";
    invite.Invites.emplace_back("friend@chat.test");
    m_Client->Listener().OnMessage(invite);
    Drain();
    ASSERT_EQ(m_Shared.m_Entered.size(), 2u);
    EXPECT_EQ(m_Shared.m_Entered[1].first, "gl_7@conference.chat.test/hero");

    // Now the global room is joined, and the same invitation leads nowhere.
    m_Client->Listener().OnPresence(Presence(std::string(ROOM) + "/hero"));
    m_Client->Listener().OnMessage(invite);
    Drain();
    EXPECT_EQ(m_Shared.m_Entered.size(), 2u);
}

TEST_F(ChatFixture, LeavingPresencesRemoveTheMemberOrTheRoom)
{
    LogIn();
    for (const char* nick : {"/hero", "/friend", "/other"})
        m_Client->Listener().OnPresence(Presence(std::string(ROOM) + nick));
    m_Client->Listener().OnPresence(Presence(std::string(ROOM) + "/friend", Kind::Unavailable));
    Drain();
    const auto room = m_Chat->FindRoom(ROOM);
    ASSERT_TRUE(room);
    ASSERT_EQ(room->GetMembers().size(), 2u);
    // Members keep their arrival order, so removing "friend" moves "other" from index 2 to 1.
    EXPECT_EQ(room->GetMembers()[1].GetPlayerId(), "other");

    // The player's own leaving presence with the Outcast affiliation marks the room as banned but
    // keeps it, and no "left" line follows. Without that affiliation, as further down, the same
    // presence removes the room.
    XmppPresence banned = Presence(std::string(ROOM) + "/hero", Kind::Unavailable);
    banned.ItemAffiliation = Affiliation::Outcast;
    m_Client->Listener().OnPresence(banned);
    Drain();
    EXPECT_EQ(room->GetState(), RoomState::Banned);
    EXPECT_EQ(m_Events.back(), std::string("joined ") + ROOM);

    m_Client->Listener().OnPresence(Presence(std::string(ROOM) + "/hero", Kind::Unavailable));
    Drain();
    EXPECT_EQ(m_Events.back(), std::string("left ") + ROOM);
    EXPECT_FALSE(m_Chat->FindRoom(ROOM));
}

TEST_F(ChatFixture, SendingFillsTheSenderAndIsRefusedWhileNotLoggedIn)
{
    auto room = std::make_shared<ChatRoom>(Jid(ROOM), ChatRoom::RoomType::Global, RoomState::Joined);
    const nlohmann::ordered_json level = {{"Lvl", 7}};
    // The quotes in the text show that sending escapes it, since the sent text must parse as JSON
    // below.
    auto message = std::make_shared<RegularChatMessage>("Hero", 3, "hi \"there\"", &level);
    m_Chat->Configure("hero", "secret");
    // Configured but not connected: the send returns false and nothing reaches the client.
    EXPECT_FALSE(m_Chat->SendMessage(room, message));
    EXPECT_TRUE(m_Shared.m_Sent.empty());

    LogIn();
    ASSERT_TRUE(m_Chat->SendMessage(room, message));
    // The address is read at each send, so the same message object goes out first with a null "e"
    // and then with this value.
    Game::Utils::PlayerPrefsHelper::SetVesknetEmail("hero@example.org");
    ASSERT_TRUE(m_Chat->SendMessage(room, message));
    ASSERT_EQ(m_Shared.m_Sent.size(), 2u);
    EXPECT_EQ(m_Shared.m_Sent[0].first, ROOM);
    const auto first = nlohmann::json::parse(m_Shared.m_Sent[0].second);
    // The message was built without a sender id; SendMessage fills it in from the login, along
    // with the platform and a message id of 24 characters.
    EXPECT_EQ(first["d"]["pi"], "hero");
    EXPECT_EQ(first["d"]["pl"], "android");
    EXPECT_TRUE(first["d"]["e"].is_null());
    EXPECT_EQ(first["d"]["mi"].get<std::string>().size(), 24u);
    EXPECT_EQ(first["d"]["sd"]["Lvl"], 7);
    EXPECT_EQ(nlohmann::json::parse(m_Shared.m_Sent[1].second)["d"]["e"], "hero@example.org");
    // Sending stores nothing: the line shows when the room sends it back.
    EXPECT_TRUE(m_Messages.empty());
}
