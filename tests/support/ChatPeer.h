#pragma once

#include "foundation/events/VeskNetEventsManager.h"
#include "social/chat/Chat.h"
#include "social/chat/ChatMessage.h"

#include <memory>
#include <string>
#include <vector>

namespace Orv::Test
{

/// A chat of its own, logged in as one player, with what its bus told: the room it joined, how often, and every
/// line it received. Its frames are stepped by the test (FixedUpdate).
struct ChatPeer
{
    explicit ChatPeer(const std::string& login, const std::string& password = "secret")
    {
        chat.SetEventManager(&bus);
        bus.AddChatJoinedRoomListener(this,
                                      [this](const auto& joinedRoom)
                                      {
                                          room = joinedRoom;
                                          ++joins;
                                      });
        bus.AddOnChatMessageListener(this, [this](const auto&, const auto& message) { messages.push_back(message); });
        chat.Configure(login, password);
        chat.Connect();
    }

    VeskNet::VeskNetEventsManager bus;
    Game::Network::Chat::Chat chat;
    std::shared_ptr<Game::Network::Chat::ChatRoom> room;
    int joins = 0;
    std::vector<std::shared_ptr<Game::Network::Chat::ChatMessage>> messages;

    const Game::Network::Chat::RegularChatMessage* Text(std::size_t i) const
    {
        return i < messages.size() ? dynamic_cast<const Game::Network::Chat::RegularChatMessage*>(messages[i].get())
                                   : nullptr;
    }
};

} // namespace Orv::Test
