/*
 * Completes a JSON envelope, sends it through the engine's HTTP client and records how the
 * transfer ended. SendAndWait starts the call in Init and polls it until Ok or Failed stores a
 * status and an HttpResponse; both stay readable after Dispose has dropped the engine call.
 * SendWithResends repeats that send on the same object, with a Dispose between sends. Ok speaks
 * for the transport alone: a body that reports an error still counts as Ok here.
 */
#include "services/http/HttpRequest.h"

#include "engine/core/Log.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/net/HttpClient.h"
#include "services/ServicesSettings.h"
#include "services/http/HttpJsonResponse.h"
#include "services/http/HttpResponse.h"
#include "services/http/NetworkUtils.h"

#include <nlohmann/json.hpp>

namespace Game::Network::Http
{

HttpRequest::HttpRequest(std::string url, RequestType type)
    : m_Url(std::move(url)), m_Type(type), m_Data(std::make_unique<JsonValue>(JsonValue::object()))
{
}

HttpRequest::~HttpRequest()
{
    Dispose();
}

HttpRequest& HttpRequest::SetHmac(std::string token)
{
    m_Token = std::move(token);
    return *this;
}

void HttpRequest::Init()
{
    if (m_RequestId.empty())
        m_RequestId = Engine::Crypto::NewUuid();
    // Appended last on the first send, replaced in place on a resend.
    (*m_Data)["reqId"] = m_RequestId;

    Engine::HttpRequest request;
    request.url = m_Url;
    // The routine's own poll decides the time-out in game time; the engine's limit only keeps a forgotten
    // transfer from living for ever.
    request.timeoutSeconds = 2.0f * DEF_TIMEOUT;
    // A GET carries neither the envelope nor a signature; its "reqId" is set in m_Data but stays
    // local.
    if (m_Type == RequestType::Post)
    {
        request.method = "POST";
        // The signature covers exactly the bytes that are sent.
        request.body = m_Data->dump(2);
        if (NeedHmac())
            request.headers.emplace_back("x-please-daddy", Utils::WithHmac(request.body, m_Token));
        request.headers.emplace_back("Content-Type", "application/json");
        request.headers.emplace_back("x-sumcheck", ServicesSettings::Get().m_SumCheck);
    }
    else
        request.method = "GET";
    request.headers.emplace_back("Cache-Control", "max-age=0, no-cache, no-store");
    request.headers.emplace_back("Pragma", "no-cache");
    m_Www = Engine::HttpClient::Main().Send(std::move(request));
}

Engine::Routine HttpRequest::SendAndWait(std::shared_ptr<HttpRequest> self, float timeOut, Callback cb)
{
    self->Init();
    // The first poll follows Init without a wait, so 30 s / 0.2 s gives 150 polls with 149 waits
    // between them, about 29.8 s. A time-out of zero still polls once.
    int ticks = static_cast<int>(timeOut / WAITING_TIME);
    for (;;)
    {
        if (self->m_Www->IsDone())
        {
            const Engine::HttpResponse& response = self->m_Www->Response();
            if (response.IsNetworkError())
            {
                Engine::Log::Error("{}", response.error);
                self->Failed(Errors::CONNECTION_ERROR);
            }
            else
                self->Ok(response.body);
            if (cb)
                cb(*self);
            co_return;
        }
        if (--ticks <= 0)
        {
            // The call is still running here, so Dispose aborts it. This branch returns without
            // running cb.
            self->Dispose();
            self->Failed(ERROR_TIMEOUT);
            co_return;
        }
        co_await Engine::WaitSeconds(WAITING_TIME);
    }
}

void HttpRequest::Failed(const std::string& msg)
{
    m_Error = msg;
    m_Status = Status::Error;
    m_Response = std::make_unique<HttpResponse>(msg, m_RequestId);
}

void HttpRequest::Ok(std::string body)
{
    m_Status = Status::Ok;
    m_Response = std::make_unique<HttpResponse>(std::move(body));
}

void HttpRequest::Dispose()
{
    if (!m_Www)
        return;
    if (!m_Www->IsDone())
        m_Www->Abort();
    m_Www.reset();
}

Engine::Routine SendWithResends(std::shared_ptr<HttpRequest> request, std::weak_ptr<int> life, int attempts,
                                float retryWaiting, bool logOk)
{
    // With zero attempts nothing is sent and the request keeps a null response.
    for (int sends = 0; sends < attempts; ++sends)
    {
        co_await HttpRequest::Send(request);
        // The owner may have gone during a wait, so life is checked after each co_await; the
        // request itself is held by this routine's own shared_ptr.
        if (life.expired())
            co_return;
        if (logOk)
            Engine::Log::Warning("SendRequestAsync: ok = {}", request->IsOk() ? "True" : "False");
        if (request->IsOk())
            co_return;
        Engine::Log::Error("SendRequestAsync: general problem, no network connection. Retry?");
        request->Dispose();
        co_await Engine::WaitSeconds(retryWaiting);
        if (life.expired())
            co_return;
    }
}

} // namespace Game::Network::Http
