/*
 * Feeds the chat a run of damaged room messages through the client's listener and checks that each
 * is either dropped or read as a single message. One good line opens the room first; then each
 * numbered form has its body, sender address or history stamp damaged and is drained before the
 * next goes in. The form's number decides the damage and is printed on failure. At the end the
 * same room object must still be found and a good line must still be readable.
 */
#include "ChatFixture.h"
#include "social/chat/ChatMessage.h"
#include "support/Mutations.h"

#include <nlohmann/json.hpp>

using namespace Game::Network::Chat;
using Orv::Test::ChatFixture;
using Orv::Test::Mutations;

namespace
{

constexpr const char* GOOD_REGULAR =
    R"({"mt":1,"d":{"mi":"m1","pi":"friend","pn":"Friend","e":null,"pl":"android","ii":4,"sd":{"level":12},)"
    R"("t":"hello there"}})";
constexpr const char* GOOD_SYSTEM =
    R"({"mt":0,"d":{"mi":"m2","pi":"friend","pn":"Friend","pl":"android","ii":4,"sd":{"kind":"summon",)"
    R"("monster":"Imp_Fire","stars":[5,6]}}})";
constexpr const char* GOOD_STAMP = "2026-12-29T07:00:00.250+03:00";

} // namespace

TEST_F(ChatFixture, DamagedBodiesSendersAndStampsAreDroppedOrReadAndTheRoomKeepsItsLines)
{
    LogIn();
    const std::string sender = std::string(ROOM) + "/friend";
    m_Client->Listener().OnMessage(GroupMessage(sender, GOOD_REGULAR));
    Drain();
    const auto room = m_Chat->FindRoom(ROOM);
    ASSERT_TRUE(room);
    ASSERT_EQ(room->GetMessages(ChatMessage::MessageType::Regular).size(), 1u);
    const auto kept = room->GetMessages(ChatMessage::MessageType::Regular).front();

    const int count = Mutations::Count(160);
    const std::uint64_t first = Mutations::First();
    for (int i = 0; i < count; ++i)
    {
        const std::uint64_t n = first + static_cast<std::uint64_t>(i);
        SCOPED_TRACE(::testing::Message() << "form " << n);
        // The body, the sender's address or the history stamp is damaged, by turns.
        const int part = static_cast<int>(n / Mutations::KINDS % 3);
        // Odd numbers carry the regular body and even ones the system body, whichever part is
        // damaged.
        XmppMessage message = GroupMessage(sender, n % 2 ? GOOD_REGULAR : GOOD_SYSTEM);
        if (part == 0)
            message.Body = Mutations::Of(message.Body, n);
        else if (part == 1)
            message.From = Jid(Mutations::Of(sender, n));
        else
            message.Delay = ParseDelayStamp(Mutations::Of(GOOD_STAMP, n));
        const std::size_t heard = m_Messages.size();
        m_Client->Listener().OnMessage(std::move(message));
        Drain();
        // One input may be heard once or not at all, so a damaged message cannot turn into two.
        ASSERT_LE(m_Messages.size(), heard + 1);
        // What is read can be shown and sent on again.
        if (m_Messages.size() > heard)
        {
            EXPECT_FALSE(m_Messages.back()->Serialize().empty());
        }
    }

    // The first line is still in the room (unless the room's own limit let it go), and the chat reads on.
    const auto& lines = room->GetMessages(ChatMessage::MessageType::Regular);
    EXPECT_TRUE(lines.front() == kept || lines.size() == ChatRoom::MAX_CHAT_MESSAGES);
    m_Client->Listener().OnMessage(GroupMessage(sender, GOOD_REGULAR));
    Drain();
    ASSERT_FALSE(m_Messages.empty());
    const auto last = std::dynamic_pointer_cast<RegularChatMessage>(m_Messages.back());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Text(), "hello there");
    EXPECT_EQ(m_Chat->FindRoom(ROOM), room);
}
