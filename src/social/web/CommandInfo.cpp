/*
 * Builds the script calls meant for the web page and converts them, and the page's answers, from
 * and to JSON text. A plain command carries a callback for its direct answer; a request instead
 * gets an id written into its code and a place in RequestsManager, which later runs the delayed
 * callback. Both readers return nothing, with a reason, for text of the wrong shape, but use
 * defaults or skip entries for wrong details inside it.
 */
#include "social/web/CommandInfo.h"

#include "gamedata/json/JsonNesting.h"
#include "social/web/RequestsManager.h"

#include <nlohmann/json.hpp>

namespace VeskNet
{

namespace
{

using Json = nlohmann::ordered_json;

constexpr const char* KEY_COMMANDS = "m_Commands";
constexpr const char* KEY_OPEN_WINDOW = "m_OpenWindow";
constexpr const char* KEY_CODE = "m_Code";
constexpr const char* KEY_COMMAND = "m_Command";

// Replaces each occurrence of place, which must not be empty. The search resumes behind the
// inserted value, so a value that itself contains place is not expanded again. With id 7,
// "f(<*id*>)" becomes "f(7)".
std::string Replace(std::string text, std::string_view place, const std::string& value)
{
    for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size()))
        text.replace(at, place.size(), value);
    return text;
}

} // namespace

CommandInfo::CommandInfo(VesknetCommand::Command command, std::string code, bool openWindow, Callback callback)
    : m_OpenWindow(openWindow), m_Code(std::move(code)), m_Command(command), m_Callback(std::move(callback))
{
}

CommandInfo::CommandInfo(VesknetCommand::Command command, std::string code, bool openWindow, NativeCallback callback)
    : m_OpenWindow(openWindow), m_Code(std::move(code)), m_Command(command), m_CallbackNative(std::move(callback))
{
}

std::shared_ptr<CommandInfo> CommandInfo::MakeRequest(VesknetCommand::Command command, std::string code,
                                                      Callback delayedCallback)
{
    const int id = RequestsManager::RequestId();
    auto info = std::make_shared<CommandInfo>(
        command, Replace(std::move(code), VesknetCommand::REQUEST_ID_PLACE, std::to_string(id)), false);
    info->m_DelayedRequestCallback = std::move(delayedCallback);
    // The registry's shared pointer keeps the request alive until its reply or a Reset, even when
    // the sender lets go of it.
    RequestsManager::AddRequest(id, info);
    return info;
}

void CommandInfo::EvaluateCallback(const ResponseData& response) const
{
    // Called through a copy, so a callback that replaces m_Callback does not destroy the function
    // while it runs.
    if (const Callback callback = m_Callback)
        callback(response);
}

void CommandInfo::EvaluateCallbackNative(const WebViewResult& payload) const
{
    if (const NativeCallback callback = m_CallbackNative)
        callback(payload);
}

void CommandInfo::EvaluateDelayedCallback(const ResponseData& data) const
{
    if (const Callback callback = m_DelayedRequestCallback)
        callback(data);
}

std::optional<ResponseData> ResponseData::FromJson(std::string_view text, std::string* problem)
{
    // Too deeply nested text is not parsed but turned into the discarded value that parse also
    // gives for malformed text when exceptions are off, so both are reported as "not JSON".
    const Json json =
        Game::Utils::Json::NestsDeeperThan(text) ? Json(Json::value_t::discarded) : Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        if (problem)
            *problem = json.is_discarded() ? "not JSON" : "not a JSON object";
        return std::nullopt;
    }
    ResponseData response;
    if (const auto success = json.find("success"); success != json.end() && success->is_boolean())
        response.success = success->get<bool>();
    // A string is taken without its quotes, anything else is written back as JSON: "data": {"a":
    // 1} gives the text {"a":1}. Null or missing data leaves the text empty.
    if (const auto data = json.find("data"); data != json.end() && !data->is_null())
        response.data = data->is_string() ? data->get<std::string>() : data->dump();
    // Only an object counts as an error. The answer {} has neither success nor error, so it ends
    // as a failure with code Unknown; {"success": true, "error": "x"} ends without an error.
    if (const auto error = json.find("error"); error != json.end() && error->is_object())
    {
        Error read;
        read.code = static_cast<int>(Errors::Unknown);
        if (const auto code = error->find("code"); code != error->end() && code->is_number_integer())
            read.code = code->get<int>();
        if (const auto message = error->find("message"); message != error->end() && message->is_string())
            read.message = message->get<std::string>();
        response.error = read;
    }
    else if (!response.success)
        response.error = Error{static_cast<int>(Errors::Unknown), {}};
    return response;
}

std::string CommandsInfo::ToJson() const
{
    Json list = Json::array();
    for (const auto& command : m_Commands)
        list.push_back({{KEY_OPEN_WINDOW, command->m_OpenWindow},
                        {KEY_CODE, command->m_Code},
                        {KEY_COMMAND, static_cast<int>(command->m_Command)}});
    return Json{{KEY_COMMANDS, std::move(list)}}.dump();
}

std::optional<CommandsInfo> CommandsInfo::FromJson(std::string_view text, std::string* problem)
{
    const Json json =
        Game::Utils::Json::NestsDeeperThan(text) ? Json(Json::value_t::discarded) : Json::parse(text, nullptr, false);
    const auto list = json.is_object() ? json.find(KEY_COMMANDS) : json.end();
    if (json.is_discarded() || !json.is_object() || list == json.end() || !list->is_array())
    {
        if (problem)
            *problem = json.is_discarded() ? "not JSON" : "no command list";
        return std::nullopt;
    }
    CommandsInfo info;
    for (const Json& entry : *list)
    {
        if (!entry.is_object())
            continue;
        const auto id = entry.find(KEY_COMMAND);
        const auto code = entry.find(KEY_CODE);
        // A bad entry is dropped alone and the rest keep their order: of three entries with one
        // unknown id, two remain. The restored commands have no callbacks, since those are not
        // stored.
        if (id == entry.end() || !id->is_number_integer() || !VesknetCommand::Exists(id->get<int>()) ||
            code == entry.end() || !code->is_string())
            continue;
        const auto open = entry.find(KEY_OPEN_WINDOW);
        info.m_Commands.push_back(std::make_shared<CommandInfo>(
            static_cast<VesknetCommand::Command>(id->get<int>()), code->get<std::string>(),
            open != entry.end() && open->is_boolean() && open->get<bool>()));
    }
    return info;
}

} // namespace VeskNet
