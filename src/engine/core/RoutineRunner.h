#pragma once

#include "engine/core/Routine.h"
#include "engine/core/World.h"

#include <memory>

namespace Engine::RoutineRunner
{

/// Hands a started routine to the frame loop, which steps routines in the order they were started.
void Host(std::shared_ptr<RoutineState> state);
/// Ends a routine: its frame goes at once unless it (or a routine it waits for) is running right now, in which
/// case it ends when it next suspends.
void Cancel(RoutineState& state);
/// Resumes every routine whose wait is over in this phase (Routines or EndOfFrame).
void RunPhase(FramePhase phase);
/// Destroys every routine (World::Reset).
void Reset();

} // namespace Engine::RoutineRunner
