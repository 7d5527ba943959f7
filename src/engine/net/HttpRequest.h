#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine
{

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest
{
    std::string method = "GET";
    std::string url; ///< http or https; a URL without a host is never sent
    HttpHeaders headers;
    std::string body;
    float timeoutSeconds = 30.0f; ///< the whole exchange; 0 waits for ever
};

/// How a request ended. Only Completed has a status: every other outcome means no answer came.
enum class HttpOutcome
{
    Pending,
    Completed,    ///< the server answered, with any status
    NetworkError, ///< refused, unresolved, a bad certificate, a broken connection
    TimedOut,
    Aborted,
    Unreachable, ///< not sent: no network, or no host set
};

const char* HttpOutcomeName(HttpOutcome outcome);

struct HttpResponse
{
    HttpOutcome outcome = HttpOutcome::Pending;
    int status = 0; ///< set only when Completed
    HttpHeaders headers;
    std::string body;
    std::string error; ///< what went wrong, for the log, when not Completed

    bool IsNetworkError() const { return outcome != HttpOutcome::Completed && outcome != HttpOutcome::Pending; }
    /// The first header of that name, compared without regard to case; empty when absent.
    std::string Header(std::string_view name) const;
};

} // namespace Engine
