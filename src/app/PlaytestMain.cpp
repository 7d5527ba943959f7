// orvandel-playtest: the game offscreen on a virtual clock, driven by a script.
#include "app/GameHost.h"
#include "app/Options.h"
#include "app/PlaytestDriver.h"
#include "app/PreparedSave.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    App::Options options;
    if (auto exit = App::Options::ParsePlaytest(argc, argv, options))
        return *exit;
    std::ifstream file;
    if (!options.script.empty())
    {
        file.open(options.script);
        if (!file)
        {
            std::fprintf(stderr, "The script %s cannot be read.\n", options.script.c_str());
            return 1;
        }
    }
    if (!options.size)
        options.size = glm::ivec2(App::GameHost::DEFAULT_WIDTH, App::GameHost::DEFAULT_HEIGHT);
    // Runs before the clock, the seed and the host are set up here. With a profile given it may
    // fork a child that plays a whole game of its own, and the save written there must exist
    // before this process loads its first scene.
    if (std::string error; !App::PrepareSave(options, error))
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Engine::Time and the driver share this one clock, so the time the driver steps is the time
    // the game reads.
    auto clock = std::make_shared<Engine::ManualClock>(*App::ParseDate(options.date), 0);
    Engine::Time::SetClock(clock);
    Engine::Random::Seed(options.seed);
    return App::RunReportingStartupFaults(
        [&]
        {
            App::GameHost host(options, true);
            host.LoadFirstScene();
            App::PlaytestDriver driver(host, clock, options.seed, std::cout);
            // With no script named, the file was never opened and the commands come from standard
            // input.
            return driver.Run(options.script.empty() ? std::cin : file, std::cerr);
        });
}
