#pragma once

#include "planet/landscape/HexGridEditable.h"

namespace Game
{

/// A planet that is not built when it first becomes active, but whenever its owner asks: the same skirted mesh,
/// landscape and ready rule as the game's planet, run at a later moment.
class HexGridDelayedLoad : public HexGridEditable
{
public:
    void OnFirstActive() override {}
    /// Runs the whole build now, with every override of the planet in force.
    void StartInitialization() { Build(); }
};

} // namespace Game
