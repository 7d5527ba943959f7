#pragma once

#include <string>

namespace Game::Network::Chat
{

/// Where the chat server is; filled by the app from its settings. With no domain the chat contacts nothing.
struct ChatSettings
{
    static constexpr int DEFAULT_PORT = 5222;

    /// The server to reach; empty: found by the domain's DNS SRV record.
    std::string m_Host;
    /// The XMPP domain of the accounts.
    std::string m_Domain;
    /// The multi-user-chat service; empty: "conference." followed by the domain.
    std::string m_MucHost;
    int m_Port = DEFAULT_PORT;
    /// Extra certificates the server's may chain to (a self-signed server); empty: the system's only.
    std::string m_CaFile;

    std::string MucHost() const { return m_MucHost.empty() ? "conference." + m_Domain : m_MucHost; }

    static const ChatSettings& Get();
    static void Set(ChatSettings settings);
};

} // namespace Game::Network::Chat
