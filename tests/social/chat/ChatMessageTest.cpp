/*
 * Checks how chat messages are read from JSON bodies and written back, and how a message is
 * recognised as the player's own. Parse takes the sender's address, the body, a time and a flag
 * for new messages, and gives null for a body it refuses. No connection is needed. The one test
 * that depends on a stored login brings its own preferences and restores the shared ones.
 */
#include "social/chat/ChatMessage.h"

#include "engine/system/Preferences.h"
#include "foundation/prefs/PlayerPrefsHelper.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Game::Network::Chat;
using Game::Utils::PlayerPrefsHelper;

namespace
{

const Jid SENDER("gl_1@conference.chat.test/friend");

// Null means that the body was refused or that the result is no player message. The time of 100
// and the new flag are fixed here, and the tests below expect them back.
std::shared_ptr<PlayerChatMessage> ParsePlayer(const std::string& body, const Jid& from = SENDER)
{
    return std::dynamic_pointer_cast<PlayerChatMessage>(ChatMessage::Parse(from, body, 100, true));
}

} // namespace

TEST(ChatMessage, BodiesThatBreakTheFormatYieldNoMessage)
{
    // The type is strict: a "mt" of 2 or the string "1" refuses the whole body, although a missing
    // "mt" is accepted as a system message. A regular message also needs a text that is not empty.
    for (const char* body : {
             R"({"mt":2,"d":{"t":"x"}})",
             R"({"mt":1})",
             R"({"mt":1,"d":{"t":""}})",
             R"({"mt":1,"d":{"pi":"a"}})",
             R"({"mt":"1","d":{"t":"x"}})",
             R"({"mt":1,"d":[1,2]})",
             R"([{"mt":1}])",
             "not json",
             "",
         })
        EXPECT_FALSE(ChatMessage::Parse(SENDER, body, 0, true)) << body;
}

TEST(ChatMessage, MissingAndMistypedKeysReadAsAbsent)
{
    // No "mt": a system message; missing keys leave the fields empty and the icon 0.
    const auto system = ParsePlayer(R"({"d":{}})");
    ASSERT_TRUE(system);
    EXPECT_EQ(system->Type(), ChatMessage::MessageType::System);
    EXPECT_TRUE(system->PlayerId().empty());
    EXPECT_FALSE(system->Email());
    EXPECT_EQ(system->IconId(), 0);
    EXPECT_EQ(system->MessageData(), nullptr);
    EXPECT_TRUE(system->New());
    EXPECT_EQ(system->Time(), 100);

    // Inside "d" a wrong type does not refuse the body. The string "7" is not converted, so the
    // icon is 0, while the well-formed "pn" is still read and the unknown "ii2" is ignored.
    const auto odd = ParsePlayer(R"({"mt":1,"d":{"t":"hi","pi":5,"ii":"7","sd":"x","e":null,"pn":"Ann","ii2":1}})");
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->PlayerId().empty());
    EXPECT_EQ(odd->IconId(), 0);
    EXPECT_EQ(odd->MessageData(), nullptr);
    EXPECT_FALSE(odd->Email());
    EXPECT_EQ(odd->PlayerName(), "Ann");
}

TEST(ChatMessage, ARegularMessageSerialisesItsKeysInOrderAndReadsBack)
{
    const nlohmann::ordered_json level = {{"Lvl", 12}};
    RegularChatMessage message("Héro <b>", 4, "Привет, \"мир\"\n", &level);
    message.SetMessageId("abc");
    message.SetPlayerId("hero");
    message.SetPlatform(ChatMessage::GetPlatform());
    const std::string text = message.Serialize();
    // Parsed as ordered_json because the plain json type sorts its keys and would hide the written
    // order.
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> top, data;
    for (const auto& [key, value] : json.items())
        top.push_back(key);
    for (const auto& [key, value] : json["d"].items())
        data.push_back(key);
    EXPECT_EQ(top, (std::vector<std::string>{"mt", "d"}));
    EXPECT_EQ(data, (std::vector<std::string>{"mi", "pi", "pn", "e", "pl", "ii", "sd", "t"}));
    EXPECT_EQ(json["mt"], 1);
    EXPECT_TRUE(json["d"]["e"].is_null());

    // The new flag comes from this call's argument, not from the text, so the message reads back
    // as not new.
    const auto back = std::dynamic_pointer_cast<RegularChatMessage>(ChatMessage::Parse(SENDER, text, 5, false));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Text(), "Привет, \"мир\"\n");
    EXPECT_EQ(back->PlayerName(), "Héro <b>");
    EXPECT_EQ(back->IconId(), 4);
    EXPECT_EQ(back->MessageId(), "abc");
    EXPECT_EQ((*back->MessageData())["Lvl"], 12);
    EXPECT_FALSE(back->New());
}

TEST(ChatMessage, IsMineNeedsTheStoredLoginAsBothSenderIdAndRoomNickname)
{
    Engine::Preferences prefs;
    PlayerPrefsHelper::Init(prefs, nullptr);
    const std::string body = R"({"mt":1,"d":{"pi":"hero","t":"x"}})";
    // With no login stored, even a matching id and nickname do not make the message the player's.
    EXPECT_FALSE(ParsePlayer(body, Jid("gl_1@conference.chat.test/hero"))->IsMine());
    PlayerPrefsHelper::SetVesknetLogin("hero");
    EXPECT_TRUE(ParsePlayer(body, Jid("gl_1@conference.chat.test/hero"))->IsMine());
    // A forged "pi" from another occupant.
    EXPECT_FALSE(ParsePlayer(body, Jid("gl_1@conference.chat.test/mallory"))->IsMine());
    EXPECT_FALSE(
        ParsePlayer(R"({"mt":1,"d":{"pi":"other","t":"x"}})", Jid("gl_1@conference.chat.test/hero"))->IsMine());
    // The helper must not keep using prefs, which ends with this test. The checks above are
    // EXPECT, which continue after a failure, so this line is still reached.
    PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);
}

TEST(ChatMessage, GeneratedIdsAre24CharactersAndDiffer)
{
    const std::string a = ChatMessage::GenerateId();
    EXPECT_EQ(a.size(), 24u);
    EXPECT_NE(a, ChatMessage::GenerateId());
}
