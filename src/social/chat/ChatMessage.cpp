/*
 * Turns chat messages into JSON bodies and received bodies back into messages. ChatMessage::Parse
 * checks the envelope, picks the subclass by "mt" and hands it the "d" object; each constructor
 * level then reads its own keys, and a missing or mistyped one falls back to a default. Serialize
 * runs the other way: the virtual ToJson starts in the most derived class, which calls its base
 * first and then adds its own fields to the same "d" object.
 */
#include "social/chat/ChatMessage.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/SecureRandom.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/json/JsonNesting.h"
#include "social/chat/ChatConstants.h"

#include <nlohmann/json.hpp>

namespace Game::Network::Chat
{

namespace
{

// Strangers write these bodies: a key of the wrong type reads as missing.
std::string StringOr(const JsonValue& data, const char* key, std::string fallback = {})
{
    const auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Keeps a missing value apart from an empty string, which StringOr with its default fallback
// cannot do.
std::optional<std::string> OptionalString(const JsonValue& data, const char* key)
{
    const auto it = data.find(key);
    if (it == data.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

int IntOr(const JsonValue& data, const char* key, int fallback)
{
    const auto it = data.find(key);
    if (it == data.end() || !it->is_number_integer())
        return fallback;
    // Read wide and then range-checked, so 3000000000, which is above INT32_MAX, gives the
    // fallback instead of a wrapped negative number.
    const auto value = it->get<std::int64_t>();
    return value < INT32_MIN || value > INT32_MAX ? fallback : static_cast<int>(value);
}

// The copy lets a message outlive the parsed body or the caller's object. A null pointer and a
// value that is not an object, such as "sd": 5, both give null.
std::shared_ptr<const JsonValue> CopyObject(const JsonValue* data)
{
    return data && data->is_object() ? std::make_shared<const JsonValue>(*data) : nullptr;
}

} // namespace

ChatMessage::ChatMessage(const JsonValue& data, Jid from, std::int64_t time, MessageType type)
    : m_From(std::move(from)), m_Time(time), m_Type(type), m_MessageId(StringOr(data, Constants::MessageId))
{
}

std::shared_ptr<ChatMessage> ChatMessage::Parse(const Jid& from, std::string_view msg, std::int64_t time, bool newMsg)
{
    // Runs on the raw text, so a body it turns down is never built into a tree.
    if (Game::Utils::Json::NestsDeeperThan(msg))
        return nullptr;
    // The last argument turns exceptions off: malformed text gives a discarded value, which fails
    // the object test below.
    const JsonValue body = JsonValue::parse(msg, nullptr, false);
    if (!body.is_object())
        return nullptr;
    // A body without a type is a system message.
    int type = 0;
    if (const auto it = body.find(Constants::MessageType); it != body.end())
    {
        if (!it->is_number_integer())
            return nullptr;
        type = it->get<int>();
    }
    const auto data = body.find(Constants::Data);
    if (data == body.end() || !data->is_object())
        return nullptr;
    std::shared_ptr<ChatMessage> message;
    // A type that matches neither branch, such as 7, leaves message null, and the caller gets null
    // as for a malformed body.
    if (type == static_cast<int>(MessageType::Regular))
        message = RegularChatMessage::Parse(*data, from, time);
    else if (type == static_cast<int>(MessageType::System))
        message = SystemChatMessage::Parse(*data, from, time);
    // The regular parser returns null for a message without text, so the flag is set only on a
    // message that exists.
    if (message)
        message->SetNew(newMsg);
    return message;
}

// 16 random bytes are 128 bits, so ids made separately by many senders do not collide in practice.
std::string ChatMessage::GenerateId()
{
    return Engine::Crypto::Base64Encode(Engine::Crypto::SecureRandomBytes(16));
}

// dump() throws on a string that is not valid UTF-8, so the text fields must hold UTF-8 by the
// time this is called.
std::string ChatMessage::Serialize() const
{
    JsonValue out = JsonValue::object();
    ToJson(out);
    return out.dump();
}

void ChatMessage::ToJson(JsonValue& out) const
{
    out[Constants::MessageType] = static_cast<int>(m_Type);
    // Indexing the missing "d" creates it as an object, which is why Serialize can start from an
    // empty one.
    out[Constants::Data][Constants::MessageId] = m_MessageId;
}

// The player id, platform, email and message id stay unset here; a message for sending gets them
// through the setters before it is serialized.
PlayerChatMessage::PlayerChatMessage(std::string playerName, int iconId, const JsonValue* data, MessageType type)
    : ChatMessage(type), m_PlayerName(std::move(playerName)), m_Icon(iconId), m_MessageData(CopyObject(data))
{
}

PlayerChatMessage::PlayerChatMessage(const JsonValue& data, Jid from, std::int64_t time, MessageType type)
    : ChatMessage(data, std::move(from), time, type), m_PlayerId(StringOr(data, Constants::PlayerId)),
      m_PlayerName(StringOr(data, Constants::PlayerName)), m_Platform(StringOr(data, Constants::Platform)),
      m_Email(OptionalString(data, Constants::Email)), m_Icon(IntOr(data, Constants::IconId, 0))
{
    if (const auto it = data.find(Constants::SystemData); it != data.end())
        m_MessageData = CopyObject(&*it);
}

PlayerChatMessage::~PlayerChatMessage() = default;

bool PlayerChatMessage::IsMine() const
{
    const std::optional<std::string> login = Utils::PlayerPrefsHelper::GetVesknetLogin();
    // The empty check matters: a body without "pi" from an address without a resource would
    // otherwise equal an empty login on both counts. A message built for sending has an empty
    // From(), so it is not counted as the player's own.
    return login && !login->empty() && *login == m_PlayerId && From().Resource() == *login;
}

void PlayerChatMessage::ToJson(JsonValue& out) const
{
    ChatMessage::ToJson(out);
    JsonValue& data = out[Constants::Data];
    data[Constants::PlayerId] = m_PlayerId;
    data[Constants::PlayerName] = m_PlayerName;
    // An absent email goes out as null, and null is not a string, so the receiving side reads it
    // as absent again.
    data[Constants::Email] = m_Email ? JsonValue(*m_Email) : JsonValue(nullptr);
    data[Constants::Platform] = m_Platform;
    data[Constants::IconId] = m_Icon;
    data[Constants::SystemData] = m_MessageData ? *m_MessageData : JsonValue(nullptr);
}

RegularChatMessage::RegularChatMessage(std::string playerName, int iconId, std::string text, const JsonValue* data)
    : PlayerChatMessage(std::move(playerName), iconId, data, MessageType::Regular), m_Text(std::move(text))
{
}

RegularChatMessage::RegularChatMessage(const JsonValue& data, Jid from, std::int64_t time)
    : PlayerChatMessage(data, std::move(from), time, MessageType::Regular), m_Text(StringOr(data, Constants::Text))
{
}

// The text is tested before construction, because the constructor itself accepts a missing "t" and
// would make an empty line.
std::shared_ptr<RegularChatMessage> RegularChatMessage::Parse(const JsonValue& data, const Jid& from, std::int64_t time)
{
    if (StringOr(data, Constants::Text).empty())
        return nullptr;
    return std::make_shared<RegularChatMessage>(data, from, time);
}

void RegularChatMessage::ToJson(JsonValue& out) const
{
    PlayerChatMessage::ToJson(out);
    out[Constants::Data][Constants::Text] = m_Text;
}

SystemChatMessage::SystemChatMessage(std::string playerName, int iconId, const JsonValue* data)
    : PlayerChatMessage(std::move(playerName), iconId, data, MessageType::System)
{
}

SystemChatMessage::SystemChatMessage(const JsonValue& data, Jid from, std::int64_t time)
    : PlayerChatMessage(data, std::move(from), time, MessageType::System)
{
}

// Unlike the regular parser this never returns null: even "d": {} makes a message, with empty
// fields and no extra data.
std::shared_ptr<SystemChatMessage> SystemChatMessage::Parse(const JsonValue& data, const Jid& from, std::int64_t time)
{
    return std::make_shared<SystemChatMessage>(data, from, time);
}

std::shared_ptr<SystemChatMessage> SystemChatMessage::SendCustomMessage(const std::string& playerName, int iconId,
                                                                        const JsonValue& data)
{
    // The constructor copies data, so the pointer only has to hold during this call.
    return std::make_shared<SystemChatMessage>(playerName, iconId, &data);
}

} // namespace Game::Network::Chat
