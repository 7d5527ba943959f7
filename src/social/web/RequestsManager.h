#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace VeskNet
{

class CommandInfo;

/// The requests whose answers the page sends later as a message of their own, by request id. Class-wide: the
/// ids start at 0 in every run.
class RequestsManager
{
public:
    /// The next id (post-increment).
    static int RequestId();
    /// Enters the request under its id, over any earlier one of that id.
    static void AddRequest(int id, std::shared_ptr<CommandInfo> command);
    /// The page's late answer: the request of that id, when registered, leaves the registry and its callback gets
    /// success with the data. An id that is unknown or no integer is ignored.
    static void ReplyReceived(std::string_view id, const std::string& data);
    static bool IsPending(int id);
    /// Forgets every request and starts the ids at 0 again (a new run; tests).
    static void Reset();

private:
    static int m_UniqueIds;
    static std::map<int, std::shared_ptr<CommandInfo>> m_AllRequests;
};

} // namespace VeskNet
