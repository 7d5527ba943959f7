#pragma once

#include "engine/core/Routine.h"
#include "engine/net/HttpRequest.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine
{

class HttpClient;
class World;

/// One request in flight. It is an asynchronous operation: a routine can await it.
class HttpCall final : public AsyncOperation
{
public:
    using Callback = std::function<void(const HttpResponse&)>;

    bool IsDone() const override { return m_Response.outcome != HttpOutcome::Pending; }
    const HttpRequest& Request() const { return m_Request; }
    const HttpResponse& Response() const { return m_Response; }
    /// Stops the request; it ends as Aborted (its callback still runs once, at the next poll). No effect once done.
    void Abort();

private:
    friend class HttpClient;
    HttpCall(HttpClient* client, HttpRequest request, Callback callback)
        : m_Client(client), m_Request(std::move(request)), m_Callback(std::move(callback))
    {
    }

    HttpClient* m_Client;
    HttpRequest m_Request;
    Callback m_Callback;
    HttpResponse m_Response;
};

/// Non-blocking HTTP(S) over libcurl's multi interface. Polled once a frame from the main thread, which is also
/// where callbacks run. Certificates and host names are always verified. A request fails at once, unsent, when
/// the network is unreachable or its URL has no host; its callback then runs at the next poll like any other.
class HttpClient
{
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// The client of the running game.
    static HttpClient& Main();

    std::shared_ptr<HttpCall> Send(HttpRequest request, HttpCall::Callback callback = nullptr);
    /// Moves transfers on without waiting and runs the callbacks of those that ended.
    void Poll();
    /// Requests not yet reported by Poll.
    int ActiveCount() const;
    void AbortAll();

    /// A file of trusted certificates in place of the system's (tests, private servers).
    void SetCertificateFile(std::string path) { m_CaFile = std::move(path); }

    /// Polls in the input phase of every frame.
    void AttachTo(World& world);

private:
    friend class HttpCall;
    void Abort(HttpCall& call);
    void Start(const std::shared_ptr<HttpCall>& call);
    void Finish(HttpCall& call, HttpOutcome outcome, std::string error);

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    std::string m_CaFile;
    World* m_World = nullptr;
    int m_SystemId = -1;
};

} // namespace Engine
