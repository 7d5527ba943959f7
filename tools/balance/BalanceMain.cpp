// orvandel-balance: every pairing of two-monster teams of the chosen grades and elements fought without a window,
// on the built content and a throwaway data folder; a table of wins and losses at the end.

#include "app/GameHost.h"
#include "balance/BalanceTable.h"
#include "common/ThrowawayFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/system/Preferences.h"
#include "foundation/assets/RoutineHost.h"
#include "foundation/prefs/PlayerPrefsHelper.h"
#include "gamedata/loader/BuiltInLists.h"
#include "gameflow/GameSaverStore.h"
#include "gameflow/devtools/GameManagerAnalyser.h"

#include <CLI/CLI.hpp>
#include <array>
#include <chrono>
#include <filesystem>
#include <iostream>

namespace
{

// The position of a name is the element's slot in the array handed to SetRun, so the order carries
// meaning.
constexpr std::array<const char*, 6> ELEMENT_NAMES = {"Fire", "Water", "Air", "Earth", "Light", "Dark"};
/// Frames without a finished battle after which the run is given up (a list that never arrives, a stuck hub).
constexpr int STALL_FRAMES = 3000;

} // namespace

// Reads the options, sets up the engine's shared services, then steps the world until the hub
// reports the end of the run. Progress goes to the error stream, so the standard output carries
// only the table and can be redirected.
int main(int argc, char** argv)
{
    CLI::App app("Fights every pairing of two-monster teams of the chosen grades and elements, headless.");
    // The defaults cover every grade and element, so a run without options fights the full set.
    std::vector<int> grades = {1, 2, 3, 4, 5, 6};
    std::vector<std::string> elements(ELEMENT_NAMES.begin(), ELEMENT_NAMES.end());
    int battles = 1;
    unsigned seed = 1;
    bool showLog = false;
    app.add_option("-g,--grades", grades, "natural grades of the monsters, 1 to 6")
        ->check(CLI::Range(1, 6))
        ->delimiter(',');
    app.add_option("-e,--elements", elements, "elements of the monsters: Fire Water Air Earth Light Dark")
        ->check(CLI::IsMember(std::vector<std::string>(ELEMENT_NAMES.begin(), ELEMENT_NAMES.end()), CLI::ignore_case))
        ->delimiter(',');
    app.add_option("-b,--battles", battles, "battles per ordered pairing")->check(CLI::Range(1, 1000));
    app.add_option("-s,--seed", seed, "seed of the random numbers");
    app.add_flag("--log", showLog, "show the game's log lines");
    CLI11_PARSE(app, argc, argv);

    // Grades 1 to 6 become slots 0 to 5: "-g 2,4" switches on slots 1 and 3. The range check on
    // the option keeps the index in bounds, and a repeated grade changes nothing.
    std::array<bool, 6> gradeOn{};
    for (int g : grades)
        gradeOn[static_cast<std::size_t>(g - 1)] = true;
    std::array<bool, 6> elementOn{};
    // Names are compared in lower case, because the option accepts any case.
    for (const std::string& name : elements)
        for (std::size_t e = 0; e < ELEMENT_NAMES.size(); ++e)
            if (CLI::detail::to_lower(name) == CLI::detail::to_lower(ELEMENT_NAMES[e]))
                elementOn[e] = true;

    const std::filesystem::path content = App::GameHost::ContentRoot();
    if (!std::filesystem::is_directory(content / "Lists"))
    {
        std::cerr << "No built content in " << content.string() << "; build the target orvandel-content first.\n";
        return 1;
    }
    // Declared before the objects that use its files, and removed when main returns, on the early
    // return of a stuck run too.
    Tools::ThrowawayFolder data("orvandel-balance");
    Engine::Log::SetConsole(showLog);
    Engine::Log::OpenFile((data.Path() / "balance.log").string());
    // Game time starts at a fixed value and moves only when the loop advances it. Battles
    // therefore run as fast as the machine allows and do not depend on the day of the run.
    auto clock = std::make_shared<Engine::ManualClock>(1767225600);
    Engine::Time::SetClock(clock);
    // Seeded before the hub exists, so all of its draws come from the chosen seed.
    Engine::Random::Seed(seed);
    Engine::Resources::SetRoot(content);
    // The stored preferences the battle reads and writes belong to this run only.
    Engine::Preferences::Main().Open(data.Path() / "preferences.json");
    Game::Utils::PlayerPrefsHelper::Init(Engine::Preferences::Main(), nullptr);

    Game::Network::LoaderConfig config;
    config.m_CacheFolder = (data.Path() / "cache").string();
    std::filesystem::create_directories(config.m_CacheFolder);
    config.m_BuiltIn = std::make_shared<Game::Network::ResourceBuiltInLists>();
    Engine::Node* node = Engine::Node::Create("GameManager");
    auto* hub = node->AddComponent<Game::GameManagerAnalyser>();
    // The hub also serves as the routine host, so it is registered before it is configured and
    // given its run.
    RoutineHost::Set(hub);
    hub->Configure(config, std::make_shared<Game::GameSaverStore>(data.Path()));
    hub->SetRun(gradeOn, elementOn, battles);

    const auto started = std::chrono::steady_clock::now();
    int shownPercent = -1;
    int lastPlayed = -1;
    int idleFrames = 0;
    while (!hub->IsFinished())
    {
        // The clock moves first, so the step that follows sees exactly one frame of time pass.
        clock->Advance(Engine::Time::STEP);
        Engine::World::Get().Step();
        const int played = hub->GetBattlesPlayed();
        // Any change in the battle count resets the counter. Because lastPlayed starts at -1, the
        // first frame is never idle; the run is given up on the 3001st idle frame in a row.
        idleFrames = played == lastPlayed ? idleFrames + 1 : 0;
        lastPlayed = played;
        if (idleFrames > STALL_FRAMES)
        {
            std::cerr << "The run is stuck after " << played << " battles; see the log with --log.\n";
            return 1;
        }
        const int total = hub->GetBattlesTotal();
        // The total can be 0, which must not be divided by. The division drops the fraction: 37 of
        // 120 battles give 30.
        const int percent = total ? played * 100 / total : 0;
        // Printed only when the whole percentage changes, not on every frame; the carriage return
        // overwrites the previous line.
        if (percent != shownPercent)
        {
            shownPercent = percent;
            std::cerr << "\rgrade " << hub->GetCurrentGrade() << ": " << played << "/" << total << " battles ("
                      << percent << "%)" << std::flush;
        }
    }
    // Measured with the real clock, since game time runs apart from it.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cerr << "\n" << hub->GetBattlesPlayed() << " battles in " << seconds << " s\n";
    Balance::PrintTable(std::cout, *hub);

    // The hub's results are printed by now. The world gets one more step after Quit, and the
    // routine host is cleared before the reset so that it does not keep pointing at the hub. The
    // log is closed before its folder is removed.
    Engine::World::Get().Quit();
    Engine::World::Get().Step();
    RoutineHost::Set(nullptr);
    Engine::World::Reset();
    Engine::Log::CloseFile();
    return 0;
}
