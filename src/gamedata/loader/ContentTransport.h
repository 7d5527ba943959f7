#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Network
{

/// What came back from one content request.
struct ContentReply
{
    /// Done without a network error (an HTTP error status still counts as done: see m_ResponseCode).
    bool m_Ok = false;
    /// The HTTP status, -1 when there is none.
    int m_ResponseCode = -1;
    std::string m_Body;
    /// The platform's error text on a network error or "timeout".
    std::string m_Error;
};

/// A running GET, polled once a frame on the main thread.
class IContentRequest
{
public:
    virtual ~IContentRequest() = default;
    virtual bool IsDone() const = 0;
    /// Valid once IsDone().
    virtual const ContentReply& Reply() const = 0;
    virtual void Abort() = 0;
};

/// The content server's transport. The engine's HTTP client stands behind it in the game; tests use a loopback one.
class IContentTransport
{
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    virtual ~IContentTransport() = default;
    virtual std::shared_ptr<IContentRequest> Get(const std::string& url, const Headers& headers,
                                                 float timeoutSeconds) = 0;
};

/// A request that has already failed: what an unset host or a missing transport gives, without contacting anybody.
class FailedContentRequest : public IContentRequest
{
public:
    explicit FailedContentRequest(std::string error) { m_Reply.m_Error = std::move(error); }
    bool IsDone() const override { return true; }
    const ContentReply& Reply() const override { return m_Reply; }
    void Abort() override {}

private:
    ContentReply m_Reply;
};

} // namespace Game::Network
