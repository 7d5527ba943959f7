// The real programs as a player and the scripts outside start them: the window under the test display driven with
// xdotool, start-up refusals, and the playtest driver's journeys.
#include "support/PointerLock.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>
#include <zip.h>

extern char** environ;

namespace
{

const std::string BIN = ORV_BIN_DIR;
/// A player past the tutorial, as a new player stands once it is done.
constexpr const char* NEWCOMER = "tests/journeys/profiles/newcomer.json";

struct Result
{
    int exit = -1;
    std::string output;
};

/// Runs a shell command line of the test's own making; stdout and stderr together.
Result Shell(const std::string& command)
{
    Result result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Source(const std::string& name)
{
    const char* root = std::getenv("ORV_SOURCE_DIR");
    return std::string(root ? root : ".") + "/" + name;
}

/// Waits until the file holds the text; false after the time is up.
bool WaitFor(const std::filesystem::path& file, const std::string& text, double seconds = 20.0)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end)
    {
        if (ReadFile(file).find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

/// The game in its own window, ended with SIGTERM (as a desktop's close does) when the test is done with it. It shows
/// the sample scene unless told otherwise.
class RunningGame
{
public:
    explicit RunningGame(const std::filesystem::path& dataDir,
                         std::vector<std::string> options = {"--size", "1500x900", "--scene", "scenes/sample.xml"})
    {
        const std::string program = BIN + "/orvandel";
        std::vector<std::string> args = {program, "--data-dir", dataDir.string()};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_Pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            m_Pid = -1;
    }
    ~RunningGame()
    {
        if (m_Pid > 0)
            Stop();
    }
    /// Asks the game to close and returns its exit code.
    int Stop()
    {
        kill(m_Pid, SIGTERM);
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    pid_t Pid() const { return m_Pid; }

private:
    pid_t m_Pid = -1;
};

using Orv::Test::PointerLock;

TEST(Programs, WindowAnswersClicksTypingDragsAndResizes)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display; scripts/test starts one";
    const PointerLock pointer;
    Orv::Test::TempFolder folder;
    const auto log = folder / "state" / "orvandel.log";
    RunningGame game(folder.Path());
    ASSERT_GT(game.Pid(), 0);
    ASSERT_TRUE(WaitFor(log, "sample: screen 1500x900")) << ReadFile(log);

    const Result search =
        Shell("xdotool search --sync --onlyvisible --pid " + std::to_string(game.Pid()) + " | head -1");
    ASSERT_EQ(search.exit, 0) << search.output;
    const std::string window = search.output.substr(0, search.output.find('\n'));
    // Raised before each press, so that a window of a test running beside this one cannot take the click.
    const std::string at = "xdotool windowraise " + window + " mousemove --sync --window " + window + " ";

    // The gold Play button sits at (606, 445) in the wide layout.
    ASSERT_EQ(Shell(at + "606 445 click 1").exit, 0);
    EXPECT_TRUE(WaitFor(log, "sample: play 1")) << ReadFile(log);

    // The name field: click, type, Return.
    ASSERT_EQ(Shell(at + "750 653 click 1").exit, 0);
    ASSERT_EQ(Shell("xdotool type --delay 40 Ana && xdotool key Return").exit, 0);
    EXPECT_TRUE(WaitFor(log, "sample: name Ana")) << ReadFile(log);

    // The slider's knob dragged to the left lowers the volume.
    ASSERT_EQ(Shell(at + "827 605 mousedown 1").exit, 0);
    for (int x : {800, 760, 720, 680, 640})
        Shell(at + std::to_string(x) + " 605 sleep 0.05");
    Shell("xdotool mouseup 1");
    EXPECT_TRUE(WaitFor(log, "sample: volume")) << ReadFile(log);

    ASSERT_EQ(Shell("xdotool windowsize " + window + " 500 900").exit, 0);
    EXPECT_TRUE(WaitFor(log, "sample: screen 500x900")) << ReadFile(log);

    // A second game on the same folders is refused while this one runs.
    const Result second = Shell(BIN + "/orvandel --data-dir " + folder.Path().string());
    EXPECT_EQ(second.exit, 1);
    EXPECT_NE(second.output.find("already"), std::string::npos) << second.output;

    EXPECT_EQ(game.Stop(), 0);
    EXPECT_NE(ReadFile(log).find("Orvandel stops"), std::string::npos);
}

/// The id of the game's window, found by its process.
std::string WindowOf(const RunningGame& game)
{
    const Result search =
        Shell("xdotool search --sync --onlyvisible --pid " + std::to_string(game.Pid()) + " | head -1");
    return search.exit == 0 ? search.output.substr(0, search.output.find('\n')) : std::string();
}

/// A stroke through the points, pressed with the mouse and moved in small steps, as a hand draws it. The game
/// reads the pointer once a frame, so a slow step lets a game on a busy machine see every corner.
void DrawWithTheMouse(const std::string& window, const std::vector<std::pair<int, int>>& points,
                      double stepSeconds = 0.04)
{
    const std::string at = "xdotool windowraise " + window + " mousemove --sync --window " + window + " ";
    Shell(at + std::to_string(points[0].first) + " " + std::to_string(points[0].second) + " mousedown 1 sleep 0.1");
    for (std::size_t i = 1; i < points.size(); ++i)
        for (int step = 1; step <= 8; ++step)
        {
            const auto [x0, y0] = points[i - 1];
            const auto [x1, y1] = points[i];
            Shell(at + std::to_string(x0 + (x1 - x0) * step / 8) + " " + std::to_string(y0 + (y1 - y0) * step / 8) +
                  " sleep " + std::to_string(stepSeconds));
        }
    Shell("xdotool sleep 0.1 mouseup 1 sleep 0.3");
}

// In a fight in the real window, one of the five shapes drawn with the mouse is the one the ready starter holds, and
// it releases that monster's super attack; the other four cast nothing.
TEST(Programs, AShapeDrawnWithTheMouseReleasesTheSuperAttackOfItsMonster)
{
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display; scripts/test starts one";
    const PointerLock pointer;
    Orv::Test::TempFolder folder;
    const auto log = folder / "state" / "orvandel.log";
    // A player past the tutorial, so that Battle fights the first story level. Made today: a first start on a new
    // day would open the day's calendar over the Battle button.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char today[32];
    std::strftime(today, sizeof today, "%Y-%m-%d %H:%M", &utc);
    const Result prepared =
        Shell(BIN + "/orvandel-playtest --data-dir " + folder.Path().string() + " --date \"" + today + "\" --profile " +
              std::filesystem::absolute(Source(NEWCOMER)).string() + " /dev/null");
    ASSERT_EQ(prepared.exit, 0) << prepared.output;
    RunningGame game(folder.Path(), {"--size", "500x900"});
    ASSERT_GT(game.Pid(), 0);
    ASSERT_TRUE(WaitFor(log, "The game is ready", 60.0)) << ReadFile(log);
    const std::string window = WindowOf(game);
    ASSERT_FALSE(window.empty());
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // Battle, the gold button under the planet in the narrow layout.
    Shell("xdotool windowraise " + window + " mousemove --sync --window " + window + " 250 735 click 1");

    const std::vector<std::vector<std::pair<int, int>>> shapes = {
        {{100, 400}, {400, 400}},             // a line
        {{130, 500}, {250, 350}, {370, 500}}, // a tick up
        {{130, 350}, {250, 500}, {370, 350}}, // a tick down
        {{350, 300}, {150, 420}, {350, 540}}, // a tick left
        {{150, 300}, {350, 420}, {150, 540}}, // a tick right
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(150);
    bool released = false;
    // Each round draws more slowly, for a game that a loaded machine holds to few frames a second.
    for (int round = 0; !released && std::chrono::steady_clock::now() < end; ++round)
        for (const auto& shape : shapes)
        {
            DrawWithTheMouse(window, shape, 0.04 * (1 << std::min(round, 3)));
            if ((released = ReadFile(log).find("releases the super attack of") != std::string::npos))
                break;
        }
    EXPECT_TRUE(released) << ReadFile(log);
    EXPECT_EQ(game.Stop(), 0);
}

TEST(Programs, NoDisplayIsOnePlainSentence)
{
    Orv::Test::TempFolder folder;
    const Result r = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + BIN + "/orvandel --data-dir " +
                           folder.Path().string());
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.output.find("No display was found to open the game's window.\n"), std::string::npos) << r.output;
}

TEST(Programs, NoOpenGlEsThreeIsOnePlainSentence)
{
    // Mesa's override makes the driver offer OpenGL ES 2.0 only, as an old display would.
    Orv::Test::TempFolder folder;
    const Result r = Shell("MESA_GLES_VERSION_OVERRIDE=2.0 " + BIN + "/orvandel-playtest --data-dir " +
                           folder.Path().string() + " /dev/null");
    EXPECT_EQ(r.exit, 1) << r.output;
    EXPECT_NE(r.output.find("The display offers no OpenGL ES 3.0, which the game needs.\n"), std::string::npos)
        << r.output;
}

TEST(Programs, BadSettingsStopTheStartNamingTheKey)
{
    Orv::Test::TempFolder folder;
    std::ofstream(folder / "settings.json") << R"({"networkReachable": true, "contentHost": "https://x.test"})";
    const Result r = Shell(BIN + "/orvandel-playtest --data-dir " + folder.Path().string() + " --config " +
                           (folder / "settings.json").string() + " /dev/null");
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.output.find("unknown key \"contentHost\""), std::string::npos) << r.output;

    const Result missing = Shell(BIN + "/orvandel-playtest --data-dir " + folder.Path().string() + " --config " +
                                 (folder / "none.json").string() + " /dev/null");
    EXPECT_EQ(missing.exit, 1);
    EXPECT_NE(missing.output.find("none.json does not exist."), std::string::npos) << missing.output;
}

TEST(Programs, HelpAndVersion)
{
    const Result help = Shell(BIN + "/orvandel --help");
    EXPECT_EQ(help.exit, 0);
    for (const char* option : {"--data-dir", "--config", "--size", "--link", "--help", "--version"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    EXPECT_EQ(Shell(BIN + "/orvandel --version").exit, 0);
    EXPECT_NE(Shell(BIN + "/orvandel --size big").exit, 0);
    EXPECT_NE(Shell(BIN + "/orvandel-playtest --date tomorrow").exit, 0);
}

/// Runs the playtest driver in a folder of its own on a script text, on a scene or (none named) the game itself;
/// the output of both streams.
Result Playtest(const Orv::Test::TempFolder& folder, const std::string& script, const std::string& extra = "",
                const std::string& scene = "scenes/sample.xml", const std::string& date = "2026-03-01 09:30")
{
    std::ofstream(folder / "script.txt") << script;
    const std::string sceneOption = scene.empty() ? std::string() : " --scene " + scene;
    // The game's journeys start from a player past the tutorial, unless they name their own.
    const std::string profile = scene.empty() && extra.find("--profile") == std::string::npos
                                    ? " --profile " + std::filesystem::absolute(Source(NEWCOMER)).string()
                                    : std::string();
    return Shell("cd " + folder.Path().string() + " && " + BIN + "/orvandel-playtest --data-dir data --seed 7 " +
                 "--date \"" + date + "\"" + sceneOption + profile + " " + extra + " script.txt");
}

/// A run of the game as a new player meets it, tutorial included.
Result NewPlayer(const Orv::Test::TempFolder& folder, const std::string& script, const std::string& size, int seed = 7)
{
    std::ofstream(folder / "script.txt") << script;
    return Shell("cd " + folder.Path().string() + " && " + BIN + "/orvandel-playtest --data-dir data --seed " +
                 std::to_string(seed) + " --date \"2026-03-01 09:30\" --size " + size + " script.txt");
}

TEST(Playtest, SampleJourneyGivesTheSamePicturesTwice)
{
    const std::string journey = ReadFile(Source("tests/journeys/sample.txt"));
    ASSERT_FALSE(journey.empty());
    Orv::Test::TempFolder first;
    Orv::Test::TempFolder second;
    const Result a = Playtest(first, journey);
    ASSERT_EQ(a.exit, 0) << a.output;
    const Result b = Playtest(second, journey);
    ASSERT_EQ(b.exit, 0) << b.output;
    for (const char* shot : {"wide.png", "narrow.png"})
    {
        const std::string picture = ReadFile(first / shot);
        EXPECT_GT(picture.size(), 10000u) << shot;
        EXPECT_EQ(picture, ReadFile(second / shot)) << shot;
    }
}

TEST(Playtest, FailuresNameTheLineAndTheReason)
{
    struct Case
    {
        const char* script;
        const char* reason;
    };
    const Case cases[] = {
        {"wait 0.1\ntap Buy\n", "line 2: tap Buy"},
        {"tap Buy\n", "covered by \"Lock\""},
        {"tap Nobody\n", "no control \"Nobody\""},
        {"tap \"Nothing says this\"\n", "no control shows"},
        {"expect text \"play 1\"\n", "not so"},
        {"until control Nobody within 0.5\n", "not so within 0.5 seconds"},
        {"expect not control Play\n", "not so"},
        {"dance\n", "unknown command \"dance\""},
        {"wait soon\n", "is no number of seconds"},
        {"key Hyper\n", "unknown key"},
        {"type \"open\n", "not closed"},
        {"resize big\n", "is no size"},
        {"expect window Home\n", "no windows in this scene"},
        {"drag 1 2 3\n", "usage: drag"},
    };
    for (const Case& c : cases)
    {
        Orv::Test::TempFolder folder;
        const Result r = Playtest(folder, c.script);
        EXPECT_EQ(r.exit, 1) << c.script;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << c.script << r.output;
    }
}

TEST(Playtest, ControlsStateAndMonkey)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(folder, "controls\nstate\nmonkey 40\nstate\n");
    ASSERT_EQ(r.exit, 0) << r.output;
    EXPECT_NE(r.output.find("Play \"Play ▶\" 540 420 132 51"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Hard \"Трудно\""), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("{\"scenes\":[\"Sample\"],\"frame\":1,\"utc\":1772357400,"), std::string::npos) << r.output;
}

// A first start with an empty data folder gives way to the home page with the new player's bar filled in, both
// wide and narrow, and no missing text on screen at any point.
TEST(Playtest, AFirstStartReachesTheHomePageWithTheBarFilled)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(folder,
                              "wait 3\nexpect control Battle\nexpect text \"11,000\"\nexpect text \"40/30\"\n"
                              "resize 500x900\nwait 3\nexpect control Battle\nexpect text \"Home\"\n",
                              "", "");
    ASSERT_EQ(r.exit, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "data" / "save.sv")) << r.output;
}

// A new player wins Stage 1 by real taps: the talk, the fight, the result window, the chest and the way home.
TEST(Playtest, TheFirstWinShowsTheResultAndComesBackHome)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(folder, ReadFile(Source("tests/journeys/first-win.txt")), "", "");
    ASSERT_EQ(r.exit, 0) << r.output;
}

// The planets map reached by real taps: a closed planet is refused, an open one travels, Escape leaves at once.
TEST(Playtest, ThePlanetsMapRefusesAClosedPlanetAndTravelsToAnOpenOne)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(folder, ReadFile(Source("tests/journeys/planets.txt")), "", "");
    ASSERT_EQ(r.exit, 0) << r.output;
}

/// The state lines a run printed, in order.
std::vector<nlohmann::json> States(const std::string& output)
{
    std::vector<nlohmann::json> states;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"scenes\"", 0) == 0)
        {
            // A log line of another thread may cut into a long state line; such a line is passed over.
            nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
            if (!parsed.is_discarded())
                states.push_back(std::move(parsed));
        }
    return states;
}

// Another page covering the planet stops the camera watching the game; the fight keeps the battle speed.
TEST(Playtest, TheCameraWatchesOnlyWhileTheHomePageShowsAndAFightRunsAtTheBattleSpeed)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(folder, ReadFile(Source("tests/journeys/home-page-camera.txt")), "--size 500x900", "");
    ASSERT_EQ(r.exit, 0) << r.output;
    const std::vector<nlohmann::json> states = States(r.output);
    ASSERT_EQ(states.size(), 4u) << r.output;
    EXPECT_EQ(states[0]["watching"], true);
    EXPECT_EQ(states[1]["watching"], false) << "the monsters page covers the planet";
    EXPECT_EQ(states[2]["watching"], true);
    EXPECT_EQ(states[3]["mode"], "BossFight");
    EXPECT_EQ(states[3]["timeScale"], 1.5);
}

/// The last state line a run printed.
nlohmann::json LastState(const std::string& output)
{
    std::vector<nlohmann::json> states = States(output);
    return states.empty() ? nlohmann::json() : std::move(states.back());
}

/// The texts of the strip's event buttons in each `controls` listing of a run, one list a listing.
std::vector<std::vector<std::string>> StripButtons(const std::string& output)
{
    std::vector<std::vector<std::string>> listings;
    bool inside = false;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        const bool button = line.rfind("BtnEventNotif ", 0) == 0;
        if (button && !inside)
            listings.emplace_back();
        if (button)
            listings.back().push_back(line);
        inside = button;
    }
    return listings;
}

/// The saved copy of a running event in a state line, or null.
nlohmann::json SavedEvent(const nlohmann::json& state, const std::string& name)
{
    for (const nlohmann::json& ev : state["save"]["playerInfoData"]["events"])
        if (ev.value("name", "") == name)
            return ev;
    return nullptr;
}

// From the second planet the map's first planet and its Hard are chosen by real taps, in both layouts and two
// languages: the trip goes there, and the home page's Battle then fights that planet's first Hard level.
TEST(Playtest, ThePlanetsMapTravelsToTheChosenPlanetAndDifficultyAndBattleFightsThere)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/planets-travel.txt")),
                 "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string(), "");
    ASSERT_EQ(r.exit, 0) << r.output;
    const nlohmann::json state = LastState(r.output);
    EXPECT_EQ(state["launched"], nlohmann::json({{"dungeon", "Location 01"}, {"difficulty", "Hard"}, {"level", 1}}));
    EXPECT_EQ(state["player"]["planet"], 1);
}

// Two story fights given up in a row on the second planet: back home the game offers the way to an easier planet, and
// yes puts the hand on the planet button, which opens the map.
TEST(Playtest, TwoDefeatsInARowOfferTheWayToTheMapAndTheHandLeadsThere)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/lose-streak.txt")),
                 "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string(), "");
    ASSERT_EQ(r.exit, 0) << r.output;
}

// The arena's search shows its waiting panel, and its Cancel leaves the player on the idle planet with no fight.
TEST(Playtest, TheArenaSearchShowsItsPanelAndACancelledSearchStartsNothing)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/arena-cancel.txt")),
                 "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string(), "");
    ASSERT_EQ(r.exit, 0) << r.output;
    EXPECT_EQ(LastState(r.output)["mode"], "Preparations");
}

/// The number of wide health sliders (the battle display's boss bars) in the control listings before and after the
/// first state line of a run.
std::pair<int, int> BossBarsAroundState(const std::string& output)
{
    std::pair<int, int> counts{0, 0};
    bool after = false;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("{\"scenes\"", 0) == 0)
            after = true;
        int x = 0, y = 0, width = 0, height = 0;
        if (std::sscanf(line.c_str(), "HP \"\" %d %d %d %d", &x, &y, &width, &height) == 4 && width > 300)
            ++(after ? counts.second : counts.first);
    }
    return counts;
}

// A story boss fights with the battle display's boss bar; the ordinary waves before it have none.
TEST(Playtest, AStoryBossShowsItsBarsOnTheBattleDisplay)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/boss-bar.txt")),
                 "--size 500x900 --profile " +
                     std::filesystem::absolute(Source("tests/journeys/profiles/boss-fighter.json")).string(),
                 "");
    ASSERT_EQ(r.exit, 0) << r.output;
    EXPECT_EQ(BossBarsAroundState(r.output), std::make_pair(0, 1)) << r.output;
}

/// The "player" figures of the last state line a run printed.
nlohmann::json PlayerFigures(const std::string& output)
{
    return LastState(output).value("player", nlohmann::json());
}

// Closing the game the moment the result appears keeps the win: the next start has the same level, experience,
// Energy and planet level.
TEST(Playtest, QuittingOnTheResultKeepsTheWin)
{
    Orv::Test::TempFolder folder;
    const Result won = Playtest(folder, ReadFile(Source("tests/journeys/quit-at-result.txt")), "", "");
    ASSERT_EQ(won.exit, 0) << won.output;
    const Result back = Playtest(folder, ReadFile(Source("tests/journeys/back-after-quit.txt")), "", "");
    ASSERT_EQ(back.exit, 0) << back.output;
    const nlohmann::json before = PlayerFigures(won.output);
    const nlohmann::json after = PlayerFigures(back.output);
    ASSERT_FALSE(before.is_null()) << won.output;
    EXPECT_EQ(before["planetLevel"], 2);
    EXPECT_GT(before["team"][0]["experience"].get<int>(), 0);
    EXPECT_EQ(after, before);
}

// A prepared profile becomes the save the game starts from: its figures, its worn rune and the arena rating are
// there, a later start with the same option keeps the save as played, and a bad file is refused with its reason.
TEST(Playtest, APreparedProfileIsTheSaveTheGameStartsFrom)
{
    Orv::Test::TempFolder folder;
    const std::string profile =
        "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string();
    const Result first = Playtest(folder, "wait 2\nexpect window Main\nstate\n", profile, "");
    ASSERT_EQ(first.exit, 0) << first.output;
    const nlohmann::json figures = PlayerFigures(first.output);
    EXPECT_EQ(figures["level"], 12);
    EXPECT_EQ(figures["planet"], 2);
    EXPECT_EQ(figures["planetLevel"], 3);
    EXPECT_EQ(figures["magic"], 90000);
    EXPECT_EQ(figures["team"][0]["level"], 20);
    EXPECT_NE(first.output.find("\"tutorial\":30000"), std::string::npos) << first.output;
    nlohmann::json save = LastState(first.output)["save"];
    EXPECT_EQ(save["playerInfoData"]["general"]["resourcesCount"][23], 1200); // ArenaRating
    const nlohmann::json& monsters = save["monstersData"]["monsters"];
    ASSERT_EQ(monsters.size(), 3u);
    EXPECT_EQ(monsters[1]["name"], "Cindrake_Fire");
    EXPECT_FALSE(monsters[1]["activeRunes"][0].is_null());
    EXPECT_EQ(save["playerInfoData"]["runes"].size(), 1u); // the stored one; the worn one left the storage

    const Result played = Playtest(folder, "wait 1\nstate\n", "", "");
    ASSERT_EQ(played.exit, 0) << played.output;
    const Result again = Playtest(folder, "wait 1\nstate\n", profile, "");
    ASSERT_EQ(again.exit, 0) << again.output;
    EXPECT_EQ(PlayerFigures(again.output), PlayerFigures(played.output));

    struct Case
    {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"{\"level\": \"high\"}", "level has the wrong type"},
        {"[1, 2]", "the file is no object"},
        {"{\"monsters\": [{\"name\": \"Nobody_Fire\"}]}", "the monster Nobody_Fire cannot be given"},
        {"{\"resources\": {\"Coins\": 5}}", "unknown resource \"Coins\""},
        {"{\"story\": {\"planet\": 40}}", "the story has no planet 40"},
        {"{\"runes\": [{\"set\": \"Power\", \"rarity\": \"Shiny\"}]}", "unknown rarity \"Shiny\""},
        {"{", "it is no JSON"},
    };
    for (const Case& c : cases)
    {
        Orv::Test::TempFolder bad;
        std::ofstream(bad / "profile.json") << c.file;
        const Result r = Playtest(bad, "state\n", "--profile profile.json", "");
        EXPECT_EQ(r.exit, 1) << c.file;
        EXPECT_NE(r.output.find(c.reason), std::string::npos) << c.file << "\n" << r.output;
        EXPECT_FALSE(std::filesystem::exists(bad / "data" / "data" / "save.sv")) << c.file;
    }
}

// The scores event from a prepared profile by real taps: the strip and the events list open it in both layouts and
// two languages, story battles complete a quest, and a reached tier pays once.
TEST(Playtest, AScoresEventOpensFromTheStripAndTheListAndPaysAReachedTier)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/scores-event.txt")),
                 "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/scores.json")).string(), "");
    ASSERT_EQ(r.exit, 0) << r.output;
}

// The game's clock passing midnight closes the scores window; an hour away does not.
TEST(Playtest, MidnightClosesTheScoresWindow)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/scores-midnight.txt")),
                 "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/scores.json")).string(), "");
    ASSERT_EQ(r.exit, 0) << r.output;
}

// A booster bought in the store by real taps doubles the experience of a bonus dungeon win, shows on the strip and in
// the events list with its countdown in both layouts and two languages, and leaves the strip when its day is over.
TEST(Playtest, ABoughtBoosterDoublesTheExperienceOfAWinAndLeavesTheStripWhenItEnds)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/booster.txt")),
                 "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string(), "");
    ASSERT_EQ(r.exit, 0) << r.output;
    const std::vector<nlohmann::json> states = States(r.output);
    ASSERT_EQ(states.size(), 2u);
    // The same stage twice; the strongest monster's experience, which no level-up resets.
    const int plain = states[0]["player"]["team"][0]["experience"].get<int>();
    const int boosted = states[1]["player"]["team"][0]["experience"].get<int>() - plain;
    EXPECT_GT(plain, 0);
    EXPECT_EQ(boosted, 2 * plain);

    const std::vector<std::vector<std::string>> strip = StripButtons(r.output);
    ASSERT_EQ(strip.size(), 2u) << r.output;
    ASSERT_EQ(strip[0].size(), 3u);
    EXPECT_NE(strip[0][2].find("\"23ч 58м\""), std::string::npos) << strip[0][2];
    EXPECT_EQ(strip[1].size(), 2u) << "a day later the booster's button is gone";
}

// The calendar and the log-in gift over several days of play from a prepared profile above level 3: the first start
// of a day opens the calendar by itself and a second one gives nothing; midnight while playing opens the calendar
// and then the new day's gift, each paying once; a midnight during a fight waits until the fight is over.
TEST(Playtest, EachDayOfPlayOpensTheCalendarOnceAndTheLogInGiftAfterIt)
{
    Orv::Test::TempFolder folder;
    const std::string profile =
        "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string();
    const auto run = [&](const char* journey, const char* date) {
        return Playtest(folder, ReadFile(Source(std::string("tests/journeys/") + journey + ".txt")), profile, "", date);
    };

    // The profile was made this morning, which took the first day.
    const Result made = run("calendar-same-day", "2026-03-01 09:30");
    ASSERT_EQ(made.exit, 0) << made.output;
    const nlohmann::json first = PlayerFigures(made.output);

    const Result next = run("calendar-new-day", "2026-03-02 09:30");
    ASSERT_EQ(next.exit, 0) << next.output;
    const nlohmann::json second = PlayerFigures(next.output);
    EXPECT_EQ(second["energy"], first["energy"].get<int>() + 20) << "the second day's Energy";
    EXPECT_EQ(SavedEvent(LastState(next.output), "calendar_2026_03")["claimed"], 2);

    const Result again = run("calendar-same-day", "2026-03-02 10:00");
    ASSERT_EQ(again.exit, 0) << again.output;
    EXPECT_EQ(PlayerFigures(again.output), second);

    const Result midnight = run("calendar-midnight", "2026-03-02 23:59");
    ASSERT_EQ(midnight.exit, 0) << midnight.output;
    const nlohmann::json third = PlayerFigures(midnight.output);
    EXPECT_EQ(third["magic"], second["magic"].get<int>() + 2000) << "the gift's Magic, once";
    EXPECT_EQ(third["energy"], second["energy"].get<int>() + 10) << "the gift's Energy, once";

    const Result fight = run("calendar-fight", "2026-03-03 23:59");
    ASSERT_EQ(fight.exit, 0) << fight.output;
    const nlohmann::json last = LastState(fight.output);
    EXPECT_EQ(SavedEvent(last, "calendar_2026_03")["claimed"], 4);
    EXPECT_EQ(SavedEvent(last, "login_gift")["claimed"], true);
}

// A bonus dungeon won and an arena fight from a prepared profile by real taps: the Energy and the arena energy are
// taken, the next stage opens, and the rating the arena changed shows at the next opening, also in Russian.
TEST(Playtest, ABonusDungeonAndTheArenaFromAPreparedProfile)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/adventure.txt")),
                 "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string(), "");
    ASSERT_EQ(r.exit, 0) << r.output;

    // The stage that the win opened is still open after a restart.
    const Result again = Playtest(folder, ReadFile(Source("tests/journeys/dungeon-again.txt")), "", "");
    ASSERT_EQ(again.exit, 0) << again.output;
    EXPECT_EQ(LastState(again.output)["launched"],
              nlohmann::json({{"dungeon", "Dungeon_Runes"}, {"difficulty", "Normal"}, {"level", 2}}));
}

// A stored rune equipped and powered up by real taps from a prepared profile: the Magic spent, the rune worn
// and the storage empty, and all of it still so after a restart.
TEST(Playtest, AStoredRuneIsEquippedAndPoweredUpByRealTapsAndStaysSoAfterARestart)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/runes.txt")),
                 "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string(), "");
    ASSERT_EQ(r.exit, 0) << r.output;
    const auto saveOf = [](const std::string& output) { return LastState(output)["save"]; };
    const nlohmann::json played = saveOf(r.output);
    EXPECT_LT(PlayerFigures(r.output)["magic"].get<int>(), 90000);
    ASSERT_EQ(played["monstersData"]["monsters"][1]["name"], "Cindrake_Fire");
    EXPECT_FALSE(played["monstersData"]["monsters"][1]["activeRunes"][1].is_null()) << "the Swift rune is worn";
    EXPECT_TRUE(played["playerInfoData"]["runes"].empty());

    const Result back = Playtest(folder, "wait 1\nstate\n", "", "");
    ASSERT_EQ(back.exit, 0) << back.output;
    EXPECT_EQ(PlayerFigures(back.output), PlayerFigures(r.output));
    EXPECT_EQ(saveOf(back.output)["monstersData"]["monsters"][1]["activeRunes"],
              played["monstersData"]["monsters"][1]["activeRunes"]);
}

// The worn rune taken off by real taps: its stats leave the monster, the storage holds it and the price is paid,
// and all of it is still so after a restart.
TEST(Playtest, AWornRuneTakenOffByRealTapsLeavesItsStatsAndStaysOffAfterARestart)
{
    Orv::Test::TempFolder folder;
    const std::string veteran =
        "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string();
    const Result r = Playtest(folder, ReadFile(Source("tests/journeys/rune-take-off.txt")), veteran, "");
    ASSERT_EQ(r.exit, 0) << r.output;
    const std::size_t second = r.output.rfind("{\"scenes\"");
    const nlohmann::json before = PlayerFigures(r.output.substr(0, second));
    const nlohmann::json after = PlayerFigures(r.output);
    ASSERT_EQ(before["team"][0]["runes"].size(), 1u);
    EXPECT_NE(before["team"][0]["bonus"][1], 0) << "the Power rune adds Attack";
    EXPECT_TRUE(after["team"][0]["runes"].empty());
    EXPECT_EQ(after["team"][0]["bonus"], nlohmann::json::array({0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(after["storedRunes"], before["storedRunes"].get<int>() + 1);
    EXPECT_EQ(after["magic"], before["magic"].get<int>() - 1500);

    const Result back = Playtest(folder, "wait 1\nstate\n", veteran, "");
    ASSERT_EQ(back.exit, 0) << back.output;
    EXPECT_EQ(PlayerFigures(back.output), after);
}

// The store's limits and offers by real taps: a bundle of three a day counts up, is refused at its limit and sells
// again after midnight; with every slot taken, Gems the player lacks lead to the store and a slot extension bought
// with Magic lets a refused summon succeed.
TEST(Playtest, TheStoreKeepsItsDailyLimitAndAnExtensionMakesRoomForASummon)
{
    {
        Orv::Test::TempFolder folder;
        const Result r = Playtest(
            folder, ReadFile(Source("tests/journeys/store-limits.txt")),
            "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string(), "");
        ASSERT_EQ(r.exit, 0) << r.output;
    }
    Orv::Test::TempFolder folder;
    const Result r = Playtest(
        folder, ReadFile(Source("tests/journeys/slots.txt")),
        "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/full-storage.json")).string(), "");
    ASSERT_EQ(r.exit, 0) << r.output;
    EXPECT_EQ(PlayerFigures(r.output)["monsters"], 31) << "the summoned monster found a slot";
    EXPECT_EQ(PlayerFigures(r.output)["gems"], 40) << "the refused Gems price took nothing";
}

// With no content server, a language chosen in the settings rewrites at once the help page and the story map
// opened before it, and the next start speaks it too.
TEST(Playtest, AChosenLanguageRewritesTheHelpAndTheStoryMapAtOnceAndStays)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(folder, ReadFile(Source("tests/journeys/language.txt")), "", "");
    ASSERT_EQ(r.exit, 0) << r.output;
    const Result back =
        Playtest(folder, "wait 2\ntap Quests\nwait 1\ntap Story\nwait 1\nexpect text \"Первые шаги\"\n", "", "");
    EXPECT_EQ(back.exit, 0) << back.output;
}

// The volumes dragged and both switches flipped by real input are shown and kept by the next start.
TEST(Playtest, VolumesAndSwitchesSetInTheSettingsSurviveARestart)
{
    Orv::Test::TempFolder folder;
    const std::string narrow = "--size 500x900";
    const Result r = Playtest(folder, ReadFile(Source("tests/journeys/settings-volumes.txt")),
                              narrow + " --profile " +
                                  std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string(),
                              "");
    ASSERT_EQ(r.exit, 0) << r.output;
    const Result back = Playtest(folder,
                                 "wait 2\ntap Settings\nwait 1\nexpect text \"0%\"\nexpect text \"100%\"\n"
                                 "expect not text \"30%\"\n",
                                 narrow, "");
    ASSERT_EQ(back.exit, 0) << back.output;
    const nlohmann::json kept = nlohmann::json::parse(ReadFile(folder / "data" / "config" / "preferences.json"));
    EXPECT_EQ(kept["SoundsVolume"], 0.0);
    EXPECT_EQ(kept["MusicVolume"], 1.0);
    EXPECT_EQ(kept["AnimateEffects"], 0) << "camera motion was on";
    EXPECT_EQ(kept["HighQuality"], 1) << "high quality was off";
}

// A daily quest completed by play, claimed once and, past midnight by the game's own clock, started again.
TEST(Playtest, ADailyQuestIsClaimedOnceAndStartsAgainAfterMidnight)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(
        folder, ReadFile(Source("tests/journeys/quests-midnight.txt")),
        "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/daily-quester.json")).string(), "");
    ASSERT_EQ(r.exit, 0) << r.output;
    std::vector<nlohmann::json> dailies;
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"scenes\"", 0) == 0)
            dailies.push_back(nlohmann::json::parse(line)["save"]["playerInfoData"]["quests"]["DailyQuests"]);
    ASSERT_EQ(dailies.size(), 2u);
    EXPECT_EQ(dailies[0]["104"], nlohmann::json::array({-1})) << "claimed";
    EXPECT_EQ(dailies[1]["104"], nlohmann::json::array({0})) << "started again";
    EXPECT_EQ(dailies[1]["110"], nlohmann::json::array({0}));
}

// The runes lesson in a played run, in both layouts: the first win of the fourth level of the first planet starts
// it, and a player who only follows the hand ends with the gift rune worn and powered up, the storage empty and the
// Magic given. The same level won a second time starts nothing.
TEST(Playtest, TheFirstWinOfTheFourthLevelTeachesRunesAndASecondWinDoesNot)
{
    const std::string lesson =
        "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/rune-lesson.json")).string();
    for (const char* size : {"500x900", "1500x900"})
    {
        Orv::Test::TempFolder folder;
        const Result r =
            Playtest(folder, ReadFile(Source("tests/journeys/rune-lesson.txt")), lesson + " --size " + size, "");
        ASSERT_EQ(r.exit, 0) << size << "\n" << r.output;
        const nlohmann::json figures = PlayerFigures(r.output);
        ASSERT_FALSE(figures["team"].empty()) << size;
        const nlohmann::json& runes = figures["team"][0]["runes"];
        ASSERT_EQ(runes.size(), 1u) << size << ": the gift rune is worn";
        EXPECT_EQ(runes[0]["set"], "Endurance") << size;
        EXPECT_GE(runes[0]["level"].get<int>(), 1) << size << ": and powered up";
        EXPECT_EQ(figures["storedRunes"], 0) << size;
        EXPECT_NE(figures["team"][0]["bonus"], nlohmann::json::array({0, 0, 0, 0, 0, 0, 0, 0, 0})) << size;
        EXPECT_NE(r.output.find("over RuneUpgrade"), std::string::npos) << size << ": the hand led through the upgrade";
    }

    Orv::Test::TempFolder folder;
    std::ofstream(folder / "won.json") << R"({"level": 6, "story": {"planet": 1, "level": 4, "won": true},
        "monsters": [{"name": "Cindrake_Fire", "grade": 5, "level": 40, "quality": "Epic", "teamSlot": 0}]})";
    const Result again =
        Playtest(folder, ReadFile(Source("tests/journeys/rune-lesson-again.txt")), "--profile won.json", "");
    ASSERT_EQ(again.exit, 0) << again.output;
    EXPECT_TRUE(PlayerFigures(again.output)["team"][0]["runes"].empty());
    EXPECT_EQ(PlayerFigures(again.output)["planetLevel"], 5) << "the replayed level was the fourth";
}

// The social page by real taps with nothing set: the chat overlay's welcome window takes an address, which gets
// the connection error, and goes with the page.
TEST(Playtest, TheSocialPageShowsTheChatWelcomeAndWithoutAServerTheConnectionError)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(folder, ReadFile(Source("tests/journeys/social.txt")), "", "");
    ASSERT_EQ(r.exit, 0) << r.output;
}

// The driver's view of the game: the window on top, the hub's mode and the save as it would be written.
TEST(Playtest, TheDriverSeesWindowsModesAndTheSave)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(folder,
                              "wait 2\nexpect window Main\nexpect mode Preparations\nexpect not window MatchOver\n"
                              "pause 600\nexpect mode Preparations\nstate\nexpect window Battle\n",
                              "", "");
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(r.output.find("line 8: expect window Battle"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"windows\":[\"Main\"]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"save\":{"), std::string::npos) << r.output;
    EXPECT_EQ(PlayerFigures(r.output)["energy"], 40);
}

// The store, the quests page and the settings reached by real taps; the chosen language and the texts it brought
// are still there after a restart.
TEST(Playtest, TheStoreQuestsAndSettingsAnswerRealTapsAndTheLanguageSurvivesARestart)
{
    for (const char* journey : {"store", "quests"})
    {
        Orv::Test::TempFolder folder;
        const Result r = Playtest(folder, ReadFile(Source(std::string("tests/journeys/") + journey + ".txt")), "", "");
        EXPECT_EQ(r.exit, 0) << journey << "\n" << r.output;
    }
    Orv::Test::TempFolder folder;
    const Result chosen = Playtest(folder, ReadFile(Source("tests/journeys/settings.txt")), "", "");
    ASSERT_EQ(chosen.exit, 0) << chosen.output;
    const Result again = Playtest(folder, "wait 3\nexpect text \"Бой\"\n", "", "");
    EXPECT_EQ(again.exit, 0) << again.output;
}

// The monsters page reached by its tab: the team refusal, the scrolls, the catalogue and its entry, both layouts.
TEST(Playtest, TheMonstersPageItsScrollsAndTheCatalogueAnswerRealTaps)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(folder, ReadFile(Source("tests/journeys/collection.txt")), "", "");
    ASSERT_EQ(r.exit, 0) << r.output;
}

// A summon reached by real taps: the scroll is spent, the result shows the monster and OK leaves; without a scroll
// the same tap is refused.
TEST(Playtest, ASummonFromTheMonstersPageShowsItsMonsterAndASecondIsRefused)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(folder, ReadFile(Source("tests/journeys/summon.txt")), "", "");
    ASSERT_EQ(r.exit, 0) << r.output;
}

/// The save of every state line a run printed, in order.
std::vector<nlohmann::json> Saves(const std::string& output)
{
    std::vector<nlohmann::json> saves;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"scenes\"", 0) == 0)
            if (const nlohmann::json state = nlohmann::json::parse(line, nullptr, false); !state.is_discarded())
                saves.push_back(state["save"]);
    return saves;
}

/// An owned monster of a save as the collection shows it.
struct Owned
{
    std::string name;
    int grade = 0;
    int level = 0;
    bool operator==(const Owned&) const = default;
    bool operator<(const Owned& o) const { return std::tie(name, grade, level) < std::tie(o.name, o.grade, o.level); }
};

std::map<int, Owned> OwnedMonsters(const nlohmann::json& save)
{
    std::map<int, Owned> owned;
    for (const auto& m : save["monstersData"]["monsters"])
        owned[m["instanceId"].get<int>()] = {m["name"], m["grade"], m["level"]};
    return owned;
}

/// The monsters of the first save that the second one no longer holds.
std::vector<Owned> Consumed(const nlohmann::json& before, const nlohmann::json& after)
{
    const auto later = OwnedMonsters(after);
    std::vector<Owned> gone;
    for (const auto& [id, monster] : OwnedMonsters(before))
        if (!later.contains(id))
            gone.push_back(monster);
    std::sort(gone.begin(), gone.end());
    return gone;
}

int IdOf(const nlohmann::json& save, const Owned& monster)
{
    for (const auto& [id, owned] : OwnedMonsters(save))
        if (owned == monster)
            return id;
    return -1;
}

std::vector<int> TeamSlots(const nlohmann::json& save)
{
    return save["playerInfoData"]["general"]["activatedMonsters"].get<std::vector<int>>();
}

int MagicOf(const nlohmann::json& save)
{
    return save["playerInfoData"]["general"]["resourcesCount"][0].get<int>();
}

std::string Prepared(const std::string& profile)
{
    return "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/" + profile)).string();
}

// Sixty monsters from a prepared profile: the Goblin, chosen before the list was scrolled to its far end, joins the
// team through the slot picker in place of the monster on the first arrow's slot; the starter can leave, the
// Goblin as the last member cannot, and the picker's background cancels another offer.
TEST(Playtest, AMonsterChosenBeforeTheListScrolledFarAwayJoinsTheTeam)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/collection-team.txt")), Prepared("collector.json"), "");
    ASSERT_EQ(r.exit, 0) << r.output;
    const auto saves = Saves(r.output);
    ASSERT_EQ(saves.size(), 2u);
    const int goblin = IdOf(saves[0], {"Goblin_Fire", 1, 14});
    const int starter = IdOf(saves[0], {"Zephyrook_Fire", 3, 1});
    ASSERT_GT(goblin, 0);
    EXPECT_EQ(TeamSlots(saves[0]), (std::vector<int>{goblin, 0, 0, 0, starter})) << "the Cindrake made room";
    EXPECT_EQ(TeamSlots(saves[1]), (std::vector<int>{goblin, 0, 0, 0, 0}));
}

// A power-up and an evolution by real taps on a list of sixty: the refused choice takes nothing; then exactly the
// materials picked from both ends of the list are consumed at the price shown, the level is the one previewed,
// and the evolution takes its one material of the right grade and its price and adds a star.
TEST(Playtest, APowerUpConsumesExactlyTheChosenMaterialsAndAnEvolutionAddsAStar)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/collection-powerup.txt")), Prepared("collector.json"), "");
    ASSERT_EQ(r.exit, 0) << r.output;
    const auto saves = Saves(r.output);
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(MagicOf(saves[0]), 90000) << "the refusal took nothing";
    EXPECT_EQ(OwnedMonsters(saves[0]).size(), 61u);
    const int goblin = IdOf(saves[0], {"Goblin_Fire", 1, 14});
    ASSERT_GT(goblin, 0);

    const std::vector<Owned> powered = Consumed(saves[0], saves[1]);
    ASSERT_EQ(powered.size(), 2u);
    EXPECT_EQ(powered[0].level + powered[1].level, 1 + 5) << "the level-1 tile from the far end and a level 5";
    EXPECT_EQ(powered[0].grade + powered[1].grade, 2);
    EXPECT_EQ(MagicOf(saves[1]), 90000 - 80) << "the price the button showed";
    EXPECT_EQ(OwnedMonsters(saves[1]).at(goblin), (Owned{"Goblin_Fire", 1, 15})) << "the level the preview showed";

    const std::vector<Owned> evolved = Consumed(saves[1], saves[2]);
    ASSERT_EQ(evolved.size(), 1u);
    EXPECT_EQ(evolved[0].grade, 1);
    EXPECT_EQ(evolved[0].level, 9);
    EXPECT_EQ(MagicOf(saves[2]), 90000 - 80 - 2000);
    EXPECT_EQ(OwnedMonsters(saves[2]).at(goblin), (Owned{"Goblin_Fire", 2, 1}));
}

// An awakening by real taps: a stat and a skill explain themselves when hovered, Awaken takes the price its tab
// listed, and the monster comes out Epic with the awakened skills.
TEST(Playtest, AnAwakeningTakesTheListedPriceAndChangesTheSkills)
{
    Orv::Test::TempFolder folder;
    const Result r =
        Playtest(folder, ReadFile(Source("tests/journeys/collection-awaken.txt")), Prepared("collector.json"), "");
    ASSERT_EQ(r.exit, 0) << r.output;
    const auto saves = Saves(r.output);
    ASSERT_EQ(saves.size(), 2u);
    // The save keeps the resources by kind: 4 the fire stones, 10 the magic stones.
    const auto spent = [&saves](int kind)
    {
        const auto count = [kind](const nlohmann::json& save)
        { return save["playerInfoData"]["general"]["resourcesCount"][kind].get<int>(); };
        return count(saves[0]) - count(saves[1]);
    };
    EXPECT_EQ(spent(4), 30) << "the fire stones the tab listed";
    EXPECT_EQ(spent(10), 15) << "the magic stones the tab listed";
    std::string quality;
    for (const auto& monster : saves[1]["monstersData"]["monsters"])
        if (monster["name"] == "Cindrake_Fire")
            quality = monster["monsterQuality"];
    EXPECT_EQ(quality, "Epic");
}

// The catalogue by real taps: under each element, every collectable species of the lists stands under its grade
// and opens its own entry.
TEST(Playtest, EveryCollectableSpeciesOpensItsEntryFromUnderItsElementAndGrade)
{
    Orv::Test::TempFolder folder;
    const std::string journey = ReadFile(Source("tests/journeys/catalogue.txt"));
    const Result r = Playtest(folder, journey, "", "");
    ASSERT_EQ(r.exit, 0) << r.output;
    // The journey names each species; the lists decide which ones there are.
    const nlohmann::json monsters = nlohmann::json::parse(ReadFile(Source("content/lists/MonstersList.json")));
    int collectable = 0;
    for (const auto& monster : monsters)
    {
        const auto& params = monster["params"];
        if (params["drop"].get<int>() < 0)
            continue;
        ++collectable;
        const std::string species = params["assetName"];
        EXPECT_NE(journey.find("expect text \"" + species.substr(0, species.find('_')) + "\""), std::string::npos)
            << species;
    }
    EXPECT_GT(collectable, 0);
}

// Ten summons and then one from a prepared profile: the ten tiles, Skip cutting the show short, the single result
// with its numbers, and the home page back after each.
TEST(Playtest, TenSummonsShowTenTilesAndSkipShortensTheShow)
{
    Orv::Test::TempFolder folder;
    const Result r = Playtest(folder, ReadFile(Source("tests/journeys/summon-ten.txt")), Prepared("summoner.json"), "");
    ASSERT_EQ(r.exit, 0) << r.output;
    const auto saves = Saves(r.output);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(OwnedMonsters(saves[0]).size(), 11u);
    EXPECT_EQ(OwnedMonsters(saves[1]).size(), 12u);
}

/// The lines that the journey's own run left in the analytics file of a playtest folder (a prepared profile is made
/// by a run of its own before it), in order and with their keys in the order written.
std::vector<nlohmann::ordered_json> AnalyticsLines(const Orv::Test::TempFolder& folder)
{
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream file(folder / "data" / "state" / "analytics.jsonl");
    for (std::string line; std::getline(file, line);)
    {
        nlohmann::ordered_json entry = nlohmann::ordered_json::parse(line);
        // Each run starts its recorder again.
        if (entry["call"] == "Initialize")
            lines.clear();
        lines.push_back(std::move(entry));
    }
    return lines;
}

using AnalyticsKeys = std::vector<std::string>;

/// One analytics event a journey must leave: its name, its keys before "platform" and "version", some values.
struct ExpectedEvent
{
    const char* name;
    AnalyticsKeys keys;
    std::vector<std::pair<const char*, nlohmann::ordered_json>> values;
};

/// Checks the analytics file of a journey: each event once for the analytics service and once, right after it with
/// the same parameters, for the engine; every map ending with the platform and the version; neither key of the
/// back-ends in the file; each expected event sent exactly once with its keys in the reports' order and its values;
/// none of the absent ones sent.
void ExpectAnalytics(const Orv::Test::TempFolder& folder, const std::string& journey,
                     const std::vector<ExpectedEvent>& expected, const std::vector<std::string>& absent = {})
{
    const std::string file = ReadFile(folder / "data" / "state" / "analytics.jsonl");
    EXPECT_EQ(file.find("7d2e9c41"), std::string::npos) << journey;
    EXPECT_EQ(file.find("Kp7wQz2L"), std::string::npos) << journey;
    const std::vector<nlohmann::ordered_json> lines = AnalyticsLines(folder);
    std::vector<int> found(expected.size(), 0);
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        if (lines[i]["call"] == "CustomEvent")
        {
            ASSERT_GT(i, 0u) << journey;
            EXPECT_EQ(lines[i - 1]["call"], "TrackEvent") << journey << " line " << i;
            EXPECT_EQ(lines[i - 1]["name"], lines[i]["name"]) << journey << " line " << i;
            EXPECT_EQ(lines[i - 1]["parameters"], lines[i]["parameters"]) << journey << " line " << i;
        }
        if (lines[i]["call"] != "TrackEvent")
            continue;
        ASSERT_LT(i + 1, lines.size()) << journey;
        EXPECT_EQ(lines[i + 1]["backend"], "engine") << journey << " line " << i;
        const std::string name = lines[i]["name"];
        EXPECT_EQ(std::find(absent.begin(), absent.end(), name), absent.end()) << journey << " sent " << name;
        const nlohmann::ordered_json& p = lines[i]["parameters"];
        AnalyticsKeys keys;
        for (const auto& item : p.items())
            keys.push_back(item.key());
        ASSERT_GE(keys.size(), 2u) << journey;
        EXPECT_EQ((AnalyticsKeys{keys.end() - 2, keys.end()}), (AnalyticsKeys{"platform", "version"})) << journey;
        EXPECT_EQ(p["platform"], "Standalone");
        for (std::size_t e = 0; e < expected.size(); ++e)
        {
            if (name != expected[e].name)
                continue;
            ++found[e];
            const AnalyticsKeys& want = expected[e].keys;
            ASSERT_GE(keys.size(), want.size()) << journey << " " << name;
            EXPECT_EQ((AnalyticsKeys{keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(want.size())}), want)
                << journey << " " << name;
            for (const auto& [key, value] : expected[e].values)
                EXPECT_EQ(p[key], value) << journey << " " << name << " " << key;
        }
    }
    for (std::size_t e = 0; e < expected.size(); ++e)
        EXPECT_EQ(found[e], 1) << journey << " " << expected[e].name;
}

// Journeys by real taps leave their events in the analytics file with the balances the screen showed: a summon, a
// purchase, a story level of two waves (the first wave reports nothing), runes put on and powered up, a bonus
// dungeon and the arena, and a sign-up that fails for want of a connection, which reports no connected network.
TEST(Playtest, JourneysLeaveTheirEventsOnceForEachBackEndWithTheBalancesOnScreen)
{
    const std::string veteran =
        "--profile " + std::filesystem::absolute(Source("tests/journeys/profiles/veteran.json")).string();
    // Four more power-ups of the worn Power rune take it from 4 past 6 (one of them fails), and the Magic shown at
    // 6 is the one reported; 7 reports nothing.
    const std::string moreRunePowerUps = "tap 642 522\nwait 3\ntap 642 522\nwait 3\ntap 642 522\nwait 3\n"
                                         "expect text \"+6 Power (1)\"\nexpect text \"84,000\"\n"
                                         "tap 642 522\nwait 3\nexpect text \"+7 Power (1)\"\n";
    const AnalyticsKeys levelComplete = {"myLevel", "StoryName", "difficultyLevel", "StoryLevel", "EnergyLeft",
                                         "result",  "duration",  "currXSpeed",      "autoPlay"};
    struct Case
    {
        const char* journey;
        std::string profile;
        std::string tail;
        std::vector<ExpectedEvent> events;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"summon",
         "",
         "",
         {{"Summon",
           {"myLevel", "scrollName", "creatureGrade", "monsterName", "scrollLeft", "crystalLeft", "gemsLeft"},
           {{"scrollLeft", 0}}}},
         {}},
        {"store",
         "",
         "",
         {{"Buy2",
           {"inappId", "myLevel", "сrystalsLeft", "gemsLeft", "energyLeft", "arenaEnergyLeft", "arenaPoints",
            "arenaRating"},
           {{"сrystalsLeft", 21000}, {"gemsLeft", 30}, {"energyLeft", 40}}}},
         {}},
        // Stage 1 is the planet's boss fight of two waves: it sends its result once, with the Energy left after
        // paying 10 of 40.
        {"first-win",
         "",
         "",
         {{"LevelComplete", levelComplete, {{"EnergyLeft", 30}, {"result", 1}, {"StoryLevel", 1}}}},
         {}},
        {"runes",
         veteran,
         moreRunePowerUps,
         {{"RunePutOn",
           {"runeLevel", "runeSlot", "runeType", "creatureName", "creatureGrade", "creatureLevel", "myLevel"},
           {{"runeSlot", 2}, {"runeType", "Speed"}, {"creatureName", "Cindrake_Fire"}, {"myLevel", 11}}},
          {"RuneWasUpgraded",
           {"runeLevel", "runeSlot", "runeType", "creatureName", "myLevel", "gemsLeft", "сrystalsLeft"},
           {{"runeLevel", 6},
            {"runeSlot", 1},
            {"runeType", "Power"},
            {"creatureName", "Cindrake_Fire"},
            {"gemsLeft", 800},
            {"сrystalsLeft", 84000}}}},
         {}},
        // The bonus dungeon leaves "50/41" Energy; the lost arena fight leaves "9/10" arena energy and the rating
        // of 1185 that the pre-arena window shows next.
        {"adventure",
         veteran,
         "",
         {{"LevelComplete", levelComplete, {{"StoryName", "Dungeon_Runes"}, {"EnergyLeft", 50}, {"result", 1}}},
          {"OnArenaOver",
           {"result", "myLevel", "gemsLeft", "сrystalsLeft", "arenaEnergyLeft", "arenaPoints", "arenaRating",
            "duration", "currXSpeed", "autoPlay"},
           {{"result", 0}, {"gemsLeft", 800}, {"arenaEnergyLeft", 9}, {"arenaRating", 1185}}}},
         {}},
        {"social", "", "", {}, {"SocialNetworkConnected"}},
    };
    for (const Case& c : cases)
    {
        Orv::Test::TempFolder folder;
        const Result r =
            Playtest(folder, ReadFile(Source(std::string("tests/journeys/") + c.journey + ".txt")) + c.tail + "state\n",
                     c.profile, "");
        ASSERT_EQ(r.exit, 0) << c.journey << "\n" << r.output;
        ExpectAnalytics(folder, c.journey, c.events, c.absent);
        if (std::string(c.journey) == "summon")
        {
            // The balances read after the summon are the ones the player then holds.
            const nlohmann::json figures = PlayerFigures(r.output);
            for (const nlohmann::ordered_json& line : AnalyticsLines(folder))
                if (line["name"] == "Summon" && line["backend"] == "analytics")
                {
                    EXPECT_EQ(line["parameters"]["crystalLeft"], figures["magic"]);
                    EXPECT_EQ(line["parameters"]["gemsLeft"], figures["gems"]);
                }
        }
    }
}

/// The value of a text member of the "state" line (its first occurrence).
std::string StateText(const std::string& output, const std::string& key)
{
    const std::string marker = "\"" + key + "\":\"";
    const std::size_t at = output.find(marker);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + marker.size();
    return output.substr(start, output.find('"', start) - start);
}

// Send Logs on Java: the settings window's button leaves an archive in the state folder that holds this run's log.
TEST(Playtest, SendLogsLeavesAnArchiveThatHoldsThisRunsLog)
{
    Orv::Test::TempFolder folder;
    std::ofstream(folder / "settings.json") << R"({"java": true, "notifyCommand": "", "openCommand": ""})";
    const Result r = Playtest(folder, ReadFile(Source("tests/journeys/send-logs.txt")), "--config settings.json", "");
    ASSERT_EQ(r.exit, 0) << r.output;
    std::filesystem::path archive;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("logs-") && entry.path().extension() == ".zip")
            archive = entry.path();
    ASSERT_FALSE(archive.empty()) << r.output;
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat(zip, "orvandel.log", 0, &stat), 0);
    std::string log(stat.size, '\0');
    zip_file_t* file = zip_fopen(zip, "orvandel.log", 0);
    zip_fread(file, log.data(), stat.size);
    zip_fclose(file);
    zip_close(zip);
    EXPECT_NE(log.find("Java: running"), std::string::npos);
    EXPECT_NE(log.find("SEND Logs"), std::string::npos) << log;
}

// The same profile with Java, without a JDK and with Java switched off (the driver's default): each run starts,
// pauses, resumes and plays on from the one save.
TEST(Playtest, WithJavaWithoutAJdkAndWithJavaOffTheGameKeepsOneSave)
{
    Orv::Test::TempFolder folder;
    std::ofstream(folder / "java.json") << R"({"java": true, "notifyCommand": "", "openCommand": ""})";
    std::ofstream(folder / "nojdk.json") << R"({"java": true, "javaRuntime": "/nonexistent/libjvm.so"})";
    const std::string script = "wait 3\npause 600\nwait 1\nstate\n";
    const Result java = Playtest(folder, script, "--config java.json", "");
    ASSERT_EQ(java.exit, 0) << java.output;
    const std::string name = StateText(java.output, "name");
    ASSERT_FALSE(name.empty()) << java.output;
    for (const char* extra : {"--config nojdk.json", ""})
    {
        const Result other = Playtest(folder, script, extra, "");
        ASSERT_EQ(other.exit, 0) << extra << "\n" << other.output;
        EXPECT_EQ(StateText(other.output, "name"), name) << extra;
    }
    const std::string log = ReadFile(folder / "data" / "state" / "orvandel.log");
    EXPECT_NE(log.find("Java: not available (switched off in the settings)"), std::string::npos) << log;

    // A tired player pauses for half an hour: with Java, without a JDK and with Java off, the Energy that came back
    // meanwhile is the same, and there is some.
    std::vector<int> energies;
    for (const char* config : {R"({"java": true, "notifyCommand": "", "openCommand": ""})",
                               R"({"java": true, "javaRuntime": "/nonexistent/libjvm.so"})", R"({"java": false})"})
    {
        Orv::Test::TempFolder tired;
        std::ofstream(tired / "settings.json") << config;
        std::ofstream(tired / "tired.json") << R"({"resources": {"Energy": 2}})";
        const Result run = Playtest(tired, "wait 3\npause 1800\nwait 1\nstate\n",
                                    "--config settings.json --profile " + (tired / "tired.json").string(), "");
        ASSERT_EQ(run.exit, 0) << config << "\n" << run.output;
        const std::size_t at = run.output.find("\"energy\":");
        ASSERT_NE(at, std::string::npos) << run.output;
        energies.push_back(std::stoi(run.output.substr(at + 9)));
    }
    EXPECT_GT(energies[0], 2);
    EXPECT_EQ(energies[1], energies[0]);
    EXPECT_EQ(energies[2], energies[0]);
}

/// How many times the analytics back-end was told of an event.
int EventCount(const Orv::Test::TempFolder& folder, const std::string& name)
{
    int count = 0;
    for (const nlohmann::ordered_json& line : AnalyticsLines(folder))
        count += line["backend"] == "analytics" && line["call"] == "TrackEvent" && line["name"] == name ? 1 : 0;
    return count;
}

struct Fight
{
    int level;
    bool won;
    bool operator==(const Fight&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fight& fight)
{
    return out << "level " << fight.level << (fight.won ? " won" : " lost");
}

/// The story fights of a run in their order, from the level reports.
std::vector<Fight> Fights(const Orv::Test::TempFolder& folder)
{
    std::vector<Fight> fights;
    for (const nlohmann::ordered_json& line : AnalyticsLines(folder))
        if (line["backend"] == "analytics" && line["call"] == "TrackEvent" && line["name"] == "LevelComplete")
            fights.push_back({line["parameters"]["StoryLevel"].get<int>(), line["parameters"]["result"] == 1});
    return fights;
}

/// The tutorial's four levels are won in order, and a lost fight is fought again on the same level.
void ExpectTheTutorialFights(const Orv::Test::TempFolder& folder, const std::string& run)
{
    const std::vector<Fight> fights = Fights(folder);
    int next = 1;
    for (const Fight& fight : fights)
    {
        EXPECT_EQ(fight.level, next) << run << ": " << ::testing::PrintToString(fights);
        next += fight.won ? 1 : 0;
    }
    EXPECT_EQ(next, 5) << run << ": four fights won";
}

// A new player who only taps where the hand points wins four fights, summons twice, fills two team slots, powers up
// and lands on the first planet, in both layouts; after a restart there is no tutorial and the team is the same.
TEST(Playtest, ANewPlayerFollowingTheHandFinishesTheTutorialInBothLayouts)
{
    for (const char* size : {"500x900", "1500x900"})
    {
        Orv::Test::TempFolder folder;
        const Result played = NewPlayer(folder, ReadFile(Source("tests/journeys/tutorial.txt")), size);
        ASSERT_EQ(played.exit, 0) << size << "\n" << played.output;
        EXPECT_NE(played.output.find("\"tutorial\":30000"), std::string::npos) << size;
        const nlohmann::json after = PlayerFigures(played.output);
        ASSERT_FALSE(after.is_null()) << played.output;
        EXPECT_EQ(Fights(folder), (std::vector<Fight>{{1, true}, {2, true}, {3, true}, {4, true}})) << size;
        EXPECT_EQ(EventCount(folder, "Summon"), 2) << size;
        EXPECT_EQ(after["team"].size(), 3u) << size << ": the first monster and the two summoned ones";
        EXPECT_EQ(after["monsters"], 3) << size << ": the power-up material is gone";
        ExpectAnalytics(folder, size,
                        {{"PowerUp",
                          {"myLevel", "creatureName", "creatureGrade", "creatureLevelbefore", "creatureLevelafter",
                           "creaturesCount", "creatureLeft", "crystalLeft", "gemsLeft"},
                          {{"creaturesCount", 1}, {"creatureLeft", 3}}}});
        EXPECT_EQ(after["planet"], 1);

        const Result again = NewPlayer(folder, ReadFile(Source("tests/journeys/tutorial-again.txt")), size);
        ASSERT_EQ(again.exit, 0) << size << "\n" << again.output;
        EXPECT_NE(again.output.find("\"tutorial\":30000"), std::string::npos) << size;
        EXPECT_EQ(PlayerFigures(again.output)["team"], after["team"]) << size;
        EXPECT_EQ(PlayerFigures(again.output)["planet"], 1) << size;
    }
}

// The first part of the whole game played through: after the tutorial the first story level is won on Auto by a
// player who only taps through talk and the result. The rest of the game is the soak's journey.
TEST(Playtest, ANewPlayerWinsTheFirstStoryLevelAfterTheTutorial)
{
    Orv::Test::TempFolder folder;
    const Result r = NewPlayer(folder, ReadFile(Source("tests/journeys/grand-1.txt")), "500x900");
    ASSERT_EQ(r.exit, 0) << r.output;
    const nlohmann::json after = PlayerFigures(r.output);
    ASSERT_FALSE(after.is_null()) << r.output;
    EXPECT_EQ(after["planet"], 1);
    EXPECT_EQ(after["planetLevel"], 2) << "the story stands at the second level";
}

// Random taps, Back and resizes thrown in over the greeting do not keep the guided player from the end.
TEST(Playtest, TheTutorialSurvivesRandomTapsBackAndAResize)
{
    Orv::Test::TempFolder folder;
    const Result r = NewPlayer(folder, ReadFile(Source("tests/journeys/tutorial-monkey.txt")), "500x900");
    ASSERT_EQ(r.exit, 0) << r.output;
    EXPECT_NE(r.output.find("\"tutorial\":30000"), std::string::npos);
}

// Random taps, Back and resizes before every guided tap, over several seeds, starting in either layout: the
// tutorial still finishes. Seed 7 once left the player under a refreshed team list whose tile had lost the hand.
TEST(Playtest, TheTutorialFinishesWithRandomActionsAtEveryStep)
{
    const std::pair<int, const char*> runs[] = {{7, "500x900"}, {3, "1500x900"}, {11, "500x900"}};
    for (const auto& [seed, size] : runs)
    {
        const std::string run = "seed " + std::to_string(seed) + " " + size;
        Orv::Test::TempFolder folder;
        const Result r = NewPlayer(folder, ReadFile(Source("tests/journeys/tutorial-unruly.txt")), size, seed);
        ASSERT_EQ(r.exit, 0) << run << "\n" << r.output;
        EXPECT_NE(r.output.find("\"tutorial\":30000"), std::string::npos) << run;
        ExpectTheTutorialFights(folder, run);
    }
}

// The first super attack drawn as a sign instead of tapped: the fight goes on and the tutorial finishes.
TEST(Playtest, TheTutorialFinishesWhenTheSuperAttackIsDrawn)
{
    for (const char* size : {"500x900", "1500x900"})
    {
        Orv::Test::TempFolder folder;
        const Result r = NewPlayer(folder, ReadFile(Source("tests/journeys/tutorial-super.txt")), size);
        ASSERT_EQ(r.exit, 0) << size << "\n" << r.output;
        EXPECT_NE(r.output.find("releases the super attack of"), std::string::npos) << size << ": a drawn sign cast";
        EXPECT_EQ(EventCount(folder, "Tut2_CastFirstSuperAttack"), 1) << size;
        EXPECT_NE(r.output.find("\"tutorial\":30000"), std::string::npos) << size;
        ExpectTheTutorialFights(folder, size);
    }
}

// A tutorial fight given up is a defeat that repeats the same level, and the tutorial still finishes.
TEST(Playtest, TheTutorialRepeatsALostLevelAndFinishes)
{
    Orv::Test::TempFolder folder;
    const Result r = NewPlayer(folder, ReadFile(Source("tests/journeys/tutorial-defeat.txt")), "500x900");
    ASSERT_EQ(r.exit, 0) << r.output;
    EXPECT_EQ(Fights(folder), (std::vector<Fight>{{1, false}, {1, true}, {2, true}, {3, true}, {4, true}}));
    EXPECT_EQ(EventCount(folder, "Tut2_Introduction_Yoji"), 2) << "the first fight's phase entered again";
    EXPECT_EQ(EventCount(folder, "Tut2_CastFirstSuperAttack"), 1);
    EXPECT_NE(r.output.find("\"tutorial\":30000"), std::string::npos);
}

} // namespace
