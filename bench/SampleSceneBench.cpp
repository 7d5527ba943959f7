// The engine's test scene at the window's full size: one step of the game and one drawn frame.
#include "app/GameHost.h"
#include "app/Options.h"
#include "engine/core/Time.h"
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
    // A folder of its own, so that a game running beside the bench is not refused or disturbed.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvandel-bench-" + std::to_string(::getpid()));
    App::Options options;
    options.dataDir = folder.string();
    options.size = glm::ivec2(static_cast<int>(state.range(0)), App::GameHost::DEFAULT_HEIGHT);
    auto clock = std::make_shared<Engine::ManualClock>(0, 0);
    Engine::Time::SetClock(clock);
    std::optional<App::GameHost> made;
    try
    {
        made.emplace(options, true);
    }
    catch (const Engine::DisplayError& e)
    {
        // The drawing benches keep their own window open for the whole run.
        state.SkipWithError((std::string(e.what()) + " Run this bench alone: --benchmark_filter=SampleScene").c_str());
        return;
    }
    {
        App::GameHost& host = *made;
        host.LoadFirstScene();
        // The first frames settle the layout and fill the glyph atlas.
        for (int i = 0; i < 5; ++i)
        {
            clock->Advance(Engine::Time::STEP);
            Engine::World::Get().Step();
            host.Renderer().RenderFrame();
        }
        for (auto _ : state)
        {
            clock->Advance(Engine::Time::STEP);
            Engine::World::Get().Step();
            host.Renderer().RenderFrame();
        }
        Engine::World::Reset();
    }
    made.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SampleScene)->Arg(1500)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
