#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace VeskNet
{
class VeskNetEventsManager;
}

namespace Game::Network::Chat
{

class ChatRoom;
class ChatMessage;

enum class ChatState
{
    None = 0,
    Auth = 1,
    Logining = 2,
    Logined = 3,
    Closed = 4,
    Configured = 5,
    ForceClosed = 6,
};
inline constexpr std::string_view CHAT_STATE_NAMES[] = {"None",   "Auth",       "Logining",   "Logined",
                                                        "Closed", "Configured", "ForceClosed"};
constexpr std::span<const std::string_view> EnumNames(ChatState)
{
    return CHAT_STATE_NAMES;
}

/// The game's one group-chat client, as the hub and the overlay reach it.
class IChat
{
public:
    virtual ~IChat() = default;

    /// A new connection as user with the chat password; any earlier one is closed first.
    virtual IChat& Configure(const std::string& user, const std::string& pas) = 0;
    virtual bool IsConfigured() const = 0;
    /// The bus the chat raises its events on, or none.
    virtual void SetEventManager(VeskNet::VeskNetEventsManager* em) = 0;
    /// Handles at most one event the connection reported.
    virtual void FixedUpdate(float delta) = 0;
    virtual ChatState GetState() const = 0;
    virtual bool IsLogined() const = 0;
    /// Empties the message lists of every known room.
    virtual IChat& Clear() = 0;
    virtual bool IsClosed() const = 0;
    virtual void Connect() = 0;
    virtual void Reconnect() = 0;
    /// Sends to the room; false, and nothing is sent, while the chat is not logged in.
    virtual bool SendMessage(const std::shared_ptr<ChatRoom>& chat, const std::shared_ptr<ChatMessage>& message) = 0;
    virtual void JoinGlobalRoom(const std::string& name) = 0;
    /// Drops the connection, its rooms and its pending events; a forced close never reconnects.
    virtual void Close(bool force) = 0;
};

} // namespace Game::Network::Chat
