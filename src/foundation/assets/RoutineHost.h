#pragma once

#include "engine/core/Routine.h"

#include <functional>

namespace Engine
{
class Component;
}

/// Where delayed returns and deferred starts of pooled objects run: the animation host once the game sets it,
/// else the asset manager itself. Never the pooled instance, whose deactivation would end its own timer.
class RoutineHost
{
public:
    static void Set(Engine::Component* host);
    /// The host, or null when neither the game's host nor an asset manager exists.
    static Engine::Component* Get();
    /// Starts routine on the host; without a host it is dropped with an error.
    static Engine::RoutineHandle Start(Engine::Routine routine);
    /// Calls callback once at the end of the current frame (asked during that phase: the next frame's).
    static void CallMethodAfterOneFrame(std::function<void()> callback);
};
