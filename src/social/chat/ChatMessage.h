#pragma once

#include "gamedata/json/JsonValue.h"
#include "social/chat/Jid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Game::Network::Chat
{

enum class ChatMessageType
{
    System = 0,
    Regular = 1,
};
inline constexpr std::string_view CHAT_MESSAGE_TYPE_NAMES[] = {"System", "Regular"};
constexpr std::span<const std::string_view> EnumNames(ChatMessageType)
{
    return CHAT_MESSAGE_TYPE_NAMES;
}

/// One line of the group chat. Every message travels as one JSON object in the body of a group message:
/// {"mt": type, "d": {"mi", "pi", "pn", "e", "pl", "ii", "sd", "t"}}.
class ChatMessage
{
public:
    using MessageType = ChatMessageType;
    static constexpr int MESSAGE_TYPE_COUNT = 2;

    virtual ~ChatMessage() = default;

    /// The message a received body describes, or null for a body that is not a JSON object or breaks the format.
    /// time is UTC seconds; newMsg tells a live message from one the room replays.
    static std::shared_ptr<ChatMessage> Parse(const Jid& from, std::string_view msg, std::int64_t time, bool newMsg);
    /// Base64 of 16 random bytes.
    static std::string GenerateId();
    static std::string GetPlatform() { return "android"; }

    std::string Serialize() const;
    virtual bool IsMine() const { return false; }
    /// Writes the message's fields into out, a JSON object.
    virtual void ToJson(JsonValue& out) const;

    const Jid& From() const { return m_From; }
    /// UTC seconds; 0 on a message built for sending.
    std::int64_t Time() const { return m_Time; }
    MessageType Type() const { return m_Type; }
    const std::string& MessageId() const { return m_MessageId; }
    void SetMessageId(std::string id) { m_MessageId = std::move(id); }
    bool New() const { return m_New; }
    void SetNew(bool isNew) { m_New = isNew; }

protected:
    explicit ChatMessage(MessageType type) : m_Type(type) {}
    ChatMessage(const JsonValue& data, Jid from, std::int64_t time, MessageType type);

private:
    Jid m_From;
    std::int64_t m_Time = 0;
    MessageType m_Type;
    std::string m_MessageId;
    bool m_New = false;
};

/// A message sent by a player, with who sent it and its extra data.
class PlayerChatMessage : public ChatMessage
{
public:
    ~PlayerChatMessage() override;

    /// The player's own message: its "pi" is the stored social login and it came from the room occupant of that
    /// name, so that nobody else can write into the player's own bubble.
    bool IsMine() const override;
    void ToJson(JsonValue& out) const override;

    const std::string& PlayerId() const { return m_PlayerId; }
    void SetPlayerId(std::string id) { m_PlayerId = std::move(id); }
    const std::string& PlayerName() const { return m_PlayerName; }
    const std::string& Platform() const { return m_Platform; }
    void SetPlatform(std::string platform) { m_Platform = std::move(platform); }
    /// Nothing when the sender has no address.
    const std::optional<std::string>& Email() const { return m_Email; }
    void SetEmail(std::string email) { m_Email = std::move(email); }
    int IconId() const { return m_Icon; }
    /// The extra data ("sd"), or null.
    const JsonValue* MessageData() const { return m_MessageData.get(); }

protected:
    PlayerChatMessage(std::string playerName, int iconId, const JsonValue* data, MessageType type);
    PlayerChatMessage(const JsonValue& data, Jid from, std::int64_t time, MessageType type);

private:
    std::string m_PlayerId;
    std::string m_PlayerName;
    std::string m_Platform;
    std::optional<std::string> m_Email;
    int m_Icon = 0;
    std::shared_ptr<const JsonValue> m_MessageData;
};

/// A line the player typed.
class RegularChatMessage final : public PlayerChatMessage
{
public:
    /// For sending; data is the extra data (the sender's level) or null.
    RegularChatMessage(std::string playerName, int iconId, std::string text, const JsonValue* data);
    RegularChatMessage(const JsonValue& data, Jid from, std::int64_t time);

    /// Null when "t" is missing or empty.
    static std::shared_ptr<RegularChatMessage> Parse(const JsonValue& data, const Jid& from, std::int64_t time);
    void ToJson(JsonValue& out) const override;
    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

/// A message whose whole content is its extra data, which the game turns into text.
class SystemChatMessage final : public PlayerChatMessage
{
public:
    SystemChatMessage(std::string playerName, int iconId, const JsonValue* data);
    SystemChatMessage(const JsonValue& data, Jid from, std::int64_t time);

    static std::shared_ptr<SystemChatMessage> Parse(const JsonValue& data, const Jid& from, std::int64_t time);
    /// A system message for sending with the player's name and avatar; Chat::SendMessage fills the rest.
    static std::shared_ptr<SystemChatMessage> SendCustomMessage(const std::string& playerName, int iconId,
                                                                const JsonValue& data);
};

} // namespace Game::Network::Chat
