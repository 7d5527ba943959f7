#pragma once

#include "social/web/WebView.h"

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace VeskNet
{

/// The desktop web view: the helper program orvandel-webview shows the page in a window of its own, takes its
/// orders as JSON lines on its input and writes the bridge's events, one a line, which go to the bridge's receiver.
/// Without an address it starts only when shown; without the program or a display it is unavailable and fails
/// each evaluation. The helper ends with the game.
class PipeWebView final : public WebView
{
public:
    /// The helper program; empty: none, and the view is unavailable.
    static void SetProgram(std::filesystem::path program);
    /// Evaluations sent to any helper whose results have not come back (the test driver waits for them in real
    /// time).
    static int EvaluationsInFlight();

    void Load() override;
    void LoadHTMLString(const std::string& html, const std::string& baseUrl) override;
    void SetFrame(const WebViewFrame& frame) override;
    void UpdateFrame() override;
    void SetBackgroundColor(float r, float g, float b, float a) override;
    void Show(bool fade, int edge, float duration) override;
    void Hide(bool fade, int edge, float duration) override;
    bool IsAvailable() const override;
    bool IsRunning() const { return m_Pid > 0; }

    const char* TypeName() const override { return "PipeWebView"; }

protected:
    void Update() override;
    void OnDestroy() override;
    void SendEvaluation(const std::string& identifier, const std::string& code) override;

private:
    bool EnsureStarted();
    /// One order; false when the helper is not there to take it.
    bool Send(const std::string& line);
    void ReadEvents();
    void Stop();
    void Lost(const std::string& reason);

    pid_t m_Pid = -1;
    int m_ToHelper = -1;
    int m_FromHelper = -1;
    std::string m_Received;
    bool m_Failed = false;
    bool m_LoadWanted = false;
    float m_Background[4] = {0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace VeskNet
