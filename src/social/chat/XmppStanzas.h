#pragma once

#include "social/chat/ChatMember.h"
#include "social/chat/Jid.h"
#include "social/chat/RoomInfo.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Network::Chat
{

enum class XmppMessageKind
{
    Normal,
    Chat,
    GroupChat,
    Headline,
    Error,
};
inline constexpr std::string_view XMPP_MESSAGE_KIND_NAMES[] = {"normal", "chat", "groupchat", "headline", "error"};
constexpr std::span<const std::string_view> EnumNames(XmppMessageKind)
{
    return XMPP_MESSAGE_KIND_NAMES;
}

/// What the chat reads of a received message stanza, copied out of the connection on its worker thread.
struct XmppMessage
{
    using Kind = XmppMessageKind;

    Kind Type = Kind::Normal;
    Jid From;
    std::string Body;
    /// The delay stamp in UTC seconds: the room replays this message from its history.
    std::optional<std::int64_t> Delay;
    /// The senders of the multi-user-chat invitations the message carries.
    std::vector<Jid> Invites;
};

/// What the chat reads of a received presence stanza.
struct XmppPresence
{
    enum class Kind
    {
        Available,
        Unavailable,
        Other,
    };

    Kind Type = Kind::Available;
    Jid From;
    /// The multi-user-chat item's affiliation; None without one.
    Affiliation ItemAffiliation = Affiliation::None;
};

/// A rooms-list reply: whether the server answered with a result, and the rooms it named.
struct XmppRoomsList
{
    bool Result = false;
    std::vector<RoomInfo> Rooms;
};

/// UTC seconds of a delay stamp: "2026-12-29T07:00:00Z", with or without fractions, "Z" or an offset such as
/// "+03:00"; also the legacy "20261229T07:00:00". Nothing for anything else.
std::optional<std::int64_t> ParseDelayStamp(std::string_view stamp);

} // namespace Game::Network::Chat
