#pragma once

#include "gamedata/loader/ContentTransport.h"

namespace Engine
{
class HttpClient;
}

namespace Game::Network
{

/// The content server reached through the engine's HTTP client (polled by the frame loop, or by the caller).
class HttpContentTransport : public IContentTransport
{
public:
    explicit HttpContentTransport(Engine::HttpClient& client) : m_Client(client) {}
    std::shared_ptr<IContentRequest> Get(const std::string& url, const Headers& headers, float timeoutSeconds) override;

private:
    Engine::HttpClient& m_Client;
};

} // namespace Game::Network
