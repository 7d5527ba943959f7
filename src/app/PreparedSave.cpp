#include "app/PreparedSave.h"

#include "app/GameHost.h"
#include "app/Options.h"
#include "app/PreparedProfile.h"
#include "app/game/GameStart.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "gameflow/GameManager.h"
#include "player/PlayerInfo.h"
#include "player/profile/SaveData.h"
#include "services/saves/GameSaver.h"

#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace App
{

namespace
{

/// Frames the new profile may take to be made (a minute of play).
constexpr int LOAD_FRAMES = 30 * 60;

void StepFrame()
{
    // The clock stands still: every time the save records is the run's start.
    Engine::World::Get().Step();
}

/// In the child: the game as for a new player, the profile applied and saved, the game closed.
void WriteSave(const Options& options, const PreparedProfile& prepared)
{
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>(*ParseDate(options.date), 0));
    Engine::Random::Seed(options.seed);
    GameHost host(options, true);
    host.LoadFirstScene();
    GameStart* game = host.Game();
    if (!game)
        throw PreparedProfileError("A prepared profile needs the game, not another scene.");
    // The profile is prepared as it is, not guided.
    game->SetTutorialOffered(false);
    Game::GameManager& hub = game->Hub();
    for (int frame = 0; frame < LOAD_FRAMES && !hub.IsProfileLoaded(); ++frame)
        StepFrame();
    PlayerInfo* player = hub.GetPlayerInfo();
    if (!hub.IsProfileLoaded() || !player)
        throw PreparedProfileError("The game made no profile to prepare.");
    prepared.ApplyTo(*player);
    Game::Utils::Saves::GameSaver::SaveProgress(*player->GetSaveData());

    Engine::World& world = Engine::World::Get();
    world.Pause();
    world.Quit();
    while (!world.IsQuitting())
        StepFrame();
}

int RunChild(const Options& options, const PreparedProfile& prepared)
{
    try
    {
        return RunReportingStartupFaults(
            [&]
            {
                WriteSave(options, prepared);
                return 0;
            });
    }
    catch (const PreparedProfileError& e)
    {
        std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
}

} // namespace

bool PrepareSave(const Options& options, std::string& error)
{
    if (options.profile.empty())
        return true;
    PreparedProfile prepared;
    try
    {
        prepared = PreparedProfile::Read(options.profile);
    }
    catch (const PreparedProfileError& e)
    {
        error = e.what();
        return false;
    }
    const Engine::DataFolders folders = options.dataDir.empty() ? Engine::DataFolders::FromEnvironment()
                                                                : Engine::DataFolders::UnderRoot(options.dataDir);
    if (std::filesystem::exists(folders.data / Game::Utils::Saves::GameSaver::SAVE_FILE_NAME))
        return true;

    // A whole game of its own, so that nothing of the new player's start stays in the run proper.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
    {
        error = "The prepared profile cannot be written: no process for it.";
        return false;
    }
    if (child == 0)
        std::exit(RunChild(options, prepared));
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        error = fmt::format("The prepared profile {} could not be written as a save.", options.profile);
        return false;
    }
    return true;
}

} // namespace App
