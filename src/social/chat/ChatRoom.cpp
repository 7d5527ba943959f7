/*
 * Keeps a room's occupants and its recent messages. Messages sit in one queue per type, indexed by
 * the enum value, so a burst of system messages cannot push out typed lines; a new message type
 * therefore needs MESSAGE_TYPE_COUNT raised as well.
 */
#include "social/chat/ChatRoom.h"

#include <algorithm>

namespace Game::Network::Chat
{

const std::deque<std::shared_ptr<ChatMessage>>& ChatRoom::GetMessages(ChatMessage::MessageType type) const
{
    return m_Messages[static_cast<std::size_t>(type)];
}

void ChatRoom::AddMessage(std::shared_ptr<ChatMessage> msg)
{
    if (!msg)
        return;
    auto& list = m_Messages[static_cast<std::size_t>(msg->Type())];
    // Making room before the append keeps the size at 50 or less: the 51st message removes the
    // first.
    if (list.size() >= MAX_CHAT_MESSAGES)
        list.pop_front();
    list.push_back(std::move(msg));
}

void ChatRoom::ClearMessages()
{
    for (auto& list : m_Messages)
        list.clear();
}

void ChatRoom::AddUser(const Jid& jid, Affiliation affiliation, bool online)
{
    // Compares the whole address including the nickname, so two occupants of one room count as
    // different members.
    const bool known =
        std::ranges::any_of(m_Members, [&](const ChatMember& member) { return member.GetName() == jid; });
    if (!known)
        m_Members.emplace_back(jid, affiliation, online, RoomState::Joined);
}

void ChatRoom::RemoveUser(const Jid& jid)
{
    const auto it = std::ranges::find_if(m_Members, [&](const ChatMember& member) { return member.GetName() == jid; });
    if (it != m_Members.end())
        m_Members.erase(it);
}

ChatRoom::RoomType ChatRoom::GetChatRoomType(const std::string& /*name*/)
{
    return RoomType::Global;
}

} // namespace Game::Network::Chat
