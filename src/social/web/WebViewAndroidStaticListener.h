#pragma once

#include "social/web/WebViewResult.h"

#include <optional>
#include <string>
#include <string_view>

namespace VeskNet
{

class WebViewListener;

namespace Android
{

/// One event of the web-view bridge: {"name": listener, "method": kind, "data": the result record as JSON text}.
struct Message
{
    enum class Method
    {
        PAGE_FINISHED = 1,
        PAGE_STARTED = 2,
        PAGE_ERROR_RECEIVED = 3,
        MESSAGE_RECEIVED_LEGACY = 4,
        WEB_VIEW_DONE = 5,
        WEB_VIEW_KEY_DOWN = 6,
        ADD_JS_FINISHED = 7,
        EVAL_JS_FINISHED = 8,
        ANIMATE_TO_FINISHED = 9,
        SHOW_TRANSITION_FINISHED = 10,
        HIDE_TRANSITION_FINISHED = 11,
        MESSAGE_RECEIVED = 12,
    };

    std::string name;
    int method = 0;
    std::string data;
    /// The decoded record of data.
    WebViewResult Data;

    /// Throws std::invalid_argument, saying where, when the text or its record does not read.
    static Message fromString(std::string_view text);
    /// The text of an event, as the platform side writes it.
    static std::string ToString(const std::string& name, Method method, const WebViewResult& record);
};

/// Writes a result record as JSON text.
std::string RecordToJson(const WebViewResult& record);
/// Reads a result record; nothing when it is no JSON object.
std::optional<WebViewResult> RecordFromJson(std::string_view text);

} // namespace Android

/// The one receiver of the web-view bridge: decodes each event and hands it to the listener of the web view it
/// names. Unreadable events, unknown names and kinds are logged (when the view's logging is on) and dropped.
class WebViewAndroidStaticListener
{
public:
    static void OnMessage(std::string_view msg);

    static void AddListener(const std::string& name, WebViewListener* listener);
    static void RemoveListener(const std::string& name);
};

/// The web view's own log, which the web client switches off when it wakes.
class WebViewLogger
{
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();
    static void Verbose(std::string_view line);
    static void Debug(std::string_view line);
    static void Critical(std::string_view line);
};

} // namespace VeskNet
