// A fight of the real game drawn at the full wide window on the software renderer: five monsters against five on
// the planet, with the battle window over them. Each frame is finished (glFinish), so the time is the drawing's too.
// Run alone, offscreen or under Xvfb: --benchmark_filter=Draw/Battle.

#include "WindowedBench.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/GlContext.h"
#include "engine/render/Window.h"
#include "gameflow/GameManager.h"
#include "player/monsters/MyMonster.h"

#include <GLES3/gl3.h>
#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

/// Ten species of every body plan, so that the field shows the variety a player sees.
constexpr std::array<const char*, 10> SPECIES = {"Goblin_Fire",   "Emberpup_Fire", "Cindrake_Fire",  "Pyrolem_Fire",
                                                 "Bubblet_Fire",  "Tidesnap_Fire", "Coralback_Fire", "Mirefin_Fire",
                                                 "Gustling_Fire", "Zephyrook_Fire"};
/// Strong and even sides, so that the fight outlasts the measured frames.
constexpr int GRADE = 5;
constexpr int LEVEL = 40;

std::vector<MyMonster*> Army(std::size_t first)
{
    std::vector<MyMonster*> army;
    for (std::size_t i = 0; i < 5; ++i)
        army.push_back(MyMonster::CreateMonster(SPECIES[first + i], GRADE, LEVEL, GeneralQuality::Common, 0, nullptr));
    return army;
}

void BM_DrawBattle(benchmark::State& state)
{
    // A player past the tutorial, so that the fight is a story level's and not the tutorial's scripted one.
    WindowedBench bench(state, "battle", glm::ivec2(1500, 900), "Draw/Battle",
                        std::string(ORV_TEST_FIXTURES) + "/journeys/profiles/newcomer.json");
    if (!bench.Host())
        return;
    {
        App::GameHost& host = *bench.Host();
        const auto frame = [&]
        {
            bench.Step();
            host.Renderer().RenderFrame();
            glFinish();
        };
        host.LoadFirstScene();
        Game::GameManager* hub = nullptr;
        for (int i = 0; i < 300 && !(hub && hub->GetGameMode() == GameMode::Preparations); ++i)
        {
            frame();
            hub = Game::GameManager::GetGameManager();
        }
        if (!hub || hub->TryToLaunchStoryBattle() != Game::GameManager::NoError)
        {
            state.SkipWithError("the game did not reach its first fight");
            return;
        }
        // Past the walk, into the fight; then both sides are made five strong.
        for (int i = 0; i < 600 && !hub->IsFighting(); ++i)
            frame();
        BattleManager& battle = *hub->GetBattleManager();
        battle.PlaceArmy(Game::GameManager::MyTeamNumber, Army(0));
        battle.PlaceArmy(Game::GameManager::EnemyTeamNumber, Army(5));
        // The models arrive a frame later; the glyphs and effects settle over a second.
        for (int i = 0; i < 30; ++i)
            frame();
        long long calls = 0;
        long long renderers = 0;
        for (auto _ : state)
        {
            frame();
            calls += Engine::GlContext::Stats().drawCalls;
            renderers += Engine::GlContext::Stats().renderersDrawn;
        }
        const auto perFrame = [&](long long sum) { return static_cast<double>(sum) / state.iterations(); };
        state.counters["draw calls"] = perFrame(calls);
        state.counters["renderers"] = perFrame(renderers);
        state.counters["fighting"] = hub->IsFighting() ? 1 : 0;
    }
}
BENCHMARK(BM_DrawBattle)->Name("Draw/Battle")->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace
