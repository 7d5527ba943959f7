/*
 * Turns argv into an Options value for either program. Each parser registers the shared options
 * first and then its own, binding them to fields of the caller's Options, and hands the CLI::App
 * to Run, which does the parsing. An empty result means carry on; a number is the exit code to
 * stop with. ParseSize and ParseDate read their text strictly and give none on a mismatch, which
 * the option callbacks turn into a ValidationError.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace App
{

namespace
{

constexpr const char* VERSION = "0.1.0";

void AddCommon(CLI::App& cli, Options& out)
{
    cli.add_option("--data-dir", out.dataDir, "Keep every file under DIR (data/, config/ and state/)")
        ->type_name("DIR");
    cli.add_option("--config", out.configFile, "The settings file (default: settings.json in the config folder)")
        ->type_name("FILE");
    cli.add_option_function<std::string>(
           "--size",
           [&out](const std::string& text)
           {
               out.size = ParseSize(text);
               // This runs inside cli.parse, and ValidationError is a kind of ParseError, so the
               // throw ends in Run's handler and becomes an exit code.
               if (!out.size)
                   throw CLI::ValidationError("--size", "needs WxH, such as 1500x900");
           },
           "The window's size in pixels")
        ->type_name("WxH");
    cli.add_option("--scene", out.scene, "Show this content scene in place of the game")->type_name("FILE");
}

std::optional<int> Run(CLI::App& cli, int argc, char** argv)
{
    try
    {
        cli.parse(argc, argv);
    }
    catch (const CLI::ParseError& e)
    {
        // Requests for help and version arrive as exceptions too: exit prints their text and gives
        // 0, while a bad option gives another code.
        return cli.exit(e);
    }
    return std::nullopt;
}

} // namespace

std::optional<glm::ivec2> ParseSize(const std::string& text)
{
    int w = 0;
    int h = 0;
    char x = 0;
    char extra = 0;
    // Three conversions mean number, character, number and nothing after them. "1500x900" gives 3,
    // "1500x900px" also fills extra and gives 4, and "1500x" gives 2.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X'))
        return std::nullopt;
    if (w < 1 || h < 1 || w > 16384 || h > 16384)
        return std::nullopt;
    return glm::ivec2(w, h);
}

std::optional<long long> ParseDate(const std::string& text)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d%c", &y, &mo, &d, &h, &mi, &extra) != 5)
        return std::nullopt;
    if (y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59)
        return std::nullopt;
    // Days from the civil date (proleptic Gregorian), so that no time zone of the machine takes part.
    const int yy = y - (mo <= 2 ? 1 : 0);
    const int era = yy / 400;
    const int yoe = yy - era * 400;
    // Months count from March as 0, so January is 10 and a leap day falls at the year's end. For
    // 1970-01-01, yy is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468
    // is day 0.
    const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long days = static_cast<long long>(era) * 146097 + doe - 719468;
    return days * 86400 + h * 3600 + mi * 60;
}

std::optional<int> Options::ParseGame(int argc, char** argv, Options& out)
{
    CLI::App cli{"Orvandel, a turn-based monster-collecting role-playing game.", "orvandel"};
    AddCommon(cli, out);
    cli.add_option("--link", out.link, "An address to open the game with")->type_name("URL");
    cli.set_version_flag("--version", VERSION);
    return Run(cli, argc, argv);
}

std::optional<int> Options::ParsePlaytest(int argc, char** argv, Options& out)
{
    CLI::App cli{"Plays Orvandel offscreen on a virtual clock, one command a line from SCRIPT or standard input.",
                 "orvandel-playtest"};
    AddCommon(cli, out);
    cli.add_option("--seed", out.seed, "The seed of the game's random numbers")->type_name("N");
    cli.add_option_function<std::string>(
           "--date",
           [&out](const std::string& text)
           {
               if (!ParseDate(text))
                   throw CLI::ValidationError("--date", "needs \"YYYY-MM-DD HH:MM\"");
               // The text is kept, not the seconds, so a reader of out.date has to parse it again.
               out.date = text;
           },
           "The wall clock at the start, UTC")
        ->type_name("\"YYYY-MM-DD HH:MM\"");
    cli.add_option("--profile", out.profile,
                   "Start from this prepared profile when the data folder holds no save yet (see docs/playtest.md)")
        ->type_name("FILE");
    cli.add_option("SCRIPT", out.script, "The script (default: standard input)");
    return Run(cli, argc, argv);
}

} // namespace App
