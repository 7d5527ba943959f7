// orvandel: the game in its window.
#include "app/GameHost.h"
#include "app/Options.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEvents.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace
{

void Sleep(double seconds)
{
    if (seconds > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Steps the world 30 times a second of real time until it quits. While minimised only the window's events are
/// handled, so that restoring (or closing) is still heard.
void RunFrames(App::GameHost& host)
{
    Engine::World& world = Engine::World::Get();
    Engine::FramePacer pacer;
    while (!world.IsQuitting())
    {
        if (world.IsPaused() && !world.QuitRequested())
        {
            Engine::WindowEvents::Pump(host.GetWindow());
            pacer.Restart();
            Sleep(0.05);
            continue;
        }
        const int steps = pacer.StepsDue(Engine::Time::Clock().RealSeconds());
        for (int i = 0; i < steps && !world.IsQuitting(); ++i)
            world.Step();
        Sleep(pacer.SecondsToNextStep(Engine::Time::Clock().RealSeconds()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    App::Options options;
    if (auto exit = App::Options::ParseGame(argc, argv, options))
        return *exit;
    return App::RunReportingStartupFaults(
        [&options]
        {
            App::GameHost host(options, false);
            if (!options.link.empty())
                Engine::Log::Info("Opened with the address {}", options.link);
            host.LoadFirstScene();
            RunFrames(host);
            return 0;
        });
}
