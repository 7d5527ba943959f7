// The chat connection over libstrophe. Every libstrophe call happens on the one worker thread a client owns: it
// runs the tasks the chat posts, pumps the connection between them and turns received stanzas into plain records
// before they leave it. libstrophe is given no logger, so nothing of the traffic reaches the log.
#include "social/chat/IXmppClient.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <strophe.h>
#include <thread>

namespace Game::Network::Chat
{

namespace
{

constexpr const char* MUC_NS = "http://jabber.org/protocol/muc";
constexpr const char* MUC_USER_NS = "http://jabber.org/protocol/muc#user";
constexpr const char* DELAY_NS = "urn:xmpp:delay";
constexpr const char* LEGACY_DELAY_NS = "jabber:x:delay";
constexpr const char* DISCO_ITEMS_NS = "http://jabber.org/protocol/disco#items";
/// How long one pump of the connection may block: also how soon a posted task or a close is seen.
constexpr unsigned long PUMP_MS = 20;
/// How long a closing client lets the server see the end of the stream.
constexpr int CLOSE_PUMPS = 10;

// A null stanza is accepted, so a lookup of a child that may be missing can be passed straight in.
// A missing attribute and an empty one read the same.
std::string Attribute(xmpp_stanza_t* stanza, const char* name)
{
    const char* value = stanza ? xmpp_stanza_get_attribute(stanza, name) : nullptr;
    return value ? value : "";
}

XmppMessage::Kind MessageKind(const std::string& type)
{
    static constexpr std::pair<const char*, XmppMessage::Kind> kinds[] = {
        {"chat", XmppMessage::Kind::Chat},
        {"groupchat", XmppMessage::Kind::GroupChat},
        {"headline", XmppMessage::Kind::Headline},
        {"error", XmppMessage::Kind::Error},
    };
    for (const auto& [name, kind] : kinds)
        if (type == name)
            return kind;
    // XMPP treats a message with no type, or with an unknown one, as normal.
    return XmppMessage::Kind::Normal;
}

Affiliation AffiliationOf(const std::string& name)
{
    static constexpr std::pair<const char*, Affiliation> affiliations[] = {
        {"owner", Affiliation::Owner},
        {"admin", Affiliation::Admin},
        {"member", Affiliation::Member},
        {"outcast", Affiliation::Outcast},
    };
    for (const auto& [text, affiliation] : affiliations)
        if (name == text)
            return affiliation;
    // An unknown name and the empty string of a missing attribute both end here.
    return Affiliation::None;
}

// Library initialisation is process-wide, so it must happen once however many clients are created.
std::once_flag g_Initialized;

// Owns one connection and the thread that drives it. m_Mutex guards m_Tasks and m_Stopping, the
// only members that change and are shared between threads; the connection state belongs to the
// worker and needs no lock. The public send methods therefore just queue a task, and libstrophe's
// callbacks, which run inside the pump, report to the listener on the worker thread.
class StropheClient final : public IXmppClient
{
public:
    StropheClient(const XmppClientConfig& config, IXmppListener& listener) : m_Config(config), m_Listener(listener)
    {
        std::call_once(g_Initialized, [] { xmpp_initialize(); });
        // Started in the constructor body, when all members are already built, because Run uses
        // them at once.
        m_Worker = std::thread([this] { Run(); });
    }

    // Tasks still queued are dropped. Must not run on the worker thread, for example from a
    // listener callback, since a thread cannot join itself.
    ~StropheClient() override
    {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        // Wakes the worker whether it is idle in Run or waiting in Sleep; both wait on this
        // condition and test m_Stopping.
        m_Wake.notify_all();
        m_Worker.join();
    }

    // Only queues, so it may be called from a listener callback or from a running task. With a
    // connection open the worker is not waiting on m_Wake, and the task is picked up once the
    // current pump returns. After the destructor has begun, the task is silently discarded.
    void Post(std::function<void()> task) override
    {
        {
            std::lock_guard lock(m_Mutex);
            if (m_Stopping)
                return;
            m_Tasks.push_back(std::move(task));
        }
        m_Wake.notify_all();
    }

    bool Sleep(std::chrono::milliseconds wait) override
    {
        std::unique_lock lock(m_Mutex);
        // wait_for returns the predicate's value, so the negation gives true after the full wait
        // and false on a stop. A posted task wakes the condition but does not end the wait. The
        // pump stands still meanwhile, as this blocks the worker.
        return !m_Wake.wait_for(lock, wait, [this] { return m_Stopping; });
    }

    void Open() override
    {
        // Drops an earlier stream and resets its flags. This is allowed here because Open runs as
        // a task, outside libstrophe's handlers.
        ReleaseConnection();
        m_Conn = xmpp_conn_new(m_Ctx);
        const std::string jid = m_Config.User + "@" + m_Config.Domain;
        xmpp_conn_set_jid(m_Conn, jid.c_str());
        xmpp_conn_set_pass(m_Conn, m_Config.Password.c_str());
        // The password never travels unencrypted, and the server's certificate must be valid for its domain.
        // A new stream each time: nothing is resumed.
        xmpp_conn_set_flags(m_Conn, XMPP_CONN_FLAG_MANDATORY_TLS | XMPP_CONN_FLAG_DISABLE_SM);
        if (!m_Config.CaFile.empty())
            xmpp_conn_set_cafile(m_Conn, m_Config.CaFile.c_str());
        // Handlers belong to the connection object, so they are registered again for every new
        // one.
        xmpp_handler_add(m_Conn, &StropheClient::MessageHandler, nullptr, "message", nullptr, this);
        xmpp_handler_add(m_Conn, &StropheClient::PresenceHandler, nullptr, "presence", nullptr, this);
        m_LoggedIn = false;
        // A null host makes libstrophe look the server up by the domain's SRV record.
        const char* host = m_Config.Host.empty() ? nullptr : m_Config.Host.c_str();
        const auto port = static_cast<unsigned short>(m_Config.Port);
        // When the attempt cannot even begin, the failure is reported here, with the error before
        // the close as the listener is promised.
        if (xmpp_connect_client(m_Conn, host, port, &StropheClient::ConnectionHandler, this) != XMPP_EOK)
        {
            m_Listener.OnSocketError("the connection could not be started");
            m_Listener.OnClose();
            ReleaseConnection();
        }
    }

    // The lambda holds copies of the address and the body, since the caller's may be gone when the
    // worker runs it. The connection is checked at that moment, not when queued; without a
    // logged-in stream the message is dropped and nothing is reported.
    void SendGroupMessage(const Jid& room, const std::string& body) override
    {
        Post(
            [this, to = room.ToString(), body]
            {
                if (!Connected())
                    return;
                xmpp_stanza_t* message = xmpp_message_new(m_Ctx, "groupchat", to.c_str(), nullptr);
                xmpp_message_set_body(message, body.c_str());
                Send(message);
            });
    }

    void EnterRoom(const Jid& room, const std::string& nickname, bool history) override
    {
        Post(
            [this, to = room.ToString() + "/" + nickname, history]
            {
                if (!Connected())
                    return;
                xmpp_stanza_t* presence = xmpp_presence_new(m_Ctx);
                xmpp_stanza_set_to(presence, to.c_str());
                xmpp_stanza_t* x = NewElement("x", MUC_NS);
                if (!history)
                {
                    // Asking for at most 0 stanzas of history stops the room from replaying old
                    // messages on entry.
                    xmpp_stanza_t* limit = NewElement("history", nullptr);
                    xmpp_stanza_set_attribute(limit, "maxstanzas", "0");
                    AddChild(x, limit);
                }
                AddChild(presence, x);
                Send(presence);
            });
    }

    void RequestRoomsList(const std::string& mucHost) override
    {
        Post(
            [this, mucHost]
            {
                if (!Connected())
                    return;
                char* id = xmpp_uuid_gen(m_Ctx);
                xmpp_stanza_t* iq = xmpp_iq_new(m_Ctx, "get", id);
                xmpp_stanza_set_to(iq, mucHost.c_str());
                AddChild(iq, NewElement("query", DISCO_ITEMS_NS));
                // Ties the reply to this request by its id, so RoomsHandler does not see other iq
                // stanzas. The id is freed right after, because the stanza and the handler keep
                // their own copies.
                xmpp_id_handler_add(m_Conn, &StropheClient::RoomsHandler, id, this);
                xmpp_free(m_Ctx, id);
                Send(iq);
            });
    }

    const std::string& UserName() const override { return m_Config.User; }

private:
    // The worker's loop. Each round takes one task or, when none is queued, pumps the connection,
    // so queued tasks run back to back in the order posted and received stanzas are handled
    // between them. m_Ctx is created and freed here, which keeps its whole life on this thread.
    void Run()
    {
        m_Ctx = xmpp_ctx_new(nullptr, nullptr);
        for (;;)
        {
            std::function<void()> task;
            {
                std::unique_lock lock(m_Mutex);
                // Waits only while there is no connection; with one, the pump does the waiting and
                // the lock must not be held through it.
                if (!m_Conn)
                    m_Wake.wait_for(lock, std::chrono::milliseconds(PUMP_MS),
                                    [this] { return m_Stopping || !m_Tasks.empty(); });
                if (m_Stopping)
                    break;
                if (!m_Tasks.empty())
                {
                    task = std::move(m_Tasks.front());
                    m_Tasks.pop_front();
                }
            }
            // Runs with the mutex released, so a task may itself call Post or Sleep without
            // deadlock.
            if (task)
                task();
            else if (m_Conn)
                Pump(PUMP_MS);
        }
        if (m_Conn && !xmpp_conn_is_disconnected(m_Conn))
        {
            // Set before the disconnect, so that ConnectionHandler does not report the close the
            // client itself asked for.
            m_Closing = true;
            xmpp_disconnect(m_Conn);
            // Gives the closing handshake up to 10 rounds of 10 ms, about 100 ms, so a silent
            // server cannot hold up the destructor for long.
            for (int i = 0; i < CLOSE_PUMPS && m_Conn && !xmpp_conn_is_disconnected(m_Conn); ++i)
                xmpp_run_once(m_Ctx, PUMP_MS / 2);
        }
        // The connection goes before the context it was created from.
        ReleaseConnection();
        xmpp_ctx_free(m_Ctx);
    }

    void Pump(unsigned long timeout)
    {
        xmpp_run_once(m_Ctx, timeout);
        // A connection is released only outside its own handlers.
        if (m_Conn && m_Dropped)
            ReleaseConnection();
    }

    // Sending needs a finished login, not just an open socket. m_Dropped covers the time between
    // the disconnect event and the release of the connection.
    bool Connected() const { return m_Conn && m_LoggedIn && !m_Dropped; }

    // Also works with no connection. Clearing both flags keeps the state of an old stream from
    // leaking into the next.
    void ReleaseConnection()
    {
        if (m_Conn)
            xmpp_conn_release(m_Conn);
        m_Conn = nullptr;
        m_Dropped = false;
        m_LoggedIn = false;
    }

    xmpp_stanza_t* NewElement(const char* name, const char* ns)
    {
        xmpp_stanza_t* element = xmpp_stanza_new(m_Ctx);
        xmpp_stanza_set_name(element, name);
        if (ns)
            xmpp_stanza_set_ns(element, ns);
        return element;
    }

    // The parent takes its own reference, so the caller's is given up here and the child then
    // lives as long as the parent.
    static void AddChild(xmpp_stanza_t* parent, xmpp_stanza_t* child)
    {
        xmpp_stanza_add_child(parent, child);
        xmpp_stanza_release(child);
    }

    // Takes over the caller's reference: the stanza must not be used after this call. Callers make
    // sure m_Conn is set.
    void Send(xmpp_stanza_t* stanza)
    {
        xmpp_send(m_Conn, stanza);
        xmpp_stanza_release(stanza);
    }

    void SendFirstPresence()
    {
        // The server answers the first presence with its echo, which completes the login.
        xmpp_stanza_t* presence = xmpp_presence_new(m_Ctx);
        xmpp_stanza_t* status = NewElement("status", nullptr);
        // In libstrophe text is a stanza of its own, added as a child of the element that shows
        // it.
        xmpp_stanza_t* text = xmpp_stanza_new(m_Ctx);
        xmpp_stanza_set_text(text, m_Config.Status.c_str());
        AddChild(status, text);
        AddChild(presence, status);
        Send(presence);
    }

    // Called by libstrophe on each change of the connection. It only marks a lost connection with
    // m_Dropped, as releasing it here would free the object libstrophe is still working on; Pump
    // does that afterwards.
    static void ConnectionHandler(xmpp_conn_t* /*conn*/, xmpp_conn_event_t event, int error,
                                  xmpp_stream_error_t* streamError, void* userdata)
    {
        auto& self = *static_cast<StropheClient*>(userdata);
        if (event == XMPP_CONN_CONNECT)
        {
            // Set before the listener hears of it. Whatever OnLogin asks for through the public
            // methods is queued, so it goes out after the first presence.
            self.m_LoggedIn = true;
            self.m_Listener.OnLogin();
            self.SendFirstPresence();
            return;
        }
        if (event == XMPP_CONN_RAW_CONNECT)
            return;
        // Saved before the flag is cleared, because the choice below needs to know whether the
        // stream had got past login.
        const bool wasLoggedIn = self.m_LoggedIn;
        self.m_Dropped = true;
        self.m_LoggedIn = false;
        if (self.m_Closing)
            return;
        // At most one cause is told, and the close always follows. A working stream that ends with
        // error 0 and no stream error gives OnClose alone, while the same ending before login
        // counts as an authentication error.
        if (error != 0)
            self.m_Listener.OnSocketError(std::strerror(error));
        else if (streamError && streamError->type == XMPP_SE_NOT_AUTHORIZED)
            self.m_Listener.OnAuthError("not authorized");
        else if (!wasLoggedIn && !streamError)
            self.m_Listener.OnAuthError("the server refused the login or its certificate did not verify");
        self.m_Listener.OnClose();
    }

    static int MessageHandler(xmpp_conn_t* /*conn*/, xmpp_stanza_t* stanza, void* userdata)
    {
        auto& self = *static_cast<StropheClient*>(userdata);
        XmppMessage message;
        message.Type = MessageKind(Attribute(stanza, "type"));
        message.From = Jid(Attribute(stanza, "from"));
        // libstrophe allocates the text, so it is copied and then freed through the same context.
        if (char* body = xmpp_message_get_body(stanza))
        {
            message.Body = body;
            xmpp_free(self.m_Ctx, body);
        }
        // The current delay format wins over the older one when a message carries both.
        if (xmpp_stanza_t* delay = xmpp_stanza_get_child_by_name_and_ns(stanza, "delay", DELAY_NS))
            message.Delay = ParseDelayStamp(Attribute(delay, "stamp"));
        else if (xmpp_stanza_t* legacy = xmpp_stanza_get_child_by_name_and_ns(stanza, "x", LEGACY_DELAY_NS))
            message.Delay = ParseDelayStamp(Attribute(legacy, "stamp"));
        // One message may hold several invitations; each adds its sender's address.
        if (xmpp_stanza_t* x = xmpp_stanza_get_child_by_name_and_ns(stanza, "x", MUC_USER_NS))
            for (xmpp_stanza_t* child = xmpp_stanza_get_children(x); child; child = xmpp_stanza_get_next(child))
                if (const char* name = xmpp_stanza_get_name(child); name && std::strcmp(name, "invite") == 0)
                    message.Invites.emplace_back(Attribute(child, "from"));
        self.m_Listener.OnMessage(std::move(message));
        // A nonzero result keeps the handler registered for the next stanza.
        return 1;
    }

    static int PresenceHandler(xmpp_conn_t* /*conn*/, xmpp_stanza_t* stanza, void* userdata)
    {
        auto& self = *static_cast<StropheClient*>(userdata);
        XmppPresence presence;
        const std::string type = Attribute(stanza, "type");
        // In XMPP an available presence carries no type at all, so the empty string is the normal
        // case. Types such as "error" or "subscribe" become Other.
        presence.Type = type.empty()            ? XmppPresence::Kind::Available
                        : type == "unavailable" ? XmppPresence::Kind::Unavailable
                                                : XmppPresence::Kind::Other;
        presence.From = Jid(Attribute(stanza, "from"));
        // Without an "item" child Attribute gets null and returns "", which AffiliationOf turns
        // into None.
        if (xmpp_stanza_t* x = xmpp_stanza_get_child_by_name_and_ns(stanza, "x", MUC_USER_NS))
            presence.ItemAffiliation =
                AffiliationOf(Attribute(xmpp_stanza_get_child_by_name(x, "item"), "affiliation"));
        self.m_Listener.OnPresence(std::move(presence));
        return 1;
    }

    static int RoomsHandler(xmpp_conn_t* /*conn*/, xmpp_stanza_t* stanza, void* userdata)
    {
        auto& self = *static_cast<StropheClient*>(userdata);
        XmppRoomsList list;
        list.Result = Attribute(stanza, "type") == "result";
        xmpp_stanza_t* query = xmpp_stanza_get_child_by_name_and_ns(stanza, "query", DISCO_ITEMS_NS);
        // An error reply is still passed on, with Result false and no rooms, so the listener
        // learns that the request ended. Items lacking a name or an address are skipped.
        if (list.Result && query)
            for (xmpp_stanza_t* item = xmpp_stanza_get_children(query); item; item = xmpp_stanza_get_next(item))
            {
                const char* name = xmpp_stanza_get_attribute(item, "name");
                const char* jid = xmpp_stanza_get_attribute(item, "jid");
                if (name && jid)
                    list.Rooms.emplace_back(name, jid, RoomInfo::CountFromName(name));
            }
        self.m_Listener.OnRooms(std::move(list));
        // Zero removes the handler: each request registers its own, and one reply is all it gets.
        return 0;
    }

    XmppClientConfig m_Config;
    // Not owned: the listener must outlive this client, since the worker may call it until the
    // destructor has joined.
    IXmppListener& m_Listener;

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Tasks;
    bool m_Stopping = false;

    // Worker thread only.
    xmpp_ctx_t* m_Ctx = nullptr;
    xmpp_conn_t* m_Conn = nullptr;
    bool m_LoggedIn = false;
    bool m_Dropped = false;
    bool m_Closing = false;

    std::thread m_Worker;
};

} // namespace

std::unique_ptr<IXmppClient> MakeStropheClient(const XmppClientConfig& config, IXmppListener& listener)
{
    return std::make_unique<StropheClient>(config, listener);
}

} // namespace Game::Network::Chat
