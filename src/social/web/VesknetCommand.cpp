/*
 * Builds the JavaScript lines that drive the web page. One static table maps each command id to a
 * script template, and the listing, the lookup and the existence test all read it, so an entry
 * added there reaches all three. The rules for replacing and saving are separate lists kept by
 * hand. FillPlaces escapes nothing, so text meant for a quoted place has to pass through
 * EscapeForScript first; escaping the finished script would break the template's own quotes.
 * FillPlaces looks only at braces, so "<*id*>" comes out unchanged.
 */
#include "social/web/VesknetCommand.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace VeskNet
{

namespace
{

using Command = VesknetCommand::Command;

const std::map<Command, std::string>& Table()
{
    static const std::map<Command, std::string> table = {
        {Command::OpenLeaderBoards, "window.globalReactFunctions.apiOpenLeaderboards()"},
        {Command::OpenAchievements, "window.globalReactFunctions.apiOpenAchievements()"},
        {Command::OpenFriends, "window.globalReactFunctions.apiOpenFriends()"},
        {Command::OpenChannel, "window.globalReactFunctions.apiOpenChannel('{0}')"},
        {Command::OpenGuilds, "window.globalReactFunctions.apiOpenGuilds()"},
        {Command::OpenMyGuild, "window.globalReactFunctions.apiOpenMyGuild()"},
        {Command::SetSafeArea, "window.globalReactFunctions.apiSetSafeArea({0}, {1}, {2}, {3})"},
        {Command::SendMessage, "window.globalReactFunctions.apiSendMessage('{0}', '{1}')"},
        {Command::ReportLeaderboardScores, "window.globalReactFunctions.apiReportLeaderboardScores('{0}', '{1}')"},
        {Command::ReportAchievementProgress, "window.globalReactFunctions.apiReportAchievementProgress({0}, {1})"},
        {Command::AddGuildExperience, "window.globalReactFunctions.apiAddGuildExperience('{0}')"},
        {Command::RequestFailed, "window.globalReactFunctions.requestFailed('{0}', \"{1}\")"},
        {Command::RequestSucceeded, "window.globalReactFunctions.requestSucceeded('{0}')"},
        {Command::SetKeyboardOffset, "window.globalReactFunctions.apiSetKeyboardOffset('{0}')"},
        {Command::SetConfig, "window.globalReactFunctions.apiSetConfig('{0}')"},
        {Command::SetDefaultChannel, "window.globalReactFunctions.apiSetDefaultChannel('{0}')"},
        {Command::AuthorizeWithCredentials, "window.globalReactFunctions.apiAuthWithCredentials('{0}', '{1}', '{2}')"},
        {Command::AuthorizeAsGuest, "window.globalReactFunctions.apiAuthAsGuest('{0}')"},
        {Command::AuthorizeWithCustomId, "window.globalReactFunctions.apiAuthWithCustomId('{0}', '{1}')"},
        {Command::ForceLogout, "window.globalReactFunctions.apiForceLogout()"},
        {Command::GetGuildInfo, "window.globalReactFunctions.apiGetGuildInfo(<*id*>, {0})"},
        {Command::GetAchievementsInfo, "window.globalReactFunctions.apiGetAchievementsInfo(<*id*>)"},
    };
    return table;
}

} // namespace

const std::vector<Command>& VesknetCommand::All()
{
    // Collected once, on the first call. The map iterates by key, so the ids ascend however the
    // table's entries are arranged.
    static const std::vector<Command> all = []
    {
        std::vector<Command> commands;
        for (const auto& [command, text] : Table())
            commands.push_back(command);
        return commands;
    }();
    return all;
}

const std::string& VesknetCommand::GetCommand(Command command)
{
    // The table never changes after it is built, so the returned reference stays good for the rest
    // of the program.
    const auto found = Table().find(command);
    if (found == Table().end())
        throw std::out_of_range("No web app command " + std::to_string(static_cast<int>(command)));
    return found->second;
}

bool VesknetCommand::Exists(int id)
{
    // The enum's underlying type is int, so the cast is defined for any id; one in a gap, such as
    // 8, is simply not found.
    return Table().contains(static_cast<Command>(id));
}

bool VesknetCommand::IsOpenWindow(Command command)
{
    // Relies on the window commands holding exactly the ids 1 to 6; SetSafeArea, at 7, falls just
    // outside.
    const int id = static_cast<int>(command);
    return id >= 1 && id <= 6;
}

bool VesknetCommand::CanReplace(Command incoming, Command waiting)
{
    // The two may differ here: OpenGuilds (5) can take the place of a waiting OpenFriends (3).
    if (IsOpenWindow(incoming) && IsOpenWindow(waiting))
        return true;
    static constexpr Command REPLACING[] = {Command::SetSafeArea,        Command::AuthorizeWithCredentials,
                                            Command::AuthorizeAsGuest,   Command::AuthorizeWithCustomId,
                                            Command::ForceLogout,        Command::GetGuildInfo,
                                            Command::GetAchievementsInfo};
    // Both conditions count. SetSafeArea replaces SetSafeArea, but AuthorizeAsGuest does not
    // replace AuthorizeWithCredentials, and a second SendMessage does not replace the first
    // because it is not in the list.
    return incoming == waiting &&
           std::find(std::begin(REPLACING), std::end(REPLACING), incoming) != std::end(REPLACING);
}

bool VesknetCommand::NeedToSave(Command command)
{
    // A command added to the table is not saved unless it is named here as well.
    return command == Command::SendMessage || command == Command::ReportLeaderboardScores ||
           command == Command::ReportAchievementProgress || command == Command::AddGuildExperience;
}

std::string FillPlaces(std::string_view text, const std::vector<std::string>& arguments)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        if (text[i] == '{')
        {
            const std::size_t close = text.find('}', i + 1);
            // Accepts one to three characters between the braces: "{}" and "{1234}" stay plain
            // text. The upper bound also keeps the number at 999 or less, so std::stoul cannot
            // overflow.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4)
            {
                const std::string_view digits = text.substr(i + 1, close - i - 1);
                // The digits are known not to be empty here; all_of would accept an empty range
                // and std::stoul would then throw.
                if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                {
                    const std::size_t index = std::stoul(std::string(digits));
                    if (index < arguments.size())
                    {
                        out += arguments[index];
                        // Continues behind the place in the template and never looks at the
                        // inserted text again: "{0} {1}" with the arguments "{1}" and "b" gives
                        // "{1} b".
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // After a failed match only the "{" is copied, so a place that starts right behind it is
        // still found: "{{0}" becomes "{" followed by the first argument.
        out += text[i++];
    }
    return out;
}

std::string EscapeForScript(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        switch (c)
        {
        // Without escaping the backslash, a text ending in one would cancel the closing quote of
        // the template.
        case '\\':
        case '\'':
        case '"':
            out += '\\';
            out += c;
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            // The two Unicode line separators end a line in older script engines as well.
            if (c == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80' &&
                (text[i + 2] == '\xA8' || text[i + 2] == '\xA9'))
            {
                // The separators U+2028 and U+2029 are three bytes in UTF-8, E2 80 A8 and E2 80
                // A9. The step of two plus the loop's own passes all three.
                out += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
                i += 2;
            }
            else
                out += c;
        }
    }
    return out;
}

std::string FormatScore(float score)
{
    char buffer[32];
    // Larger scores switch to an exponent: 1234567 prints whole, 12345678 as 1.234568e+07.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(score));
    return buffer;
}

} // namespace VeskNet
