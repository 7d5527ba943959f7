#pragma once

#include <string>

typedef struct _GtkWidget GtkWidget;
typedef struct _WebKitWebView WebKitWebView;

namespace Orv::WebViewTool
{

/// The window of the social web app: one web view, hidden until the game shows it. It carries out the game's
/// orders and writes every event back as one line of the bridge's format on standard output.
class WebViewWindow
{
public:
    WebViewWindow();
    WebViewWindow(const WebViewWindow&) = delete;
    WebViewWindow& operator=(const WebViewWindow&) = delete;

    /// One order of the game, a JSON object with "op"; unreadable orders are reported on standard error.
    void Order(const std::string& line);

private:
    void Load(const std::string& url);
    void Show(bool fade, float duration);
    void Hide();
    void Evaluate(const std::string& identifier, const std::string& code);

    static void Emit(const std::string& name, int method, const std::string& identifier, const std::string& resultCode,
                     const std::string& data);
    void Emit(int method, const std::string& identifier, const std::string& resultCode, const std::string& data) const;

    static int OnDecidePolicy(WebKitWebView* view, void* decision, int type, WebViewWindow* self);
    static void OnLoadChanged(WebKitWebView* view, int event, WebViewWindow* self);
    static int OnLoadFailed(WebKitWebView* view, int event, const char* uri, void* error, WebViewWindow* self);
    static int OnDelete(GtkWidget* widget, void* event, WebViewWindow* self);
    static int FadeStep(void* self);

    GtkWidget* m_Window = nullptr;
    WebKitWebView* m_View = nullptr;
    std::string m_Name = "VeskNetWebView";
    double m_Opacity = 1.0;
    double m_FadeStep = 0.0;
    unsigned m_FadeSource = 0;
};

} // namespace Orv::WebViewTool
