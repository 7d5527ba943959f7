#include "WindowedBench.h"

#include "app/Options.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Window.h"
#include "gameflow/GameManager.h"

#include <unistd.h>

WindowedBench::WindowedBench(benchmark::State& state, const std::string& name, glm::ivec2 size,
                             const std::string& filter)
    : m_Folder(std::filesystem::temp_directory_path() / ("orvandel-bench-" + name + "-" + std::to_string(::getpid()))),
      m_Clock(std::make_shared<Engine::ManualClock>(0, 0))
{
    App::Options options;
    options.dataDir = m_Folder.string();
    options.size = size;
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
