#pragma once

#include "foundation/events/EventManager.h"

namespace VeskNet
{

namespace Chat = Game::Network::Chat;
using Game::Main::Shared;

/// The one bus object of the run: the game events and the chat's. The chat raises its events on the main thread
/// while it hands over what its connection received.
class VeskNetEventsManager : public Game::Main::EventManager
{
    ORV_EVENT(OnChatJoinedRoom, AddChatJoinedRoomListener, RemoveChatJoinedRoomListener, m_OnChatJoinedRoom,
              (const Shared<Chat::ChatRoom>& room), (room))
    ORV_EVENT(OnChatLeftRoom, AddChatLeftRoomListener, RemoveChatLeftRoomListener, m_OnChatLeftRoom,
              (const Shared<Chat::ChatRoom>& room), (room))
    ORV_EVENT(OnChatMessage, AddOnChatMessageListener, RemoveOnChatMessageListener, m_OnChatMessage,
              (const Shared<Chat::ChatRoom>& room, const Shared<Chat::ChatMessage>& msg), (room, msg))
    ORV_EVENT(OnChatLogedin, AddChatLogedinListener, RemoveChatLogedinListener, m_OnChatLogedin, (), ())
};

} // namespace VeskNet
