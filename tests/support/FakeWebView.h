#pragma once

#include "social/web/WebView.h"
#include "social/web/WebViewAndroidStaticListener.h"

#include <string>
#include <vector>

/// A web view that runs no page: it records what the client asks of it, and the test answers through the real
/// bridge, as the platform side would (evaluation results, the page's messages, page errors).
class FakeWebView final : public VeskNet::WebView
{
public:
    struct Evaluation
    {
        std::string identifier;
        std::string code;
    };

    std::vector<Evaluation> m_Evaluations;
    std::vector<std::string> m_Html;
    int m_Loads = 0;
    int m_Shows = 0;
    int m_Hides = 0;
    bool m_Available = true;
    std::string m_Insets = "0,0,0,0";

    void Load() override { ++m_Loads; }
    void LoadHTMLString(const std::string& html, const std::string&) override { m_Html.push_back(html); }
    void SetBackgroundColor(float, float, float, float) override {}
    void Show(bool, int, float) override { ++m_Shows; }
    void Hide(bool, int, float) override { ++m_Hides; }
    std::string GetSafeAreaInsets() const override { return m_Insets; }
    bool IsAvailable() const override { return m_Available; }

    /// The code of every evaluation so far, in order.
    std::vector<std::string> Codes() const
    {
        std::vector<std::string> codes;
        for (const Evaluation& e : m_Evaluations)
            codes.push_back(e.code);
        return codes;
    }
    /// Answers an evaluation (the last one unless told) as the bridge would deliver it.
    void Answer(const std::string& data, const std::string& resultCode = "0", int index = -1)
    {
        const Evaluation& e = m_Evaluations.at(index < 0 ? m_Evaluations.size() - 1 : static_cast<std::size_t>(index));
        Bridge(VeskNet::Android::Message::Method::EVAL_JS_FINISHED, {e.identifier, resultCode, data});
    }
    /// The page opens an "orvandel://" address.
    void PageSends(const std::string& address)
    {
        Bridge(VeskNet::Android::Message::Method::MESSAGE_RECEIVED, {"", "0", address});
    }
    void PageFails() { Bridge(VeskNet::Android::Message::Method::PAGE_ERROR_RECEIVED, {"", "-2", "unreachable"}); }
    void Bridge(VeskNet::Android::Message::Method method, const VeskNet::WebViewResult& record)
    {
        VeskNet::WebViewAndroidStaticListener::OnMessage(VeskNet::Android::Message::ToString(Name(), method, record));
    }

    const char* TypeName() const override { return "FakeWebView"; }

protected:
    void SendEvaluation(const std::string& identifier, const std::string& code) override
    {
        m_Evaluations.push_back({identifier, code});
    }
};
