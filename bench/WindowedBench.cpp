#include "WindowedBench.h"

#include "app/Options.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Window.h"
#include "gameflow/GameManager.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

bool WindowedBench::PrepareProfile(const std::string& profile) const
{
    // The playtest driver beside this program writes the prepared player's save and stops at the end of its empty
    // script: a process of its own, so that nothing of an earlier bench's game leaks into the new player's start.
    const std::filesystem::path driver =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orvandel-playtest";
    const std::string dataDir = m_Folder.string();
    const char* args[] = {driver.c_str(), "--data-dir", dataDir.c_str(), "--profile", profile.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, driver.c_str(), &actions, nullptr, const_cast<char* const*>(args), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

WindowedBench::WindowedBench(benchmark::State& state, const std::string& name, glm::ivec2 size,
                             const std::string& filter, const std::string& profile)
    : m_Folder(std::filesystem::temp_directory_path() / ("orvandel-bench-" + name + "-" + std::to_string(::getpid()))),
      m_Clock(std::make_shared<Engine::ManualClock>(0, 0))
{
    App::Options options;
    options.dataDir = m_Folder.string();
    options.size = size;
    if (!profile.empty() && !PrepareProfile(profile))
    {
        state.SkipWithError(("orvandel-playtest could not prepare the player of " + profile).c_str());
        return;
    }
    Engine::Time::SetClock(m_Clock);
    try
    {
        m_Host.emplace(options, true);
    }
    catch (const Engine::DisplayError& e)
    {
        // The drawing benches keep their own window open for the whole run.
        state.SkipWithError((std::string(e.what()) + " Run this bench alone: --benchmark_filter=" + filter).c_str());
    }
}

WindowedBench::~WindowedBench()
{
    // The monsters' bars go back to their pools while the pools still exist; then the scenes, whose components
    // still reach the game that the host owns.
    if (Game::GameManager* hub = Game::GameManager::GetGameManager())
        if (BattleManager* battle = hub->GetBattleManager())
        {
            battle->ClearTeam(Game::GameManager::MyTeamNumber);
            battle->ClearTeam(Game::GameManager::EnemyTeamNumber);
        }
    Engine::World::Reset();
    m_Host.reset();
    std::filesystem::remove_all(m_Folder);
}

void WindowedBench::Step()
{
    m_Clock->Advance(Engine::Time::STEP);
    Engine::World::Get().Step();
}
