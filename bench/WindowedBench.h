#pragma once

// The game in a window of its own for a drawing bench: its own data folder, so that a game running beside the bench
// is not refused or disturbed, and the virtual clock, which one Step advances by one game step.

#include "app/GameHost.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{
class ManualClock;
}

class WindowedBench
{
public:
    /// `name` tells the folder apart; `filter` is what to pass to run the bench alone when no window opens. A
    /// `profile` (a prepared player, as the playtest driver's --profile) starts past the new player's start.
    WindowedBench(benchmark::State& state, const std::string& name, glm::ivec2 size, const std::string& filter,
                  const std::string& profile = {});
    ~WindowedBench();
    WindowedBench(const WindowedBench&) = delete;
    WindowedBench& operator=(const WindowedBench&) = delete;

    /// Null when no window opened; the bench is then marked skipped.
    App::GameHost* Host() { return m_Host ? &*m_Host : nullptr; }
    /// One game step on the virtual clock, not drawn.
    void Step();

private:
    bool PrepareProfile(const std::string& profile) const;

    std::filesystem::path m_Folder;
    std::shared_ptr<Engine::ManualClock> m_Clock;
    std::optional<App::GameHost> m_Host;
};
