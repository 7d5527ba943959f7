#pragma once

#include "social/chat/Jid.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Game::Network::Chat
{

/// A multi-user-chat affiliation.
enum class Affiliation
{
    None = 0,
    Owner = 1,
    Admin = 2,
    Member = 3,
    Outcast = 4,
};

/// The state of a room, or of a member in it.
enum class RoomState
{
    Invited = 0,
    Joining = 1,
    Joined = 2,
    Banned = 3,
};
inline constexpr std::string_view ROOM_STATE_NAMES[] = {"Invited", "Joining", "Joined", "Banned"};
constexpr std::span<const std::string_view> EnumNames(RoomState)
{
    return ROOM_STATE_NAMES;
}

/// One occupant of a room, known by its full address in the room ("room@host/nickname").
class ChatMember
{
public:
    ChatMember(Jid name, Affiliation affiliation, bool online, RoomState state = RoomState::Joined)
        : OnLine(online), ChatState(state), m_Name(std::move(name)), m_Affiliation(affiliation)
    {
    }

    /// The nickname, which is the player's social login: the text after the first "/", or the whole address.
    const std::string& GetPlayerId() const;
    const Jid& GetName() const { return m_Name; }
    Affiliation GetAffiliation() const { return m_Affiliation; }
    void SetAffiliation(Affiliation affiliation) { m_Affiliation = affiliation; }

    bool OnLine;
    RoomState ChatState;

private:
    Jid m_Name;
    Affiliation m_Affiliation;
    mutable std::optional<std::string> m_Id;
};

} // namespace Game::Network::Chat
