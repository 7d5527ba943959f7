#pragma once

#include "engine/core/Object.h"
#include "social/chat/ChatRoom.h"

namespace VeskNet
{

class ChatWindow;

/// The overlay's state of one chat room, handed to the game's hooks.
class RoomData
{
public:
    explicit RoomData(Game::Network::Chat::ChatRoom::RoomType type) : m_RoomType(type) {}

    Game::Network::Chat::ChatRoom::RoomType m_RoomType;
    /// Live lines of other players that arrived while the room's window was not on screen.
    int m_UnreadMessagesCount = 0;

    ChatWindow* GetWindow() const { return m_Window.Get(); }
    /// Also makes this the window's record.
    void SetWindow(ChatWindow* window);

private:
    Engine::Handle<ChatWindow> m_Window;
};

} // namespace VeskNet
