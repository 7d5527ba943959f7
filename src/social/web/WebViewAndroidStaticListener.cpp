/*
 * Routes events from the platform side to the right web view. An event is JSON whose data member
 * is again JSON text, so it is decoded in two stages: the envelope in Message::fromString, the
 * record inside it in RecordFromJson. OnMessage then looks up the listener by name and calls the
 * function for the method number directly, before it returns. The listener map and the logging
 * flag are shared by the whole process and have no lock, so the calls belong on one thread.
 */
#include "social/web/WebViewAndroidStaticListener.h"

#include "engine/core/Log.h"
#include "gamedata/json/JsonNesting.h"
#include "social/web/WebViewListener.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace VeskNet
{

namespace
{

using Json = nlohmann::ordered_json;
using Method = Android::Message::Method;

// Created on first use, so registration does not depend on the order in which static objects are
// initialised. The pointers are not owned; a listener has to be removed before it is destroyed.
std::map<std::string, WebViewListener*>& Listeners()
{
    static std::map<std::string, WebViewListener*> listeners;
    return listeners;
}

// Silences every level of WebViewLogger when false, critical lines included.
bool g_LoggingEnabled = true;

// Missing and null members read as empty text. A string comes back without quotes and anything
// else as its JSON text, so a resultCode of 0 and one of "0" both give "0".
std::string StringMember(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

} // namespace

namespace Android
{

std::string RecordToJson(const WebViewResult& record)
{
    // Each inner pair starts with a string, which makes the library build an object rather than an
    // array; ordered_json keeps the members in this order.
    return Json{{"identifier", record.identifier}, {"resultCode", record.resultCode}, {"data", record.data}}.dump();
}

std::optional<WebViewResult> RecordFromJson(std::string_view text)
{
    if (Game::Utils::Json::NestsDeeperThan(text))
        return std::nullopt;
    // With exceptions switched off, bad text yields a discarded value instead of a throw.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    // Members may be missing: "{}" is a valid record of three empty strings, whereas empty text is
    // not JSON and gives nothing.
    return WebViewResult{StringMember(json, "identifier"), StringMember(json, "resultCode"),
                         StringMember(json, "data")};
}

Message Message::fromString(std::string_view text)
{
    if (Game::Utils::Json::NestsDeeperThan(text))
        throw std::invalid_argument("nested too deep");
    Json json;
    try
    {
        json = Json::parse(text);
    }
    catch (const Json::parse_error& e)
    {
        // The reader's own message would quote the text; the position is enough.
        throw std::invalid_argument("not JSON at byte " + std::to_string(e.byte));
    }
    if (!json.is_object())
        throw std::invalid_argument("not a JSON object");
    Message message;
    message.name = StringMember(json, "name");
    const auto method = json.find("method");
    // Only a JSON integer passes; "8" in quotes or 8.0 is refused. Whether the number names a
    // known method is left to the switch in OnMessage.
    if (method == json.end() || !method->is_number_integer())
        throw std::invalid_argument("no method");
    message.method = method->get<int>();
    message.data = StringMember(json, "data");
    // An event without data fails here, since empty text is no record. Data given as an object
    // instead of a string still works, because StringMember turns it back into JSON text.
    const std::optional<WebViewResult> record = RecordFromJson(message.data);
    if (!record)
        throw std::invalid_argument("its data is no result record");
    message.Data = *record;
    return message;
}

std::string Message::ToString(const std::string& name, Method method, const WebViewResult& record)
{
    // The record goes in as a string, not as a nested object, which matches the second decoding in
    // fromString.
    return Json{{"name", name}, {"method", static_cast<int>(method)}, {"data", RecordToJson(record)}}.dump();
}

} // namespace Android

void WebViewAndroidStaticListener::OnMessage(std::string_view msg)
{
    WebViewLogger::Verbose(std::string("OnMessage: ").append(msg));
    Android::Message message;
    try
    {
        message = Android::Message::fromString(msg);
    }
    catch (const std::invalid_argument& e)
    {
        WebViewLogger::Critical(std::string("OnMessage: can't parse message => ") + e.what());
        return;
    }
    const auto found = Listeners().find(message.name);
    if (found == Listeners().end())
    {
        WebViewLogger::Critical("OnMessage: unable to find listener for " + message.name);
        return;
    }
    WebViewListener& listener = *found->second;
    // Written anew from the decoded fields, so listeners always find all three members, even if
    // the event left some out.
    const std::string record = Android::RecordToJson(message.Data);
    const std::string& data = message.Data.data;
    // An unknown number matches no case and falls through to the log line below.
    switch (static_cast<Method>(message.method))
    {
    case Method::PAGE_FINISHED:
        return listener.OnPageFinished(record);
    case Method::PAGE_STARTED:
        return listener.OnPageStarted(data);
    case Method::PAGE_ERROR_RECEIVED:
        return listener.OnPageErrorReceivedRecord(record);
    case Method::MESSAGE_RECEIVED_LEGACY:
        return listener.OnMessageReceivedLegacy(record);
    case Method::WEB_VIEW_DONE:
        return listener.OnWebViewDone(data);
    case Method::WEB_VIEW_KEY_DOWN:
        return listener.OnWebViewKeyDown(data);
    case Method::ADD_JS_FINISHED:
        return listener.OnAddJsFinished(record);
    case Method::EVAL_JS_FINISHED:
        return listener.OnEvalJsFinished(record);
    case Method::ANIMATE_TO_FINISHED:
        return listener.OnAnimateToFinished(data);
    case Method::SHOW_TRANSITION_FINISHED:
        return listener.OnShowTransitionFinished(data);
    case Method::HIDE_TRANSITION_FINISHED:
        return listener.OnHideTransitionFinished(data);
    case Method::MESSAGE_RECEIVED:
        return listener.OnMessageReceivedAddress(data);
    }
    WebViewLogger::Critical("OnMessage: incorrect method " + std::to_string(message.method));
}

void WebViewAndroidStaticListener::AddListener(const std::string& name, WebViewListener* listener)
{
    // Registering a name again replaces the earlier listener.
    Listeners()[name] = listener;
}

void WebViewAndroidStaticListener::RemoveListener(const std::string& name)
{
    // Removing an unknown name does nothing.
    Listeners().erase(name);
}

void WebViewLogger::SetEnabled(bool enabled)
{
    g_LoggingEnabled = enabled;
}

bool WebViewLogger::Enabled()
{
    return g_LoggingEnabled;
}

void WebViewLogger::Verbose(std::string_view line)
{
    if (g_LoggingEnabled)
        Engine::Log::Info("WebView: {}", line);
}

void WebViewLogger::Debug(std::string_view line)
{
    if (g_LoggingEnabled)
        Engine::Log::Info("WebView: {}", line);
}

void WebViewLogger::Critical(std::string_view line)
{
    if (g_LoggingEnabled)
        Engine::Log::Error("WebView: {}", line);
}

} // namespace VeskNet
