#pragma once

#include "social/web/ResponseData.h"
#include "social/web/VesknetCommand.h"
#include "social/web/WebViewResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VeskNet
{

/// One queued script call of the web app, with whoever waits for its outcome.
class CommandInfo
{
public:
    using Callback = std::function<void(const ResponseData&)>;
    using NativeCallback = std::function<void(const WebViewResult&)>;

    CommandInfo(VesknetCommand::Command command, std::string code, bool openWindow, Callback callback = nullptr);
    CommandInfo(VesknetCommand::Command command, std::string code, bool openWindow, NativeCallback callback);
    /// A request: registered under the next request id, which fills "<*id*>" of the code; the callback gets the
    /// page's late answer.
    static std::shared_ptr<CommandInfo> MakeRequest(VesknetCommand::Command command, std::string code,
                                                    Callback delayedCallback);
    virtual ~CommandInfo() = default;

    virtual void EvaluateCallback(const ResponseData& response) const;
    virtual void EvaluateCallbackNative(const WebViewResult& payload) const;
    virtual void EvaluateDelayedCallback(const ResponseData& data) const;

    bool m_OpenWindow = false;
    std::string m_Code;
    VesknetCommand::Command m_Command;
    Callback m_Callback;
    NativeCallback m_CallbackNative;
    Callback m_DelayedRequestCallback;
    /// When the command was last sent, in real seconds of the game's clock; empty until the first send.
    std::optional<double> StartedTime;
};

using CommandList = std::vector<std::shared_ptr<CommandInfo>>;

/// The stored form of the queue: only each command's window flag, code and id.
struct CommandsInfo
{
    CommandList m_Commands;

    std::string ToJson() const;
    /// Nothing, with the reason, when the text is not the stored form; entries of unknown commands are skipped.
    static std::optional<CommandsInfo> FromJson(std::string_view text, std::string* problem = nullptr);
};

} // namespace VeskNet
