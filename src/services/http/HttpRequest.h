#pragma once

#include "engine/core/Routine.h"
#include "gamedata/json/JsonValue.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine
{
class HttpCall;
}

namespace Game::Network::Http
{

class HttpResponse;

/// One back-end request: a JSON envelope that the send routine completes with "reqId", signs with the token and
/// posts through the engine's HTTP client, polling it every 0.2 s of game time until it is done or times out. The
/// same object may be sent again after Dispose: it keeps its request id and signs with the token set then.
class HttpRequest
{
public:
    enum class RequestType
    {
        Post = 0,
        Get = 1,
    };
    enum class Status
    {
        None = 0,
        Ok = 1,
        Error = 2,
    };
    using Callback = std::function<void(HttpRequest&)>;

    static constexpr float WAITING_TIME = 0.2f;
    static constexpr float DEF_TIMEOUT = 30.0f;
    static constexpr const char* ERROR_TIMEOUT = "timeout";

    HttpRequest(std::string url, RequestType type);
    virtual ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    HttpRequest& SetHmac(std::string token);
    bool NeedHmac() const { return !m_Token.empty(); }

    /// Sends and waits (a routine for the caller to await). The callback runs once after a completion or a
    /// network error, with the outcome recorded.
    static Engine::Routine SendAndWait(std::shared_ptr<HttpRequest> self, float timeOut, Callback cb);
    static Engine::Routine Send(std::shared_ptr<HttpRequest> self)
    {
        return SendAndWait(std::move(self), DEF_TIMEOUT, nullptr);
    }

    bool IsOk() const { return m_Status == Status::Ok; }
    const std::string& Error() const { return m_Error; }
    const std::string& RequestId() const { return m_RequestId; }
    const std::string& Url() const { return m_Url; }
    RequestType HttpRequestType() const { return m_Type; }
    /// The raw outcome of the last send; null before the first.
    HttpResponse* Response() const { return m_Response.get(); }
    /// The envelope; the request models fill "data" and "command".
    JsonValue& Data() { return *m_Data; }
    const JsonValue& Data() const { return *m_Data; }
    /// Releases the engine request of the last send (aborting it when it still runs); safe to call twice.
    void Dispose();

protected:
    void Failed(const std::string& msg);
    void Ok(std::string body);

private:
    /// Completes the envelope and starts the engine request.
    void Init();

    std::string m_Token;
    std::string m_Url;
    RequestType m_Type;
    std::unique_ptr<JsonValue> m_Data;
    std::string m_RequestId;
    std::shared_ptr<Engine::HttpCall> m_Www;
    Status m_Status = Status::None;
    std::string m_Error;
    std::unique_ptr<HttpResponse> m_Response;
};

/// Sends a request up to `attempts` times, waiting `retryWaiting` seconds of game time after each failed send
/// (the last included), and ends once a send completed or the attempts are spent. Ends early when `life` has
/// expired; `logOk` adds the social client's log line after each send.
Engine::Routine SendWithResends(std::shared_ptr<HttpRequest> request, std::weak_ptr<int> life, int attempts,
                                float retryWaiting, bool logOk);

} // namespace Game::Network::Http
