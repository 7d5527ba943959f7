#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VeskNet
{

/// The JavaScript functions of the social web app that the game calls, by the command id the queue knows them by.
class VesknetCommand
{
public:
    enum class Command
    {
        OpenLeaderBoards = 1,
        OpenAchievements = 2,
        OpenFriends = 3,
        OpenChannel = 4,
        OpenGuilds = 5,
        OpenMyGuild = 6,
        SetSafeArea = 7,
        SendMessage = 20,
        ReportLeaderboardScores = 40,
        ReportAchievementProgress = 41,
        AddGuildExperience = 60,
        RequestFailed = 70,
        RequestSucceeded = 71,
        SetKeyboardOffset = 80,
        SetConfig = 81,
        SetDefaultChannel = 82,
        AuthorizeWithCredentials = 100,
        AuthorizeAsGuest = 101,
        AuthorizeWithCustomId = 102,
        ForceLogout = 110,
        GetGuildInfo = 120,
        GetAchievementsInfo = 130,
    };

    /// Every command of the table, in id order.
    static const std::vector<Command>& All();
    /// The command's script, "{0}", "{1}", ... marking its arguments and "<*id*>" a request id. Throws
    /// std::out_of_range for a value that is no command.
    static const std::string& GetCommand(Command command);
    static bool Exists(int id);

    /// Opens one of the app's windows (1 to 6); shows the web view once the page accepts it.
    static bool IsOpenWindow(Command command);
    /// May overwrite a waiting command: any open-window one for an open-window command, else one of the same id.
    static bool CanReplace(Command incoming, Command waiting);
    /// Carries the player's progress, so that it survives a pause of the application.
    static bool NeedToSave(Command command);

    static constexpr std::string_view REQUEST_ID_PLACE = "<*id*>";
};

/// Fills "{0}", "{1}", ... in one pass, so that an argument holding such a place arrives as written. A place
/// without an argument stays as it is.
std::string FillPlaces(std::string_view text, const std::vector<std::string>& arguments);

/// A text made safe for the quoted script literal it fills (single or double quotes): backslashes, both quotes and
/// line breaks are escaped, so that the page receives exactly the text.
std::string EscapeForScript(std::string_view text);

/// A score as a general number of at most seven significant digits: 1500 prints as 1500.
std::string FormatScore(float score);

} // namespace VeskNet
