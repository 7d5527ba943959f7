#include "gamedata/loader/HttpContentTransport.h"

#include "engine/net/HttpClient.h"

namespace Game::Network
{

namespace
{
class HttpContentRequest : public IContentRequest
{
public:
    explicit HttpContentRequest(std::shared_ptr<Engine::HttpCall> call) : m_Call(std::move(call)) {}

    bool IsDone() const override { return m_Call->IsDone(); }

    const ContentReply& Reply() const override
    {
        if (!m_Converted && m_Call->IsDone())
        {
            const Engine::HttpResponse& response = m_Call->Response();
            m_Reply.m_Ok = response.outcome == Engine::HttpOutcome::Completed;
            m_Reply.m_ResponseCode = m_Reply.m_Ok ? response.status : -1;
            m_Reply.m_Body = response.body;
            m_Reply.m_Error = response.outcome == Engine::HttpOutcome::TimedOut ? "timeout" : response.error;
            m_Converted = true;
        }
        return m_Reply;
    }

    void Abort() override { m_Call->Abort(); }

private:
    std::shared_ptr<Engine::HttpCall> m_Call;
    mutable ContentReply m_Reply;
    mutable bool m_Converted = false;
};
} // namespace

std::shared_ptr<IContentRequest> HttpContentTransport::Get(const std::string& url, const Headers& headers,
                                                           float timeoutSeconds)
{
    Engine::HttpRequest request;
    request.url = url;
    request.headers = headers;
    request.timeoutSeconds = timeoutSeconds;
    return std::make_shared<HttpContentRequest>(m_Client.Send(std::move(request)));
}

} // namespace Game::Network
