/*
 * Runs a GTK window around a WebKit view on behalf of another process. Order takes one JSON line
 * and turns it into a call on the window or the view; page loads and scripts finish later, through
 * callbacks from the GTK main loop. The static handlers get the window back as their last argument
 * and report through Emit, which writes one JSON line to standard output. Show, FadeStep and Hide
 * share the fade timer's id, which must be 0 whenever no timer runs.
 */
#include "WebViewWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <gtk/gtk.h>
#include <nlohmann/json.hpp>
#include <webkit2/webkit2.h>

namespace Orv::WebViewTool
{

namespace
{

using Json = nlohmann::ordered_json;

// The bridge's event kinds that this window reports.
constexpr int PAGE_FINISHED = 1;
// These numbers go out as "method" in each event line, so they must match what the reader of
// standard output expects.
constexpr int PAGE_STARTED = 2;
constexpr int PAGE_ERROR_RECEIVED = 3;
constexpr int EVAL_JS_FINISHED = 8;
constexpr int SHOW_TRANSITION_FINISHED = 10;
constexpr int HIDE_TRANSITION_FINISHED = 11;
constexpr int MESSAGE_RECEIVED = 12;

constexpr const char* MESSAGE_SCHEME = "orvandel";
// Has the form of a message from the page, so closing the window reaches the game the same way.
constexpr const char* EXIT_MESSAGE = "orvandel://action?exit=1";
constexpr int FADE_FRAME_MS = 16;

// Carries the order's id across the asynchronous call. Evaluate allocates it and the completion
// callback deletes it.
struct Evaluation
{
    WebViewWindow* window;
    std::string identifier;
};

/// A script's value as the page's answer text: strings as they are, nothing for undefined, JSON for the rest.
std::string ValueText(JSCValue* value)
{
    // Null gives an empty text as well. A string comes without quotes, 42 as "42", and an object
    // as its JSON.
    if (!value || jsc_value_is_undefined(value) || jsc_value_is_null(value))
        return {};
    gchar* text = jsc_value_is_string(value) || jsc_value_is_number(value) || jsc_value_is_boolean(value)
                      ? jsc_value_to_string(value)
                      : jsc_value_to_json(value, 0);
    // The JSON conversion may give no text, for a function for instance, and std::string must not
    // be built from null.
    std::string out = text ? text : "";
    g_free(text);
    return out;
}

} // namespace

// Only the view is shown here; the window itself stays hidden until Show, so a page can load
// before it is seen. The handlers keep a raw pointer to this object, which must therefore stay in
// place while the widgets live.
WebViewWindow::WebViewWindow()
{
    m_Window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(m_Window), "Orvandel");
    gtk_window_set_default_size(GTK_WINDOW(m_Window), 500, 900);
    gtk_window_set_keep_above(GTK_WINDOW(m_Window), TRUE);
    m_View = WEBKIT_WEB_VIEW(webkit_web_view_new());
    gtk_container_add(GTK_CONTAINER(m_Window), GTK_WIDGET(m_View));
    // G_CALLBACK drops type checking, so the handlers' parameters must be kept in step with the
    // signals by hand.
    g_signal_connect(m_View, "decide-policy", G_CALLBACK(OnDecidePolicy), this);
    g_signal_connect(m_View, "load-changed", G_CALLBACK(OnLoadChanged), this);
    g_signal_connect(m_View, "load-failed", G_CALLBACK(OnLoadFailed), this);
    g_signal_connect(m_Window, "delete-event", G_CALLBACK(OnDelete), this);
    gtk_widget_show(GTK_WIDGET(m_View));
}

void WebViewWindow::Order(const std::string& line)
{
    // With exceptions turned off, bad JSON gives a discarded value, which fails the is_object test
    // below.
    const Json order = Json::parse(line, nullptr, false);
    if (!order.is_object() || !order.contains("op") || !order["op"].is_string())
    {
        std::fprintf(stderr, "orvandel-webview: an unreadable order was ignored\n");
        return;
    }
    const std::string op = order["op"];
    // A missing field reads as an empty string. An op that matches no branch below is passed over
    // without a report.
    const auto text = [&](const char* key) { return order.value(key, std::string()); };
    if (op == "name")
        m_Name = text("name");
    else if (op == "load")
        Load(text("url"));
    else if (op == "html")
    {
        // The offline page's base "error" is no address; the page needs none.
        const std::string base = text("base");
        webkit_web_view_load_html(m_View, text("html").c_str(),
                                  base.find("://") != std::string::npos ? base.c_str() : nullptr);
    }
    else if (op == "eval")
        Evaluate(text("id"), text("code"));
    else if (op == "show")
        Show(order.value("fade", false), order.value("duration", 0.0f));
    else if (op == "hide")
        Hide();
    else if (op == "frame")
    {
        const int width = order.value("w", 0);
        const int height = order.value("h", 0);
        // GTK accepts only positive sizes, and a missing field reads as 0, so such an order
        // changes nothing.
        if (width > 0 && height > 0)
            gtk_window_resize(GTK_WINDOW(m_Window), width, height);
    }
    else if (op == "background")
    {
        const GdkRGBA colour = {order.value("r", 0.0), order.value("g", 0.0), order.value("b", 0.0),
                                order.value("a", 1.0)};
        webkit_web_view_set_background_color(m_View, &colour);
    }
}

void WebViewWindow::Load(const std::string& url)
{
    if (url.empty())
    {
        // No address is set: the same report as an unreachable app, so that the game shows its offline page.
        Emit(PAGE_ERROR_RECEIVED, "", "-1", "no address is set");
        return;
    }
    // Returns at once; the outcome arrives through OnLoadChanged and OnLoadFailed.
    webkit_web_view_load_uri(m_View, url.c_str());
}

void WebViewWindow::Show(bool fade, float duration)
{
    // A fade still running is dropped without its finished event. Left alone, its timer would go
    // on raising the opacity beside the new one.
    if (m_FadeSource)
        g_source_remove(m_FadeSource);
    m_FadeSource = 0;
    m_Opacity = fade ? 0.0 : 1.0;
    // Set before the window is shown, so that a fade doesn't begin with a flash at full opacity.
    gtk_widget_set_opacity(m_Window, m_Opacity);
    gtk_widget_show(m_Window);
    gtk_window_present(GTK_WINDOW(m_Window));
    if (fade && duration > 0.0f)
    {
        // The share of full opacity added each tick: half a second gives 16 / 500 = 0.032, so 32
        // ticks, the last one capped at 1.
        m_FadeStep = FADE_FRAME_MS / (duration * 1000.0);
        m_FadeSource = g_timeout_add(FADE_FRAME_MS, FadeStep, this);
    }
    else
    {
        // Also reached for a fade with no duration, which left the opacity at 0 above.
        gtk_widget_set_opacity(m_Window, 1.0);
        Emit(SHOW_TRANSITION_FINISHED, "", "0", "");
    }
}

int WebViewWindow::FadeStep(void* data)
{
    auto* self = static_cast<WebViewWindow*>(data);
    self->m_Opacity = std::min(1.0, self->m_Opacity + self->m_FadeStep);
    gtk_widget_set_opacity(self->m_Window, self->m_Opacity);
    if (self->m_Opacity < 1.0)
        return G_SOURCE_CONTINUE;
    // Returning G_SOURCE_REMOVE destroys the timer, so its id is cleared first; otherwise a later
    // Show or Hide would try to remove a source that is gone.
    self->m_FadeSource = 0;
    self->Emit(SHOW_TRANSITION_FINISHED, "", "0", "");
    return G_SOURCE_REMOVE;
}

// Hides at once, with no fade, and reports it even if the window was already hidden.
void WebViewWindow::Hide()
{
    if (m_FadeSource)
        g_source_remove(m_FadeSource);
    m_FadeSource = 0;
    gtk_widget_hide(m_Window);
    Emit(HIDE_TRANSITION_FINISHED, "", "0", "");
}

void WebViewWindow::Evaluate(const std::string& identifier, const std::string& code)
{
    // The raw window pointer inside means this object must outlive any script still running.
    auto* evaluation = new Evaluation{this, identifier};
    webkit_web_view_evaluate_javascript(
        m_View, code.c_str(), -1, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data)
        {
            auto* done = static_cast<Evaluation*>(data);
            GError* error = nullptr;
            // Gives either a value or an error. Each order is answered by one event with its id,
            // code "0" for a value and "1" for an error, whose message is the data.
            JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
            if (error)
            {
                done->window->Emit(EVAL_JS_FINISHED, done->identifier, "1", error->message);
                g_error_free(error);
            }
            else
                done->window->Emit(EVAL_JS_FINISHED, done->identifier, "0", ValueText(value));
            if (value)
                g_object_unref(value);
            delete done;
        },
        evaluation);
}

void WebViewWindow::Emit(int method, const std::string& identifier, const std::string& resultCode,
                         const std::string& data) const
{
    // Adds the name set by the latest "name" order, so events sent before one carry whatever
    // m_Name held at the time.
    Emit(m_Name, method, identifier, resultCode, data);
}

void WebViewWindow::Emit(const std::string& name, int method, const std::string& identifier,
                         const std::string& resultCode, const std::string& data)
{
    // The record is dumped to text and then placed as a string in the outer object, so the reader
    // has to parse twice. Invalid UTF-8 in the data is replaced instead of making dump throw.
    const std::string record = Json{{"identifier", identifier}, {"resultCode", resultCode}, {"data", data}}.dump(
        -1, ' ', false, Json::error_handler_t::replace);
    // Dumping escapes line breaks inside strings, which keeps each event on one line.
    const std::string line = Json{{"name", name}, {"method", method}, {"data", record}}.dump();
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is buffered in blocks, so without the flush an event could sit here unseen.
    std::fflush(stdout);
}

int WebViewWindow::OnDecidePolicy(WebKitWebView*, void* decision, int type, WebViewWindow* self)
{
    // Response decisions are another class, for which the cast below would be wrong. Returning
    // FALSE leaves them to WebKit.
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
        return FALSE;
    auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitURIRequest* request =
        webkit_navigation_action_get_request(webkit_navigation_policy_decision_get_navigation_action(navigation));
    const char* uri = webkit_uri_request_get_uri(request);
    // The scheme matches in any letter case and must be followed by a colon, so "orvandelx:" is
    // treated as an ordinary address. The index is in range because the first eight characters
    // have already matched.
    if (!uri || g_ascii_strncasecmp(uri, MESSAGE_SCHEME, std::strlen(MESSAGE_SCHEME)) != 0 ||
        uri[std::strlen(MESSAGE_SCHEME)] != ':')
        return FALSE;
    // A message of the page to the game: handed on, never loaded.
    webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(decision));
    self->Emit(MESSAGE_RECEIVED, "", "0", uri);
    return TRUE;
}

void WebViewWindow::OnLoadChanged(WebKitWebView* view, int event, WebViewWindow* self)
{
    const char* uri = webkit_web_view_get_uri(view);
    // Redirects and commits pass unreported. WebKit also signals "finished" after a failed load,
    // so a page error can be followed by PAGE_FINISHED.
    if (event == WEBKIT_LOAD_STARTED)
        self->Emit(PAGE_STARTED, "", "0", uri ? uri : "");
    else if (event == WEBKIT_LOAD_FINISHED)
        self->Emit(PAGE_FINISHED, "", "0", uri ? uri : "");
}

int WebViewWindow::OnLoadFailed(WebKitWebView*, int, const char* uri, void* error, WebViewWindow* self)
{
    auto* failure = static_cast<GError*>(error);
    // A load the page itself turned into a message, or cut short by another load, is no failure of the app.
    if (failure->domain == WEBKIT_POLICY_ERROR ||
        (failure->domain == WEBKIT_NETWORK_ERROR && failure->code == WEBKIT_NETWORK_ERROR_CANCELLED))
        return FALSE;
    // Here the identifier carries the address that failed, and the result code is WebKit's error
    // number as text.
    self->Emit(PAGE_ERROR_RECEIVED, uri ? uri : "", std::to_string(failure->code), failure->message);
    return FALSE;
}

int WebViewWindow::OnDelete(GtkWidget*, void*, WebViewWindow* self)
{
    // Closing the window is the page's "exit": the game hides it and may show it again.
    self->Hide();
    // The game gets two lines in this order: the window is hidden, then the exit message.
    self->Emit(MESSAGE_RECEIVED, "", "0", EXIT_MESSAGE);
    // TRUE stops GTK from destroying the window, which a later Show still needs.
    return TRUE;
}

} // namespace Orv::WebViewTool
