#include "planet/landscape/HexGridEditable.h"
#include "planet/landscape/LandscapeCode.h"

#include <benchmark/benchmark.h>
#include <string>

namespace
{

// A landscape with a road on every third cell and a tree on every fifth, in the order the codes are read.
std::string BusyLandscape(int depth)
{
    const int cells = 10 * (1 << (2 * depth)) + 2;
    std::string text = "{\"Cells\":[";
    for (int i = 0; i < cells; ++i)
    {
        const int code =
            Game::LandscapeCode::GetCodeForInfo(i % 5 == 0 ? 1 + i % 20 : 0, i % 7 - 3, i % 3 == 0, i % 9, i % 2 == 0);
        text += (i ? "," : "") + std::to_string(code);
    }
    return text + "]}";
}

// The whole planet start-up: cells, neighbours and the landscape applied.
void BM_PlanetBuild(benchmark::State& state)
{
    const int depth = static_cast<int>(state.range(0));
    const std::string landscape = BusyLandscape(depth);
    for (auto _ : state)
    {
        Game::HexGridEditable planet;
        planet.m_Depth = depth;
        planet.m_LandscapeText = landscape;
        planet.Build();
        benchmark::DoNotOptimize(planet.IsInitialized());
    }
}
BENCHMARK(BM_PlanetBuild)->Name("Planet/Build")->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
