#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VeskNet
{

/// The page's error codes.
enum class Errors
{
    NotInitialized = -1,
    Unknown = 1,
    NotAuthorized = 2,
    NoMessage = 3,
    NoChannel = 4,
    VesknetNotReady = 5,
    NoGameId = 6,
    NoSuchLeaderboard = 7,
    NoLeaderboardsForTheGame = 8,
    NoAchievementsForTheGame = 9,
    NoGuildsForTheGame = 10,
    NotInGuild = 11,
    NoSuchAchievement = 12,
    WrongAchievementType = 13,
};

struct Error
{
    int code = 0;
    std::string message;

    static Error GetVeskNetNotReadyError() { return {static_cast<int>(Errors::VesknetNotReady), {}}; }
};

/// The page's answer to a command, or the late answer of a request.
struct ResponseData
{
    bool success = false;
    std::optional<Error> error;
    std::string data;

    /// Reads the page's JSON answer {"success": bool, "error": {"code", "message"}, "data"}. Nothing when the text
    /// is no JSON object; the reader's complaint then goes to problem. A failure without an error counts as code 1.
    static std::optional<ResponseData> FromJson(std::string_view text, std::string* problem = nullptr);
};

} // namespace VeskNet
