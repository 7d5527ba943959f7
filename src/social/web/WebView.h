#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "social/web/WebViewListener.h"
#include "social/web/WebViewResult.h"

#include <functional>
#include <map>
#include <string>

namespace VeskNet
{

struct WebViewMessage;

/// A rectangle of the screen in pixels, origin top left.
struct WebViewFrame
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WebViewFrame&) const = default;
};

/// The web view of the social web app, as a component of the client's object. The platform part only carries
/// orders out and reports back; what it reports arrives as the bridge's listener events, decoded here into the
/// page's messages, page errors and the results of evaluated scripts.
class WebView : public Engine::Component, public WebViewListener
{
public:
    using Completion = std::function<void(const WebViewResult&)>;

    const std::string& Name() const { return m_Name; }
    void SetStartUrl(std::string url) { m_StartUrl = std::move(url); }
    const std::string& StartUrl() const { return m_StartUrl; }

    /// Loads the start address (again).
    virtual void Load() = 0;
    virtual void LoadHTMLString(const std::string& html, const std::string& baseUrl) = 0;
    virtual void SetFrame(const WebViewFrame& frame) { m_Frame = frame; }
    const WebViewFrame& Frame() const { return m_Frame; }
    virtual void UpdateFrame() {}
    virtual void SetBackgroundColor(float r, float g, float b, float a) = 0;
    virtual void Show(bool fade, int edge, float duration) = 0;
    virtual void Hide(bool fade, int edge, float duration) = 0;
    /// The insets "top,right,bottom,left" that the view must keep clear; a desktop window has none.
    virtual std::string GetSafeAreaInsets() const { return "0,0,0,0"; }
    /// False where the view cannot run (no web engine or no display); it still exists and fails each evaluation.
    virtual bool IsAvailable() const { return true; }

    /// Runs the script in the page; done gets the result once, on the main thread.
    void EvaluateJavaScript(const std::string& code, Completion done);
    /// Evaluations sent whose results have not come back.
    int PendingEvaluations() const { return static_cast<int>(m_Pending.size()); }

    /// The page's messages (the page opened an "orvandel://" address) and failed page loads.
    Engine::Signal<const WebViewMessage&> OnMessageReceived;
    Engine::Signal<int, const std::string&> OnPageErrorReceived;

    // The bridge's events (WebViewListener).
    void OnPageErrorReceivedRecord(const std::string& recordJson) override;
    void OnMessageReceivedAddress(const std::string& address) override;
    void OnEvalJsFinished(const std::string& recordJson) override;

    const char* TypeName() const override { return "WebView"; }

protected:
    void Awake() override;
    void OnDestroy() override;
    /// Sends the script under that identifier; the result comes back as an EVAL_JS_FINISHED record.
    virtual void SendEvaluation(const std::string& identifier, const std::string& code) = 0;
    /// Completes an evaluation here, as if its record had come back (a transport that cannot send).
    void Complete(const WebViewResult& result);
    /// Fails every evaluation still waiting (the transport went away).
    void FailPending(const std::string& reason);

private:
    std::string m_Name;
    std::string m_StartUrl;
    WebViewFrame m_Frame;
    std::map<std::string, Completion> m_Pending;
    int m_NextEvaluation = 0;
};

} // namespace VeskNet
