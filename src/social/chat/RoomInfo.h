#pragma once

#include <string>
#include <string_view>

namespace Game::Network::Chat
{

/// One room of a rooms-list reply: its name as the server shows it ("gl_1 (12)"), its address and its occupants.
class RoomInfo
{
public:
    RoomInfo(std::string name, std::string jid, int count)
        : m_Name(std::move(name)), m_Jid(std::move(jid)), m_Count(count)
    {
    }

    const std::string& Name() const { return m_Name; }
    const std::string& Jid() const { return m_Jid; }
    int Count() const { return m_Count; }

    /// The whole number between the first "(" and the first ")" of a name; 0 when there is none.
    static int CountFromName(std::string_view name);

private:
    std::string m_Name;
    std::string m_Jid;
    int m_Count;
};

} // namespace Game::Network::Chat
