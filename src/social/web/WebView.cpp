/*
 * Pairs each script sent to the page with the result that arrives later, and turns bridge events
 * into signals. EvaluateJavaScript files the callback under a fresh number, and OnEvalJsFinished
 * hands the returning record to Complete, which removes and calls it. Bridge events reach a view
 * only between Awake and OnDestroy, which answers whatever is still waiting with a failure.
 */
#include "social/web/WebView.h"

#include "social/web/WebViewAndroidStaticListener.h"
#include "social/web/WebViewMessage.h"

#include <charconv>

namespace VeskNet
{

namespace
{

int g_ViewCount = 0;

} // namespace

void WebView::Awake()
{
    m_Name = "VeskNetWebView" + std::to_string(++g_ViewCount);
    WebViewAndroidStaticListener::AddListener(m_Name, this);
}

void WebView::OnDestroy()
{
    WebViewAndroidStaticListener::RemoveListener(m_Name);
    FailPending("the web view is gone");
}

void WebView::EvaluateJavaScript(const std::string& code, Completion done)
{
    const std::string identifier = std::to_string(++m_NextEvaluation);
    // Filed before sending, since a transport that cannot send may call Complete from inside
    // SendEvaluation.
    m_Pending[identifier] = std::move(done);
    SendEvaluation(identifier, code);
}

void WebView::Complete(const WebViewResult& result)
{
    const auto found = m_Pending.find(result.identifier);
    if (found == m_Pending.end())
        return;
    // Taken out before the call, so the callback can start another evaluation and a repeated
    // record finds nothing.
    const Completion done = std::move(found->second);
    m_Pending.erase(found);
    if (done)
        done(result);
}

void WebView::FailPending(const std::string& reason)
{
    // The callbacks run over a separate map, so an evaluation started by one of them does not
    // disturb this loop.
    std::map<std::string, Completion> pending;
    pending.swap(m_Pending);
    for (auto& [identifier, done] : pending)
        if (done)
            done(WebViewResult{identifier, "1", reason});
}

void WebView::OnEvalJsFinished(const std::string& recordJson)
{
    if (const std::optional<WebViewResult> record = Android::RecordFromJson(recordJson))
        Complete(*record);
}

void WebView::OnPageErrorReceivedRecord(const std::string& recordJson)
{
    const std::optional<WebViewResult> record = Android::RecordFromJson(recordJson);
    if (!record)
        return;
    // Stays 0 when the result code does not begin with a number.
    int code = 0;
    std::from_chars(record->resultCode.data(), record->resultCode.data() + record->resultCode.size(), code);
    OnPageErrorReceived.Raise(code, record->data);
}

void WebView::OnMessageReceivedAddress(const std::string& address)
{
    if (const std::optional<WebViewMessage> message = WebViewMessage::FromAddress(address))
        OnMessageReceived.Raise(*message);
}

} // namespace VeskNet
