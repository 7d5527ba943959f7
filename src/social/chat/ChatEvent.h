#pragma once

#include "social/chat/XmppStanzas.h"

#include <map>
#include <string>
#include <variant>

namespace Game::Network::Chat
{

enum class EventType
{
    OnDisconnect = 0,
    OnPresence = 1,
    OnMessage = 2,
    OnRooms = 3,
};

/// A connection callback waiting for the main thread, with what it carried.
class Event
{
public:
    using Arguments = std::variant<std::monostate, XmppMessage, XmppPresence, XmppRoomsList>;

    Event(EventType type, Arguments args, std::map<std::string, std::string> meta = {})
        : Type(type), Args(std::move(args)), m_Meta(std::move(meta))
    {
    }

    /// The meta value under name, or null.
    const std::string* GetParam(const std::string& name) const
    {
        const auto it = m_Meta.find(name);
        return it == m_Meta.end() ? nullptr : &it->second;
    }

    EventType Type;
    Arguments Args;

private:
    std::map<std::string, std::string> m_Meta;
};

} // namespace Game::Network::Chat
