#pragma once

// The clips every monster has, shaped by its body plan: Idle, Run, Attack, Cast, Hit, Death and Dead (the last
// pose held, so that a looping state keeps the monster down).
#include "Recipe.h"
#include "Rig.h"

namespace ModelGen
{

std::vector<Clip> MakeClips(const Rig& rig, Plan plan);

} // namespace ModelGen
