#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace App
{

/// The command line of either program. Parse returns an exit code when the program should stop at once (help,
/// version, a bad option), having printed what to say.
struct Options
{
    std::string dataDir;
    std::string configFile;
    std::optional<glm::ivec2> size;
    /// A scene to show in place of the game (the engine's sample scene, for the programs' own checks).
    std::string scene;
    std::string link; ///< orvandel only: an address the game was opened with
    // orvandel-playtest only.
    unsigned seed = 1;
    std::string date = "2026-01-01 12:00";
    std::string script;
    /// A prepared profile (JSON) to start from when the data folder holds no save yet.
    std::string profile;

    static std::optional<int> ParseGame(int argc, char** argv, Options& out);
    static std::optional<int> ParsePlaytest(int argc, char** argv, Options& out);
};

/// "WxH" with both parts from 1 to 16384, or none.
std::optional<glm::ivec2> ParseSize(const std::string& text);
/// "YYYY-MM-DD HH:MM" as UTC seconds since 1970, or none.
std::optional<long long> ParseDate(const std::string& text);

} // namespace App
