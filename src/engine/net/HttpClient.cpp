/*
 * Runs HTTP requests over one curl multi handle without blocking, driven by Poll. Send either
 * starts a transfer or settles the call at once; a call that ends, by whatever way, goes into the
 * finished list, and Poll alone takes it from there to run its callback. Callbacks therefore never
 * run inside Send or Abort. Nothing here locks the lists, so a client and its calls belong to one
 * thread.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/Reachability.h"

#include <algorithm>
#include <curl/curl.h>
#include <mutex>
#include <unordered_map>

namespace Engine
{

namespace
{

/// The host of url, or nothing when it is no http(s) URL with a host.
struct UrlCheck
{
    bool hasHost = false;
    bool supported = false;
};

// Lets curl parse the URL and reports whether it has a host and an http or https scheme. Text that
// curl cannot parse leaves both flags false.
UrlCheck CheckUrl(const std::string& url)
{
    UrlCheck check;
    CURLU* parsed = curl_url();
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK)
            check.supported = std::string_view(scheme) == "http" || std::string_view(scheme) == "https";
        if (curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK)
            check.hasHost = host && *host;
        // curl_url_get hands out copies that the caller must free; a part that was not found is
        // still null, which curl_free accepts.
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return check;
}

/// A host setting left empty leaves only the path ("/api") or an empty authority ("https:///api"). curl would read
/// the latter's path as a host, so this is decided on the text.
bool HasNoHost(std::string_view url)
{
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos)
        return true;
    const std::size_t authority = scheme + 3;
    return authority == url.size() || url[authority] == '/' || url[authority] == '?' || url[authority] == '#';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Everything curl needs while a request runs. curl keeps raw pointers to this object and its error
// buffer, so it lives on the heap and must not move; only the owning pointer changes hands. The
// shared call keeps the request alive even when the sender drops it.
struct Transfer
{
    std::shared_ptr<HttpCall> call;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
};

// Called once per chunk, so the body grows piece by piece. Returning any other count than the one
// received would make curl fail the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    static_cast<Transfer*>(user)->response.body.append(data, size * count);
    return size * count;
}

// Receives one header line at a time, not null-terminated. "Content-Type: text/plain\r\n" is
// stored as "Content-Type" and "text/plain"; the blank line that ends the headers has no colon and
// is skipped. Repeated headers stay separate entries.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/"))
        transfer->response.headers.clear(); // a new response (after 100 Continue)
    else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
        transfer->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                                std::string(Trim(line.substr(colon + 1))));
    return size * count;
}

} // namespace

struct HttpClient::Impl
{
    CURLM* multi = nullptr;
    // Keyed by the raw call pointer, which stays valid because the Transfer shares ownership of
    // the call.
    std::unordered_map<HttpCall*, std::unique_ptr<Transfer>> transfers;
    std::vector<std::shared_ptr<HttpCall>> finished; ///< ended, callback not yet run
    std::vector<std::shared_ptr<HttpCall>> delivering;

    // For transfers that were added to the multi handle, once each. The easy handle must leave the
    // multi handle before its cleanup, and the header list is freed last because the easy handle
    // refers to it.
    void Release(Transfer& t)
    {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headers);
    }
};

HttpClient::HttpClient() : m_Impl(std::make_unique<Impl>())
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_Impl->multi = curl_multi_init();
}

// Calls still in flight stay Pending and their callbacks do not run. Clearing their client pointer
// turns a later Abort into a no-op instead of a use of a dead client.
HttpClient::~HttpClient()
{
    if (m_World)
        m_World->RemoveSystem(m_SystemId);
    for (auto& [call, transfer] : m_Impl->transfers)
    {
        m_Impl->Release(*transfer);
        call->m_Client = nullptr;
    }
    for (auto& call : m_Impl->finished)
        call->m_Client = nullptr;
    curl_multi_cleanup(m_Impl->multi);
}

HttpClient& HttpClient::Main()
{
    // Never destroyed: requests may still be reported while the program ends.
    static HttpClient* main = new HttpClient;
    return *main;
}

std::shared_ptr<HttpCall> HttpClient::Send(HttpRequest request, HttpCall::Callback callback)
{
    // The constructor is private, which make_shared could not reach.
    std::shared_ptr<HttpCall> call(new HttpCall(this, std::move(request), std::move(callback)));
    const UrlCheck url = CheckUrl(call->m_Request.url);
    // The order decides the outcome: a URL without a host must be caught as Unreachable before the
    // general check would call it a NetworkError.
    if (!Reachability::IsReachable())
        Finish(*call, HttpOutcome::Unreachable, "the network is not reachable");
    else if (HasNoHost(call->m_Request.url))
        Finish(*call, HttpOutcome::Unreachable, "no host is set for " + call->m_Request.url);
    else if (!url.hasHost || !url.supported)
        Finish(*call, HttpOutcome::NetworkError, "not an http or https address: " + call->m_Request.url);
    else
        Start(call);
    // Also catches a failure inside Start. Queueing instead of calling back lets the caller store
    // the returned call first.
    if (call->IsDone())
        m_Impl->finished.push_back(call);
    return call;
}

void HttpClient::Start(const std::shared_ptr<HttpCall>& call)
{
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.call = call;
    t.easy = curl_easy_init();
    const HttpRequest& r = call->m_Request;
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_CaFile.empty())
        curl_easy_setopt(e, CURLOPT_CAINFO, m_CaFile.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // 2.5 seconds become 2500 ms. Zero or a negative value gives 0, which curl takes as no time
    // limit.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.0f, r.timeoutSeconds) * 1000.0f));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);

    if (r.method == "GET")
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    else if (r.method == "HEAD")
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    else
    {
        // POSTFIELDS makes curl send a body and CUSTOMREQUEST replaces the verb, so PUT or DELETE
        // work like POST. curl does not copy the body; it reads from the call's request, which
        // must stay unchanged until the transfer ends. The explicit size allows null bytes in it.
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    }
    // No "Expect: 100-continue" pause before larger bodies.
    t.headers = curl_slist_append(t.headers, "Expect:");
    for (const auto& [name, value] : r.headers)
    {
        // A line break in a header would let a value add headers of its own.
        if (name.find_first_of("\r\n:") != std::string::npos || value.find_first_of("\r\n") != std::string::npos)
        {
            Log::Warning("HTTP header \"{}\" dropped: it holds a line break", name);
            continue;
        }
        t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

    // Until this succeeds the handle is not part of the multi handle, so the failure path cleans
    // up by hand instead of using Release.
    if (curl_multi_add_handle(m_Impl->multi, e) != CURLM_OK)
    {
        curl_easy_cleanup(e);
        curl_slist_free_all(t.headers);
        Finish(*call, HttpOutcome::NetworkError, "the request could not be started");
        return;
    }
    m_Impl->transfers.emplace(call.get(), std::move(transfer));
}

void HttpClient::Poll()
{
    int running = 0;
    curl_multi_perform(m_Impl->multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m_Impl->multi, &queued))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
        // Copied now, because the message is no longer valid once Release removes the handle.
        const CURLcode code = message->data.result;
        HttpCall& call = *t->call;
        // Takes ownership out of the map, so that t and call stay valid after the erase and until
        // the end of this round.
        std::unique_ptr<Transfer> owned = std::move(m_Impl->transfers.at(&call));
        m_Impl->transfers.erase(&call);
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        m_Impl->Release(*t);

        if (code == CURLE_OK)
        {
            // Only a completed transfer hands over its headers and body; on failure the partial
            // data goes with the Transfer. An HTTP error such as 404 also counts as Completed,
            // with the status telling.
            call.m_Response = std::move(t->response);
            call.m_Response.status = static_cast<int>(status);
            call.m_Response.outcome = HttpOutcome::Completed;
        }
        else
        {
            const std::string why = t->errorText[0] ? t->errorText : curl_easy_strerror(code);
            Finish(call, code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::NetworkError, why);
        }
        m_Impl->finished.push_back(std::move(owned->call));
    }

    // Callbacks may send new requests or drop this client's last reference to a call: run them from a copy.
    m_Impl->delivering.swap(m_Impl->finished);
    // The swap leaves the finished list empty, so calls that end while callbacks run, such as a
    // Send refused at once, wait for the next Poll.
    for (std::shared_ptr<HttpCall>& call : m_Impl->delivering)
    {
        // Moved out of the call, so it runs once and whatever it captured is released after this
        // round, even if it holds the call itself.
        HttpCall::Callback callback = std::move(call->m_Callback);
        call->m_Callback = nullptr;
        if (!callback)
            continue;
        try
        {
            callback(call->m_Response);
        }
        catch (const std::exception& e)
        {
            Log::Error("HTTP callback for {} failed: {}", call->m_Request.url, e.what());
        }
    }
    m_Impl->delivering.clear();
}

int HttpClient::ActiveCount() const
{
    // Calls in the batch being delivered no longer count, so a callback does not see its own
    // request here.
    return static_cast<int>(m_Impl->transfers.size() + m_Impl->finished.size());
}

void HttpClient::AbortAll()
{
    // Abort erases from the map, so the pointers are collected first. The calls stay alive because
    // Abort moves them to the finished list.
    std::vector<HttpCall*> calls;
    for (const auto& [call, transfer] : m_Impl->transfers)
        calls.push_back(call);
    for (HttpCall* call : calls)
        Abort(*call);
}

void HttpClient::AttachTo(World& world)
{
    if (m_World)
        m_World->RemoveSystem(m_SystemId);
    // Kept as a plain pointer and used again by the destructor or the next AttachTo, so the world
    // must still exist then.
    m_World = &world;
    m_SystemId = world.AddSystem(FramePhase::Input, [this] { Poll(); });
}

void HttpClient::Abort(HttpCall& call)
{
    // A call that is not in the map has already ended and keeps its outcome.
    const auto it = m_Impl->transfers.find(&call);
    if (it == m_Impl->transfers.end())
        return;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    m_Impl->transfers.erase(it);
    m_Impl->Release(*transfer);
    Finish(call, HttpOutcome::Aborted, "aborted");
    m_Impl->finished.push_back(std::move(transfer->call));
}

// Setting the outcome is what makes IsDone true. It does not queue the call; each caller sees to
// that.
void HttpClient::Finish(HttpCall& call, HttpOutcome outcome, std::string error)
{
    call.m_Response.outcome = outcome;
    call.m_Response.status = 0;
    call.m_Response.error = std::move(error);
}

void HttpCall::Abort()
{
    if (m_Client && !IsDone())
        m_Client->Abort(*this);
}

} // namespace Engine
