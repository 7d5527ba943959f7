#pragma once

#include "social/chat/ChatEvent.h"
#include "social/chat/ChatRoom.h"
#include "social/chat/IChat.h"
#include "social/chat/IXmppClient.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace VeskNet
{
class VeskNetEventsManager;
}

namespace Game::Network::Chat
{

/// The group-chat client. It logs in over XMPP with the social login and chat password, enters the global room
/// "gl_1" and keeps the rooms it is in. The connection reports on its own thread; those reports only record the
/// state and queue an event, and FixedUpdate handles one queued event a frame on the main thread, raising the
/// four chat events of the bus there.
class Chat final : public IChat, private IXmppListener
{
public:
    using State = ChatState;
    /// UTC milliseconds, for the reconnect back-off.
    using WallClock = std::function<std::int64_t()>;

    static constexpr int PORT = 5222;
    static constexpr std::int64_t RECONNECT_TIMEOUT_DEF = 2000;
    static constexpr std::int64_t RECONNECT_STEP = 2;
    /// Where the doubling stops, far beyond any real outage, so that the wait never overflows.
    static constexpr std::int64_t RECONNECT_TIMEOUT_MAX = std::int64_t(1) << 40;
    static constexpr const char* GLOBAL_ROOM = "gl_1";

    /// The real connection and wall clock.
    Chat();
    Chat(XmppClientFactory factory, WallClock clock);
    ~Chat() override;
    Chat(const Chat&) = delete;
    Chat& operator=(const Chat&) = delete;

    /// The single client of the run, made on first use.
    static IChat& GetInstance();

    IChat& Configure(const std::string& user, const std::string& pas) override;
    bool IsConfigured() const override;
    void SetEventManager(VeskNet::VeskNetEventsManager* em) override;
    void FixedUpdate(float delta) override;
    State GetState() const override { return m_State; }
    bool IsLogined() const override;
    IChat& Clear() override;
    bool IsClosed() const override;
    void Connect() override;
    void Reconnect() override;
    bool SendMessage(const std::shared_ptr<ChatRoom>& chat, const std::shared_ptr<ChatMessage>& message) override;
    void JoinGlobalRoom(const std::string& name) override;
    void Close(bool force) override;

    void JoinRoom(const Jid& roomJid, ChatRoom::RoomType type);
    /// Asks the multi-user-chat service for its rooms; the answer is dropped (nothing lists rooms yet).
    void RequestRoomsList();

    /// The room under its bare address, or null.
    std::shared_ptr<ChatRoom> FindRoom(const std::string& bare) const;
    std::size_t PendingEvents() const;
    std::int64_t CurrentReconnectTimeout() const { return m_CurrentReconnectTimeout; }
    const std::string& MucHost() const { return m_MucHost; }

private:
    // Connection reports, on its worker thread.
    void OnLogin() override;
    void OnClose() override;
    void OnAuthError(const std::string& text) override;
    void OnSocketError(const std::string& text) override;
    void OnMessage(XmppMessage message) override;
    void OnPresence(XmppPresence presence) override;
    void OnRooms(XmppRoomsList rooms) override;

    void Enqueue(Event event);
    void CheckEvents();
    /// Runs on the connection's worker: the back-off wait, then a new attempt. Tasks on the worker reach their
    /// client directly: the chat's pointer to it is already cleared while it shuts down.
    void ReconnectAttempt(IXmppClient& client);

    // Main thread.
    void HandlePresence(const XmppPresence& presence);
    void HandleMessage(const XmppMessage& message);
    void LoggedIn();
    void OnJoinedRoom(const std::string& roomName, ChatRoom::RoomType type, RoomState state);
    void OnPresenceAvailable(const Jid& from, Affiliation aff);
    bool FromRoomService(const Jid& from) const;

    XmppClientFactory m_Factory;
    WallClock m_Clock;

    std::atomic<std::int64_t> m_LastConnect;
    std::atomic<std::int64_t> m_CurrentReconnectTimeout{RECONNECT_TIMEOUT_DEF};
    std::atomic<State> m_State{State::None};
    /// The room and presence managers exist: made at login, dropped on a close.
    std::atomic<bool> m_Managers{false};
    std::unique_ptr<IXmppClient> m_XmppClient;

    mutable std::mutex m_EventsMutex;
    std::deque<Event> m_Events;

    std::map<std::string, std::shared_ptr<ChatRoom>> m_Chats;
    std::string m_Domain;
    std::string m_ChatHost;
    std::string m_MucHost;
    std::string m_GlobalRoom = GLOBAL_ROOM;
    std::string m_Login;
    VeskNet::VeskNetEventsManager* m_EventManager = nullptr;
};

} // namespace Game::Network::Chat
