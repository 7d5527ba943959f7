#pragma once

#include "social/chat/Jid.h"
#include "social/chat/XmppStanzas.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Game::Network::Chat
{

/// Where and as whom a chat connection logs in.
struct XmppClientConfig
{
    std::string User;
    std::string Password;
    std::string Domain;
    /// The server to reach; empty: looked up by the domain's DNS SRV record.
    std::string Host;
    int Port = 5222;
    /// Certificates that the server's must chain to, beside the system's; empty: the system's only.
    std::string CaFile;
    /// The status text of the first presence.
    std::string Status = "Online";
};

/// What a connection reports, always from its worker thread.
class IXmppListener
{
public:
    virtual ~IXmppListener() = default;
    /// The stream is open and authenticated; the first presence is on its way.
    virtual void OnLogin() = 0;
    /// The stream closed, or an attempt to open it failed.
    virtual void OnClose() = 0;
    virtual void OnAuthError(const std::string& text) = 0;
    /// A socket or network failure, told before the close it causes.
    virtual void OnSocketError(const std::string& text) = 0;
    virtual void OnMessage(XmppMessage message) = 0;
    virtual void OnPresence(XmppPresence presence) = 0;
    virtual void OnRooms(XmppRoomsList rooms) = 0;
};

/// One chat connection. Everything it does with the network runs on its own worker thread, in the order asked;
/// destroying it closes the stream, ends any wait and joins that thread, after which it reports nothing more.
class IXmppClient
{
public:
    virtual ~IXmppClient() = default;

    /// Runs task on the worker thread after everything asked before it.
    virtual void Post(std::function<void()> task) = 0;
    /// Worker thread only: waits; false when the client is being destroyed meanwhile.
    virtual bool Sleep(std::chrono::milliseconds wait) = 0;
    /// Worker thread only: starts opening a new stream (the outcome is reported to the listener).
    virtual void Open() = 0;

    // These may be called from any thread; they run on the worker.
    virtual void SendGroupMessage(const Jid& room, const std::string& body) = 0;
    /// Enters a room under a nickname, asking the room to leave out its history unless history is true.
    virtual void EnterRoom(const Jid& room, const std::string& nickname, bool history) = 0;
    virtual void RequestRoomsList(const std::string& mucHost) = 0;

    virtual const std::string& UserName() const = 0;
};

using XmppClientFactory = std::function<std::unique_ptr<IXmppClient>(const XmppClientConfig&, IXmppListener&)>;

/// The real connection, over libstrophe.
std::unique_ptr<IXmppClient> MakeStropheClient(const XmppClientConfig& config, IXmppListener& listener);

} // namespace Game::Network::Chat
