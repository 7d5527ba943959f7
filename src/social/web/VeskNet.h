#pragma once

#include "social/web/VeskNetBase.h"

#include <string>

namespace VeskNet
{

/// The game's calls of the social web app. Each becomes a queued command (the client is made when there is none);
/// the callback, when given, hears the page's answer (for the two requests: their late answer).
class VeskNet : public VeskNetBase
{
public:
    using Callback = CommandInfo::Callback;

    static void OpenLeaderboards(Callback cb = nullptr);
    static void OpenAchievements(Callback cb = nullptr);
    static void OpenFriends(Callback cb = nullptr);
    static void OpenChannel(const std::string& channelName, Callback cb = nullptr);
    static void OpenGuilds(Callback cb = nullptr);
    static void OpenMyGuild(Callback cb = nullptr);
    static void AuthorizeWithCredentials(const std::string& login, const std::string& password,
                                         const std::string& displayName, Callback cb = nullptr);
    static void AuthorizeAsGuest(const std::string& displayName, Callback cb = nullptr);
    static void AuthorizeWithCustomId(const std::string& userName, const std::string& displayName,
                                      Callback cb = nullptr);
    static void ForceLogout(Callback cb = nullptr);
    static void GetGuildInfo(bool fullInfo, Callback cb = nullptr);
    static void GetAchievementsInfo(Callback cb = nullptr);
    /// Nothing at all for an empty message.
    static void SendMessageToChannel(const std::string& channelName, const std::string& message, Callback cb = nullptr);
    static void ReportLeaderboards(const std::string& leaderboardId, float newScore, Callback cb = nullptr);
    static void ReportAchievements(int achId, int progress, Callback cb = nullptr);
    static void AddGuildExperience(const std::string& experience, Callback cb = nullptr);

    const char* TypeName() const override { return "VeskNet"; }

private:
    static void Queue(VesknetCommand::Command command, const std::vector<std::string>& arguments, bool openWindow,
                      Callback cb, bool highPriority = false);
    static void QueueRequest(VesknetCommand::Command command, const std::vector<std::string>& arguments, Callback cb);
    static void Send(std::shared_ptr<CommandInfo> info, bool highPriority);
};

} // namespace VeskNet
