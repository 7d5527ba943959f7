#pragma once

#include "gameflow/devtools/GameManagerAnalyser.h"

#include <ostream>

namespace Balance
{

/// The final table of a run: per grade every team and every monster by win rate, then each element's share.
void PrintTable(std::ostream& out, const Game::GameManagerAnalyser& analyser);

} // namespace Balance
