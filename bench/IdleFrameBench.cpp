// One game step on the home page of a player past the tutorial, not drawn: the team idles on the planet, the
// buttons and the player bar wait. A step there should allocate nothing. Run alone, offscreen or under Xvfb:
// --benchmark_filter=Frame/Idle.

#include "WindowedBench.h"
#include "gameflow/GameManager.h"
#include "support/AllocationCount.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace
{

void BM_FrameIdle(benchmark::State& state)
{
    WindowedBench bench(state, "idle", glm::ivec2(500, 900), "Frame/Idle",
                        std::string(ORV_TEST_FIXTURES) + "/journeys/profiles/newcomer.json");
    if (!bench.Host())
        return;
    bench.Host()->LoadFirstScene();
    Game::GameManager* hub = nullptr;
    for (int i = 0; i < 600 && !(hub && hub->GetGameMode() == GameMode::Preparations); ++i)
    {
        bench.Step();
        hub = Game::GameManager::GetGameManager();
    }
    if (!hub || hub->GetGameMode() != GameMode::Preparations)
    {
        state.SkipWithError("the game did not reach its home page");
        return;
    }
    // Ten seconds for the start's windows, loads and first animations to settle.
    for (int i = 0; i < 300; ++i)
        bench.Step();
    const bool trace = std::getenv("ORV_TRACE_ALLOCATIONS") != nullptr;
    const std::uint64_t before = AllocationCount();
    TraceAllocations(trace);
    for (auto _ : state)
        bench.Step();
    TraceAllocations(false);
    state.counters["allocations per step"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
// One run only: the prepared player is written by a game of its own, once per bench process.
BENCHMARK(BM_FrameIdle)->Name("Frame/Idle")->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
