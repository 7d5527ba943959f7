/*
 * Turns the game's social calls into script commands for the web page. A call escapes its texts,
 * has them filled into the command's script and hands the result to the client that Revive
 * returns. Queue is for commands answered directly; QueueRequest is for those whose answer comes
 * later by request id through RequestsManager. Without a client the call is dropped and its
 * callback is not run.
 */
#include "social/web/VeskNet.h"

#include "engine/core/ComponentRegistry.h"

namespace VeskNet
{

ORV_REGISTER_COMPONENT(VeskNet);

namespace
{

using Command = VesknetCommand::Command;

// Keeps the order of the texts, which FillPlaces receives as given. Free text from callers must
// pass through here, since it ends up inside script code that the page runs.
std::vector<std::string> Escaped(std::initializer_list<std::string> texts)
{
    std::vector<std::string> out;
    for (const std::string& text : texts)
        out.push_back(EscapeForScript(text));
    return out;
}

} // namespace

void VeskNet::Send(std::shared_ptr<CommandInfo> info, bool highPriority)
{
    if (VeskNetBase* client = Revive())
        client->EvaluateCodeInJavaScript(std::move(info), highPriority);
}

void VeskNet::Queue(Command command, const std::vector<std::string>& arguments, bool openWindow, Callback cb,
                    bool highPriority)
{
    Send(std::make_shared<CommandInfo>(command, FillPlaces(VesknetCommand::GetCommand(command), arguments), openWindow,
                                       std::move(cb)),
         highPriority);
}

void VeskNet::QueueRequest(Command command, const std::vector<std::string>& arguments, Callback cb)
{
    // Checked before MakeRequest, which uses up an id and registers the request: without a client
    // nothing would be sent, and the entry would stay in RequestsManager waiting for a reply.
    if (!Revive())
        return;
    Send(CommandInfo::MakeRequest(command, FillPlaces(VesknetCommand::GetCommand(command), arguments), std::move(cb)),
         false);
}

void VeskNet::OpenLeaderboards(Callback cb)
{
    Queue(Command::OpenLeaderBoards, {}, true, std::move(cb));
}

void VeskNet::OpenAchievements(Callback cb)
{
    Queue(Command::OpenAchievements, {}, true, std::move(cb));
}

void VeskNet::OpenFriends(Callback cb)
{
    Queue(Command::OpenFriends, {}, true, std::move(cb));
}

void VeskNet::OpenChannel(const std::string& channelName, Callback cb)
{
    Queue(Command::OpenChannel, Escaped({channelName}), true, std::move(cb));
}

void VeskNet::OpenGuilds(Callback cb)
{
    Queue(Command::OpenGuilds, {}, true, std::move(cb));
}

void VeskNet::OpenMyGuild(Callback cb)
{
    Queue(Command::OpenMyGuild, {}, true, std::move(cb));
}

void VeskNet::AuthorizeWithCredentials(const std::string& login, const std::string& password,
                                       const std::string& displayName, Callback cb)
{
    // The three authorize calls alone pass highPriority, and they open no window.
    Queue(Command::AuthorizeWithCredentials, Escaped({login, password, displayName}), false, std::move(cb), true);
}

void VeskNet::AuthorizeAsGuest(const std::string& displayName, Callback cb)
{
    Queue(Command::AuthorizeAsGuest, Escaped({displayName}), false, std::move(cb), true);
}

void VeskNet::AuthorizeWithCustomId(const std::string& userName, const std::string& displayName, Callback cb)
{
    Queue(Command::AuthorizeWithCustomId, Escaped({userName, displayName}), false, std::move(cb), true);
}

void VeskNet::ForceLogout(Callback cb)
{
    Queue(Command::ForceLogout, {}, false, std::move(cb));
}

void VeskNet::GetGuildInfo(bool fullInfo, Callback cb)
{
    // The flag travels as a digit, which needs no escaping, unlike text from a caller.
    QueueRequest(Command::GetGuildInfo, {fullInfo ? "1" : "0"}, std::move(cb));
}

void VeskNet::GetAchievementsInfo(Callback cb)
{
    QueueRequest(Command::GetAchievementsInfo, {}, std::move(cb));
}

void VeskNet::SendMessageToChannel(const std::string& channelName, const std::string& message, Callback cb)
{
    // An empty message is dropped without running the callback, so a caller must not wait for it.
    if (message.empty())
        return;
    Queue(Command::SendMessage, Escaped({channelName, message}), false, std::move(cb));
}

void VeskNet::ReportLeaderboards(const std::string& leaderboardId, float newScore, Callback cb)
{
    // Only the id is free text, so only it is escaped; the score goes through FormatScore.
    Queue(Command::ReportLeaderboardScores, {EscapeForScript(leaderboardId), FormatScore(newScore)}, false,
          std::move(cb));
}

void VeskNet::ReportAchievements(int achId, int progress, Callback cb)
{
    Queue(Command::ReportAchievementProgress, {std::to_string(achId), std::to_string(progress)}, false, std::move(cb));
}

void VeskNet::AddGuildExperience(const std::string& experience, Callback cb)
{
    Queue(Command::AddGuildExperience, Escaped({experience}), false, std::move(cb));
}

} // namespace VeskNet
