/*
 * Runs the chat on two threads joined by a locked queue. The connection's worker reports through
 * callbacks that set the atomic state or append an event; FixedUpdate takes one event per call,
 * updates the room map and raises bus events. Configure must come before Connect, which does
 * nothing without a client. Login is complete only when the player's own presence is handled; then
 * the global room is entered, and it counts as joined with the first presence or line from the
 * room. A lost connection queues a disconnect, which leads through Reconnect to a new attempt on
 * the worker.
 */
#include "social/chat/Chat.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/events/VeskNetEventsManager.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "foundation/util/EnumNames.h"
#include "social/chat/ChatSettings.h"

#include <algorithm>
#include <chrono>

namespace Game::Network::Chat
{

using Engine::Log;
using Utils::PlayerPrefsHelper;
using Utils::ToStringCached;

namespace
{
std::int64_t SystemUtcMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
} // namespace

Chat::Chat() : Chat(&MakeStropheClient, &SystemUtcMilliseconds) {}

// The clock must not be empty, as it is called right here. m_LastConnect is initialised from
// m_Clock, so m_Clock has to stay declared before it in the class.
Chat::Chat(XmppClientFactory factory, WallClock clock)
    : m_Factory(std::move(factory)), m_Clock(std::move(clock)), m_LastConnect(m_Clock())
{
}

Chat::~Chat()
{
    // The connection's worker reports into this object: it ends first.
    m_XmppClient.reset();
}

IChat& Chat::GetInstance()
{
    static Chat instance;
    return instance;
}

IChat& Chat::Configure(const std::string& user, const std::string& pas)
{
    // Whatever belonged to an earlier connection goes with it: its reports, its waits and its rooms.
    if (m_XmppClient)
        Close(true);
    m_Login = user;
    const ChatSettings& settings = ChatSettings::Get();
    m_ChatHost = settings.m_Host;
    m_Domain = settings.m_Domain;
    m_MucHost = settings.MucHost();
    XmppClientConfig config;
    config.User = user;
    config.Password = pas;
    config.Domain = m_Domain;
    config.Host = m_ChatHost;
    config.Port = settings.m_Port;
    config.CaFile = settings.m_CaFile;
    m_XmppClient = m_Factory(config, *this);
    m_State = State::Configured;
    return *this;
}

bool Chat::IsConfigured() const
{
    const State state = m_State;
    return m_XmppClient && (state == State::Logining || state == State::Logined || state == State::Configured);
}

void Chat::SetEventManager(VeskNet::VeskNetEventsManager* em)
{
    m_EventManager = em;
}

bool Chat::IsLogined() const
{
    return m_XmppClient && m_State == State::Logined && m_Managers;
}

bool Chat::IsClosed() const
{
    const State state = m_State;
    return state == State::None || state == State::Closed;
}

IChat& Chat::Clear()
{
    for (auto& [name, room] : m_Chats)
        room->ClearMessages();
    return *this;
}

void Chat::Connect()
{
    Log::Info("Chat Connect");
    if (!m_XmppClient)
        return;
    if (m_Domain.empty())
    {
        // No chat server is set: nothing is contacted.
        Log::Warning("Chat Connect: no chat server is set");
        return;
    }
    m_XmppClient->Post(
        [this, client = m_XmppClient.get()]
        {
            m_CurrentReconnectTimeout = RECONNECT_TIMEOUT_DEF;
            m_State = State::Auth;
            client->Open();
        });
}

void Chat::Reconnect()
{
    Log::Info("Chat Reconnect: {}", ToStringCached(m_State.load()));
    // Only a dropped connection qualifies: Close(true) leaves ForceClosed, and in Auth or a login
    // an attempt is already under way, so a stale disconnect event does nothing.
    if (m_State != State::Closed || !m_XmppClient)
        return;
    // The server let go of the player with the stream: the rooms are entered again after the next login, and
    // each tells that it is joined once more.
    for (auto& [name, room] : m_Chats)
        if (room->GetState() == RoomState::Joined)
            room->SetState(RoomState::Joining);
    m_XmppClient->Post([this, client = m_XmppClient.get()] { ReconnectAttempt(*client); });
}

void Chat::ReconnectAttempt(IXmppClient& client)
{
    const std::int64_t wait = m_CurrentReconnectTimeout;
    // At the default of 2000 the attempt goes ahead at once. With a wait of 4000, a gap of 8000 ms
    // or more since m_LastConnect resets the timeout to 2000 and also skips the wait; a shorter
    // gap sleeps 4000 ms first. A false from Sleep abandons the attempt with the state untouched.
    if (wait != RECONNECT_TIMEOUT_DEF)
    {
        const std::int64_t now = m_Clock();
        if (now - m_LastConnect >= wait * RECONNECT_STEP)
            m_CurrentReconnectTimeout = RECONNECT_TIMEOUT_DEF;
        else if (!client.Sleep(std::chrono::milliseconds(wait)))
            return;
        m_LastConnect = now;
    }
    // An attempt already under way, or a login meanwhile, needs no other.
    if (m_State != State::Closed)
        return;
    // Doubles the wait for the next time: 2000 becomes 4000, then 8000, up to the maximum. This
    // precedes Open, so a close reported during it already meets the longer wait.
    m_CurrentReconnectTimeout = std::min(m_CurrentReconnectTimeout * RECONNECT_STEP, RECONNECT_TIMEOUT_MAX);
    m_State = State::Auth;
    client.Open();
}

void Chat::FixedUpdate(float /*delta*/)
{
    CheckEvents();
}

void Chat::CheckEvents()
{
    // The event is moved out so that the lock is released before it is handled. A handler can
    // reach Close through a bus listener, and Close locks the same non-recursive mutex.
    std::optional<Event> event;
    {
        std::lock_guard lock(m_EventsMutex);
        if (m_Events.empty())
            return;
        event.emplace(std::move(m_Events.front()));
        m_Events.pop_front();
    }
    switch (event->Type)
    {
    case EventType::OnDisconnect:
        Reconnect();
        break;
    case EventType::OnPresence:
        HandlePresence(std::get<XmppPresence>(event->Args));
        break;
    case EventType::OnMessage:
        HandleMessage(std::get<XmppMessage>(event->Args));
        break;
    case EventType::OnRooms:
        break;
    }
}

std::size_t Chat::PendingEvents() const
{
    std::lock_guard lock(m_EventsMutex);
    return m_Events.size();
}

void Chat::Enqueue(Event event)
{
    std::lock_guard lock(m_EventsMutex);
    m_Events.push_back(std::move(event));
}

// Connection reports (worker thread): they only record the state and queue.

void Chat::OnLogin()
{
    m_State = State::Logining;
}

void Chat::OnClose()
{
    Log::Error("m_XmppClient_OnClose: {}", ToStringCached(m_State.load()));
    // Cleared for a forced close as well, so IsLogined turns false at once and LoggedIn runs in
    // full after the next login.
    m_Managers = false;
    if (m_State == State::ForceClosed)
        return;
    m_State = State::Closed;
    Enqueue(Event(EventType::OnDisconnect, std::monostate{}));
}

void Chat::OnAuthError(const std::string& text)
{
    Log::Error("m_XmppClient_OnAuthError: {}", text);
}

void Chat::OnSocketError(const std::string& text)
{
    Log::Warning("m_XmppClient_OnError: {}; m_State => {}", text, ToStringCached(m_State.load()));
}

void Chat::OnMessage(XmppMessage message)
{
    Enqueue(Event(EventType::OnMessage, std::move(message)));
}

void Chat::OnPresence(XmppPresence presence)
{
    Enqueue(Event(EventType::OnPresence, std::move(presence)));
}

void Chat::OnRooms(XmppRoomsList rooms)
{
    Enqueue(Event(EventType::OnRooms, std::move(rooms)));
}

// Main thread.

bool Chat::FromRoomService(const Jid& from) const
{
    // An empty m_MucHost must not match an address with an empty domain, and the service's own
    // address, which has no user part, names no room.
    return !m_MucHost.empty() && from.Domain() == m_MucHost && !from.User().empty();
}

void Chat::HandlePresence(const XmppPresence& presence)
{
    const Jid& from = presence.From;
    const std::string bare = from.Bare();
    if (presence.Type == XmppPresence::Kind::Unavailable)
    {
        const auto it = m_Chats.find(bare);
        if (it == m_Chats.end())
            return;
        // The copy keeps the room alive through the event and past the erase. In a room address
        // the resource is the occupant's nickname, so a name other than m_Login means that someone
        // else left.
        const std::shared_ptr<ChatRoom> room = it->second;
        if (!from.HasResource() || from.Resource() != m_Login)
        {
            room->RemoveUser(from);
            return;
        }
        if (presence.ItemAffiliation == Affiliation::Outcast)
        {
            // Banned: the room stays known, marked, so that the overlay keeps it but nothing rejoins it.
            room->WasBanned();
            return;
        }
        if (m_EventManager)
            m_EventManager->OnChatLeftRoom(room);
        // Erased by key, after the event: listeners can still find the room, and the iterator
        // would be stale if one of them closed the chat.
        m_Chats.erase(bare);
        return;
    }
    if (presence.Type != XmppPresence::Kind::Available)
        return;
    // Only the player's own address can complete the login, and only the room service can seat occupants.
    if (!m_Login.empty() && bare == m_Login + "@" + m_Domain)
    {
        LoggedIn();
        return;
    }
    if (!FromRoomService(from))
        return;
    // This must come first: it creates or marks the room that OnPresenceAvailable looks up, and
    // without a room the occupant would be ignored.
    OnJoinedRoom(bare, ChatRoom::RoomType::Global, RoomState::Joined);
    // Every occupant counts as a member, whatever the room says.
    OnPresenceAvailable(from, Affiliation::Member);
}

void Chat::LoggedIn()
{
    // Later presences from the player's own address end here, so the event and the room entry
    // happen once per login.
    if (m_XmppClient && m_State == State::Logined && m_Managers)
        return;
    m_Managers = true;
    m_State = State::Logined;
    if (m_EventManager)
        m_EventManager->OnChatLogedin();
    JoinGlobalRoom(m_GlobalRoom);
}

void Chat::OnJoinedRoom(const std::string& roomName, ChatRoom::RoomType type, RoomState state)
{
    if (const auto it = m_Chats.find(roomName); it != m_Chats.end())
    {
        const std::shared_ptr<ChatRoom> room = it->second;
        // Called for each occupant's presence and each line, but only the change to Joined raises
        // the event: a room entered through JoinRoom is found here as Joining, and once it is
        // Joined further calls do nothing.
        if (state == RoomState::Joined && room->GetState() != RoomState::Joined)
        {
            room->Joined();
            if (m_EventManager)
                m_EventManager->OnChatJoinedRoom(room);
        }
        return;
    }
    auto room = std::make_shared<ChatRoom>(Jid(roomName), type, state);
    m_Chats.emplace(roomName, room);
    if (state == RoomState::Joined && m_EventManager)
        m_EventManager->OnChatJoinedRoom(room);
}

// Matches occupants by nickname, the resource: a known one is updated in place, so a repeated
// presence adds no duplicate. An address without a resource goes straight to AddUser.
void Chat::OnPresenceAvailable(const Jid& from, Affiliation aff)
{
    const auto it = m_Chats.find(from.Bare());
    if (it == m_Chats.end())
        return;
    ChatRoom& room = *it->second;
    if (from.HasResource())
        for (ChatMember& member : room.GetMembers())
            if (member.GetPlayerId() == from.Resource())
            {
                member.SetAffiliation(aff);
                member.OnLine = true;
                return;
            }
    room.AddUser(from, aff, true);
}

void Chat::HandleMessage(const XmppMessage& message)
{
    using Kind = XmppMessage::Kind;
    if (message.Type == Kind::Error)
        return;
    if (message.Body.empty())
        Log::Error("OnMessage: body is null for {} message", ToStringCached(message.Type));
    if (message.Type == Kind::Normal && !message.Invites.empty())
    {
        // An invitation counts only from the room service, and only while no global room is joined.
        if (!FromRoomService(message.From))
            return;
        for (std::size_t i = 0; i < message.Invites.size(); ++i)
        {
            const bool inGlobalRoom =
                std::ranges::any_of(m_Chats,
                                    [](const auto& entry) {
                                        return entry.second->GetRoomType() == ChatRoom::RoomType::Global &&
                                               entry.second->GetState() == RoomState::Joined;
                                    });
            if (!inGlobalRoom)
                JoinGlobalRoom(message.From.User());
        }
        return;
    }
    if (message.Type != Kind::GroupChat || message.Body.empty() || !FromRoomService(message.From))
        return;
    // A room that sends its lines has let the player in, also one still being entered.
    const std::string key = message.From.Bare();
    OnJoinedRoom(key, ChatRoom::RoomType::Global, RoomState::Joined);
    // A delay stamp marks a line sent earlier: it keeps that time, and the last argument of Parse
    // is false. A line without one is live and gets the current time.
    const std::int64_t time = message.Delay ? *message.Delay : Engine::Time::UtcSeconds();
    const std::shared_ptr<ChatMessage> parsed = ChatMessage::Parse(message.From, message.Body, time, !message.Delay);
    const std::shared_ptr<ChatRoom> room = FindRoom(key);
    if (!room)
    {
        Log::Error("OnMessage: no room {}", key);
        return;
    }
    if (!parsed)
        return;
    room->AddMessage(parsed);
    if (m_EventManager)
        m_EventManager->OnChatMessage(room, parsed);
}

void Chat::JoinGlobalRoom(const std::string& name)
{
    if (!m_Managers)
    {
        Log::Error("m_MUC = null");
        return;
    }
    JoinRoom(Jid(name + "@" + m_MucHost), ChatRoom::RoomType::Global);
}

void Chat::JoinRoom(const Jid& roomJid, ChatRoom::RoomType type)
{
    // The key must equal the bare address used for lookups, so roomJid should carry no resource. A
    // known room keeps its object and is still entered below, as after a reconnect.
    if (!m_Chats.contains(roomJid.ToString()))
        m_Chats.emplace(roomJid.ToString(), std::make_shared<ChatRoom>(roomJid, type, RoomState::Joining));
    if (!m_Managers)
    {
        Log::Error("JoinRoom: m_MUC is null");
        return;
    }
    if (m_XmppClient)
        m_XmppClient->EnterRoom(roomJid, m_XmppClient->UserName(), PlayerPrefsHelper::IsChatHistoryEnabled());
}

bool Chat::SendMessage(const std::shared_ptr<ChatRoom>& chat, const std::shared_ptr<ChatMessage>& message)
{
    // IsLogined also ensures that m_XmppClient is not null for the send below. A true result means
    // handed to the client, not delivered.
    if (!chat || !message || !IsLogined())
        return false;
    // This changes the caller's message: sending the same object twice gives it a new id each
    // time.
    message->SetMessageId(ChatMessage::GenerateId());
    if (auto* player = dynamic_cast<PlayerChatMessage*>(message.get()))
    {
        // The sender is taken from the login, whatever the caller put there; the e-mail is
        // replaced only when one is stored.
        player->SetPlayerId(m_Login);
        player->SetPlatform(ChatMessage::GetPlatform());
        const std::string email = PlayerPrefsHelper::GetVesknetEmail().value_or("");
        if (!email.empty())
            player->SetEmail(email);
    }
    m_XmppClient->SendGroupMessage(chat->GetName(), message->Serialize());
    return true;
}

void Chat::RequestRoomsList()
{
    if (m_XmppClient && !m_MucHost.empty())
        m_XmppClient->RequestRoomsList(m_MucHost);
}

std::shared_ptr<ChatRoom> Chat::FindRoom(const std::string& bare) const
{
    const auto it = m_Chats.find(bare);
    return it == m_Chats.end() ? nullptr : it->second;
}

void Chat::Close(bool force)
{
    Log::Info("xmpp client close");
    // The state goes first, so that the close the connection reports on its way out queues nothing; then the
    // connection ends, with its worker and any reconnect wait, before its queued reports are dropped.
    m_State = force ? State::ForceClosed : State::Closed;
    // Without force, the closing report can still queue a disconnect. The queue is therefore
    // cleared after the client is gone, when no further report can come.
    m_XmppClient.reset();
    {
        std::lock_guard lock(m_EventsMutex);
        m_Events.clear();
    }
    Clear();
    m_Managers = false;
    m_Chats.clear();
}

} // namespace Game::Network::Chat
