#pragma once

#include "social/chat/ChatMember.h"
#include "social/chat/ChatMessage.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Game::Network::Chat
{

/// A room the chat knows, with its occupants and its last messages of each type.
class ChatRoom
{
public:
    enum class RoomType
    {
        Global = 0,
    };

    static constexpr const char* GLOBAL_ROOM_PREFIX = "gl_";
    /// Messages kept per message type.
    static constexpr std::size_t MAX_CHAT_MESSAGES = 50;

    ChatRoom(Jid jid, RoomType type, RoomState state) : m_Jid(std::move(jid)), m_Type(type), m_State(state) {}

    const Jid& GetName() const { return m_Jid; }
    RoomType GetRoomType() const { return m_Type; }
    RoomState GetState() const { return m_State; }
    std::vector<ChatMember>& GetMembers() { return m_Members; }
    const std::vector<ChatMember>& GetMembers() const { return m_Members; }
    /// The stored messages of one type, oldest first.
    const std::deque<std::shared_ptr<ChatMessage>>& GetMessages(ChatMessage::MessageType type) const;

    void Joined() { m_State = RoomState::Joined; }
    void WasBanned() { m_State = RoomState::Banned; }
    void SetState(RoomState state) { m_State = state; }

    /// Appends to the list of the message's type, dropping its oldest beyond MAX_CHAT_MESSAGES.
    void AddMessage(std::shared_ptr<ChatMessage> msg);
    void ClearMessages();
    /// A member already present is left as it is.
    void AddUser(const Jid& jid, Affiliation affiliation, bool online);
    void RemoveUser(const Jid& jid);

    static RoomType GetChatRoomType(const std::string& name);

private:
    Jid m_Jid;
    RoomType m_Type;
    RoomState m_State;
    std::array<std::deque<std::shared_ptr<ChatMessage>>, ChatMessage::MESSAGE_TYPE_COUNT> m_Messages;
    std::vector<ChatMember> m_Members;
};

} // namespace Game::Network::Chat
