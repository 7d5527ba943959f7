/*
 * Checks the chat's data types without a connection: a room's message lists and members, the
 * member count in a listed room name, the reading of history stamps, and the splitting of
 * addresses. The room tests build a ChatRoom directly and feed it messages parsed from raw JSON
 * bodies. The parsing tests walk tables of inputs and expected results, printing the failing
 * input.
 */
#include "social/chat/ChatRoom.h"

#include "social/chat/RoomInfo.h"
#include "social/chat/XmppStanzas.h"

#include <gtest/gtest.h>

using namespace Game::Network::Chat;

namespace
{

std::shared_ptr<ChatMessage> Message(const char* body)
{
    return ChatMessage::Parse(Jid("gl_1@c/a"), body, 0, true);
}

} // namespace

TEST(ChatRoom, KeepsTheLastFiftyOfEachTypeApart)
{
    ChatRoom room(Jid("gl_1@c"), ChatRoom::RoomType::Global, RoomState::Joined);
    room.AddMessage(Message(R"({"mt":0,"d":{"mi":"sys"}})"));
    // 51 lines go in, one more than the list keeps, so id 0 drops out and ids 1 to 50 remain. The
    // system message sits in its own list and is not pushed out by them.
    for (int i = 0; i < 51; ++i)
        room.AddMessage(Message(("{\"mt\":1,\"d\":{\"mi\":\"" + std::to_string(i) + "\",\"t\":\"x\"}}").c_str()));
    const auto& regular = room.GetMessages(ChatMessage::MessageType::Regular);
    ASSERT_EQ(regular.size(), 50u);
    EXPECT_EQ(regular.front()->MessageId(), "1");
    EXPECT_EQ(regular.back()->MessageId(), "50");
    EXPECT_EQ(room.GetMessages(ChatMessage::MessageType::System).size(), 1u);
    room.ClearMessages();
    EXPECT_TRUE(room.GetMessages(ChatMessage::MessageType::Regular).empty());
}

TEST(ChatRoom, AKnownMemberIsLeftAsItIs)
{
    ChatRoom room(Jid("gl_1@c"), ChatRoom::RoomType::Global, RoomState::Joined);
    room.AddUser(Jid("gl_1@c/ann"), Affiliation::Member, true);
    // A second add of the same address changes neither the affiliation nor the online flag.
    room.AddUser(Jid("gl_1@c/ann"), Affiliation::Owner, false);
    room.AddUser(Jid("bare"), Affiliation::None, true);
    ASSERT_EQ(room.GetMembers().size(), 2u);
    EXPECT_EQ(room.GetMembers()[0].GetAffiliation(), Affiliation::Member);
    EXPECT_TRUE(room.GetMembers()[0].OnLine);
    EXPECT_EQ(room.GetMembers()[0].GetPlayerId(), "ann");
    EXPECT_EQ(room.GetMembers()[1].GetPlayerId(), "bare");
    room.RemoveUser(Jid("gl_1@c/ann"));
    room.RemoveUser(Jid("nobody"));
    ASSERT_EQ(room.GetMembers().size(), 1u);
}

TEST(ChatRoom, RoomsListCountsComeFromTheNameInParentheses)
{
    // The first pair of parentheses decides, so "a (7) (9)" gives 7. Missing, empty, reversed or
    // non-numeric ones give 0.
    const std::pair<const char*, int> cases[] = {
        {"gl_1 (12)", 12}, {"gl_1", 0}, {"gl_1 (x)", 0}, {"gl_1 )3(", 0}, {"a (7) (9)", 7}, {"()", 0},
    };
    for (const auto& [name, count] : cases)
        EXPECT_EQ(RoomInfo::CountFromName(name), count) << name;
}

TEST(ChatRoom, DelayStampsReadAsUtc)
{
    // The zone offset is taken off: 10:00 at +03:00 and 05:30 at -01:30 are both 07:00 UTC.
    // Fractions are dropped, and a stamp without a zone counts as UTC.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"2026-12-29T07:00:00Z", 1798527600},
        {"2026-12-29T07:00:00.123Z", 1798527600},
        {"2026-12-29T10:00:00+03:00", 1798527600},
        {"2026-12-29T05:30:00-01:30", 1798527600},
        {"20261229T07:00:00", 1798527600},
        {"2026-13-29T07:00:00Z", std::nullopt},
        {"yesterday", std::nullopt},
        {"2026-12-29T07:00:00Zjunk", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [stamp, utc] : cases)
        EXPECT_EQ(ParseDelayStamp(stamp), utc) << stamp;
}

TEST(ChatRoom, AddressesSplitIntoTheirParts)
{
    // The first slash alone starts the resource; later slashes belong to it.
    const Jid full("gl_1@conference.chat.test/nick/with/slash");
    EXPECT_EQ(full.Bare(), "gl_1@conference.chat.test");
    EXPECT_EQ(full.User(), "gl_1");
    EXPECT_EQ(full.Domain(), "conference.chat.test");
    EXPECT_EQ(full.Resource(), "nick/with/slash");
    EXPECT_EQ(Jid("chat.test").User(), "");
    EXPECT_FALSE(Jid("a@b").HasResource());
}
