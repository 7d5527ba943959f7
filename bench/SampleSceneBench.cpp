// The engine's test scene at the window's full size: one step of the game and one drawn frame.
#include "WindowedBench.h"
#include "engine/core/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace
{

void BM_SampleScene(benchmark::State& state)
{
    WindowedBench bench(state, "sample", glm::ivec2(static_cast<int>(state.range(0)), App::GameHost::DEFAULT_HEIGHT),
                        "SampleScene");
    App::GameHost* host = bench.Host();
    if (!host)
        return;
    {
        host->LoadFirstScene();
        // The first frames settle the layout and fill the glyph atlas.
        for (int i = 0; i < 5; ++i)
        {
            bench.Step();
            host->Renderer().RenderFrame();
        }
        for (auto _ : state)
        {
            bench.Step();
            host->Renderer().RenderFrame();
        }
    }
}
BENCHMARK(BM_SampleScene)->Arg(1500)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
