/*
 * Keeps the script commands for the page in a queue and sends the one at its front. CheckQueue
 * runs that command's code in the view, and SendCallback judges the answer: the command stays for
 * another try when the page is not ready or the player not authorised, and otherwise leaves the
 * queue. SaveQueue and LoadQueue carry the commands worth keeping over a pause or a restart
 * through one stored text. Adding a command sends nothing by itself; that waits for a later check.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/system/Preferences.h"
#include "social/web/VeskNetBase.h"
#include "social/web/WebViewAndroidStaticListener.h"

#include <algorithm>

namespace VeskNet
{

namespace
{

constexpr float RESTORE_POLL_SECONDS = 0.1f;

/// What an answer means for the queue: nothing (accepted, or unreadable: the command goes), or the page's refusal.
using Interpretation = std::optional<ResponseData>;

ResponseData Failure(int code, std::string message = {})
{
    ResponseData response;
    response.error = Error{code, std::move(message)};
    return response;
}

ResponseData Success()
{
    ResponseData response;
    response.success = true;
    return response;
}

} // namespace

// Uses the command's script as it stands, so it suits commands without places to fill; those with
// arguments pass through FillPlaces first.
void VeskNetBase::EvaluateCommand(VesknetCommand::Command command, bool openWindow, CommandInfo::Callback doneCallback)
{
    EvaluateCodeInJavaScript(std::make_shared<CommandInfo>(command, VesknetCommand::GetCommand(command), openWindow,
                                                           std::move(doneCallback)),
                             false);
}

void VeskNetBase::EvaluateCodeInJavaScript(std::shared_ptr<CommandInfo> info, bool highPriority)
{
    if (!m_WebView.Get())
    {
        // The command moves to the remade client, and the test against "this" prevents endless
        // recursion. When no client can be made, the command is dropped without its callback being
        // called.
        if (VeskNetBase* client = Revive(); client && client != this)
            client->EvaluateCodeInJavaScript(std::move(info), highPriority);
        return;
    }
    // The head is in flight; only waiting commands may be overwritten.
    for (std::size_t i = 1; i < m_Queue.size(); ++i)
        if (VesknetCommand::CanReplace(info->m_Command, m_Queue[i]->m_Command))
        {
            // The newer command takes over the old one's position, whatever highPriority says, and
            // the old one's callback goes unheard.
            m_Queue[i] = std::move(info);
            return;
        }
    // A priority command goes even before a head that was already sent. That head can still be
    // answered and removed, since RemoveCommand looks for the command itself and not for the
    // front.
    if (highPriority)
        m_Queue.insert(m_Queue.begin(), std::move(info));
    else
        m_Queue.push_back(std::move(info));
}

void VeskNetBase::SetConfig(const std::string& config)
{
    // The JSON text becomes part of a script, so it is escaped before it is put in its place.
    EvaluateCodeInJavaScript(
        std::make_shared<CommandInfo>(
            VesknetCommand::Command::SetConfig,
            FillPlaces(VesknetCommand::GetCommand(VesknetCommand::Command::SetConfig), {EscapeForScript(config)}),
            false),
        false);
}

void VeskNetBase::SetDefaultChannel(const std::string& channelName)
{
    using Command = VesknetCommand::Command;
    // A native callback gets the raw result before SendCallback judges it, so it sees the page's
    // own code and data.
    CommandInfo::NativeCallback logFailure = [](const WebViewResult& result)
    {
        if (result.resultCode != "0")
            Engine::Log::Error("SetDefaultChannel Error: {}", result.data);
    };
    EvaluateCodeInJavaScript(
        std::make_shared<CommandInfo>(
            Command::SetDefaultChannel,
            FillPlaces(VesknetCommand::GetCommand(Command::SetDefaultChannel), {EscapeForScript(channelName)}), false,
            std::move(logFailure)),
        false);
}

void VeskNetBase::SendRequestFailed(const std::string& sysId, const std::string& err)
{
    using Command = VesknetCommand::Command;
    EvaluateCodeInJavaScript(
        std::make_shared<CommandInfo>(Command::RequestFailed,
                                      FillPlaces(VesknetCommand::GetCommand(Command::RequestFailed),
                                                 {EscapeForScript(sysId), EscapeForScript(err)}),
                                      false),
        false);
}

void VeskNetBase::SendRequestSucceeded(const std::string& sysId)
{
    using Command = VesknetCommand::Command;
    EvaluateCodeInJavaScript(
        std::make_shared<CommandInfo>(
            Command::RequestSucceeded,
            FillPlaces(VesknetCommand::GetCommand(Command::RequestSucceeded), {EscapeForScript(sysId)}), false),
        false);
}

void VeskNetBase::SetSafeArea(int top, int right, int bottom, int left)
{
    using Command = VesknetCommand::Command;
    EvaluateCodeInJavaScript(std::make_shared<CommandInfo>(Command::SetSafeArea,
                                                           FillPlaces(VesknetCommand::GetCommand(Command::SetSafeArea),
                                                                      {std::to_string(top), std::to_string(right),
                                                                       std::to_string(bottom), std::to_string(left)}),
                                                           false),
                             false);
}

// When the view is missing, the command's callback hears the failure at once and the client is
// made again. That can destroy this object, so the caller must return without touching the queue.
bool VeskNetBase::CheckWebView(const std::shared_ptr<CommandInfo>& info)
{
    // Only a missing component counts: a view that cannot run still exists, and remaking the client for it
    // would drop the queue every check.
    if (m_WebView.Get())
        return true;
    info->EvaluateCallback(Failure(static_cast<int>(Errors::NotInitialized), Error_NotInitialized));
    Engine::Log::Error("VeskNet wasn't properly initialized");
    InitializeVeskNet();
    return false;
}

void VeskNetBase::CheckQueue()
{
    if (m_Queue.empty())
        return;
    const std::shared_ptr<CommandInfo> head = m_Queue.front();
    if (!CheckWebView(head))
        return;
    const double now = Engine::Time::RealtimeSinceStartup();
    // A head without an answer, or one whose answer left it queued, is sent again after more than
    // a second: sent at 10.0, it is passed over by a check at 10.9 and sent again by one at 11.2.
    if (head->StartedTime && now - *head->StartedTime <= SEND_REQUEST_RETRY_DELAY)
        return;
    head->StartedTime = now;
    // The callback shares ownership of the command but holds the client by a handle, so an answer
    // to a destroyed client is dropped. "now" marks this send for SendCallback.
    m_WebView->EvaluateJavaScript(head->m_Code,
                                  [handle = Engine::Handle<VeskNetBase>(this), head, now](const WebViewResult& result)
                                  {
                                      if (VeskNetBase* client = handle.Get())
                                          client->SendCallback(result, head, now);
                                  });
}

void VeskNetBase::SendCallback(const WebViewResult& payload, const std::shared_ptr<CommandInfo>& info, double sentAt)
{
    info->EvaluateCallbackNative(payload);
    // Both numbers are copies of one double, so the exact comparison works. After sends at 10.0
    // and 11.2, the answer to the first still carries 10.0 and ends here.
    if (!info->StartedTime || *info->StartedTime != sentAt)
        return; // sent again since: only the latest send's answer counts
    Interpretation outcome;
    if (payload.resultCode != "0")
    {
        // The callback hears an unknown error with the code in its text, while the queue treats
        // the case as not ready and keeps the command.
        info->EvaluateCallback(Failure(static_cast<int>(Errors::Unknown), "Error occurred: " + payload.resultCode));
        outcome = Failure(static_cast<int>(Errors::VesknetNotReady));
    }
    else if (payload.data == "0")
        info->EvaluateCallback(Success());
    else if (payload.data.empty())
    {
        outcome = Failure(static_cast<int>(Errors::VesknetNotReady));
        info->EvaluateCallback(*outcome);
    }
    else if (std::string problem;
             const std::optional<ResponseData> read = ResponseData::FromJson(payload.data, &problem))
    {
        if (read->success)
            info->EvaluateCallback(Success());
        else
        {
            // The callback gets the page's own error; its code then decides below whether the
            // command stays.
            info->EvaluateCallback(*read);
            outcome = read;
        }
    }
    else
    {
        // The outcome stays empty here, so the command is removed like an accepted one and its
        // window opens if it asked for that.
        Engine::Log::Error("VeskNet: the page's answer is unreadable ({})", problem);
        info->EvaluateCallback(Failure(static_cast<int>(Errors::Unknown), payload.data));
    }

    const int code = outcome && !outcome->success && outcome->error ? outcome->error->code : 0;
    if (code == static_cast<int>(Errors::NotAuthorized) || code == static_cast<int>(Errors::VesknetNotReady))
    {
        // The command keeps its place and its time of sending, so CheckQueue tries it again after
        // the delay. Its callback can therefore hear of a failure more than once.
        WebViewLogger::Debug(code == static_cast<int>(Errors::NotAuthorized) ? "Not authorized, w8" : "Not ready, w8");
        return;
    }
    RemoveCommand(info);
    if ((!outcome || outcome->success) && info->m_OpenWindow)
        OpenVeskNet();
}

void VeskNetBase::RemoveCommand(const std::shared_ptr<CommandInfo>& info)
{
    // The answered command, wherever it stands: an authorisation may have gone in front of it meanwhile.
    if (const auto found = std::find(m_Queue.begin(), m_Queue.end(), info); found != m_Queue.end())
        m_Queue.erase(found);
}

// Stores a selection and leaves the queue itself as it is. With an empty queue the text stored
// earlier is not touched.
void VeskNetBase::SaveQueue()
{
    if (m_Queue.empty())
        return;
    CommandsInfo saved;
    for (const auto& command : m_Queue)
        if (VesknetCommand::NeedToSave(command->m_Command))
            saved.m_Commands.push_back(command);
    Engine::Preferences& store = Engine::Preferences::Main();
    store.SetString(PrefsKey, saved.ToJson());
    store.Save();
}

Engine::Routine VeskNetBase::LoadQueue()
{
    Engine::Preferences& store = Engine::Preferences::Main();
    const std::string text = store.GetString(PrefsKey);
    if (text.empty())
        co_return;
    std::string problem;
    std::optional<CommandsInfo> saved = CommandsInfo::FromJson(text, &problem);
    if (!saved)
    {
        // Unreadable text is deleted, or it would fail again at each later load.
        Engine::Log::Error("VeskNet: the stored commands are unreadable ({}); they are dropped", problem);
        store.DeleteKey(PrefsKey);
        store.Save();
        co_return;
    }
    // The commands go to whichever client is usable by then, which need not be the one that
    // started this routine.
    while (!IsUsable(m_Instance.Get()))
        co_await Engine::WaitSeconds(RESTORE_POLL_SECONDS);
    m_Instance.Get()->RestoreCommands(std::move(saved->m_Commands));
    // Without this the next load would bring back commands that have been answered in the
    // meantime.
    store.DeleteKey(PrefsKey);
    store.Save();
}

void VeskNetBase::RestoreCommands(CommandList commands)
{
    // A pause leaves the saved commands queued: each one still waiting is matched once and not added again.
    // Only those queued before the restore are matched: the restored ones are appended behind them meanwhile.
    const std::size_t waiting = m_Queue.size();
    // One flag for each waiting command keeps equal ones apart: with two equal commands saved and
    // one still waiting, the first saved one matches it and the second is added.
    std::vector<bool> matched(waiting, false);
    for (auto& command : commands)
    {
        bool stillQueued = false;
        for (std::size_t i = 0; i < waiting && !stillQueued; ++i)
            if (!matched[i] && m_Queue[i]->m_Command == command->m_Command && m_Queue[i]->m_Code == command->m_Code)
                stillQueued = matched[i] = true;
        if (!stillQueued)
            m_Queue.push_back(std::move(command));
    }
}

} // namespace VeskNet
