#pragma once

#include "Rig.h"

namespace ModelGen
{

/// The engine's sample creature: a faceted body with two eyes, and the clips "Idle" (a bob) and "Turn" (a full
/// turn while bobbing).
Rig SampleCreature();

} // namespace ModelGen
