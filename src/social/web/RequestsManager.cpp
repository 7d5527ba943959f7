/*
 * Hands out request ids and matches the page's late replies to the requests waiting under them;
 * AddRequest must have run before a reply comes, or the reply is dropped.
 */
#include "social/web/RequestsManager.h"

#include "social/web/CommandInfo.h"

#include <charconv>

namespace VeskNet
{

int RequestsManager::m_UniqueIds = 0;
std::map<int, std::shared_ptr<CommandInfo>> RequestsManager::m_AllRequests;

int RequestsManager::RequestId()
{
    return m_UniqueIds++;
}

void RequestsManager::AddRequest(int id, std::shared_ptr<CommandInfo> command)
{
    m_AllRequests[id] = std::move(command);
}

void RequestsManager::ReplyReceived(std::string_view id, const std::string& data)
{
    int value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole text must be a number: "12" passes, while "12a" and an empty text are ignored.
    if (error != std::errc() || end != id.data() + id.size())
        return;
    const auto found = m_AllRequests.find(value);
    if (found == m_AllRequests.end())
        return;
    const std::shared_ptr<CommandInfo> command = found->second;
    // Removed before the callback runs, so a repeated reply finds nothing and the callback may add
    // requests; the local pointer keeps the command alive.
    m_AllRequests.erase(found);
    ResponseData reply;
    reply.success = true;
    reply.data = data;
    command->EvaluateDelayedCallback(reply);
}

bool RequestsManager::IsPending(int id)
{
    return m_AllRequests.contains(id);
}

void RequestsManager::Reset()
{
    m_UniqueIds = 0;
    m_AllRequests.clear();
}

} // namespace VeskNet
