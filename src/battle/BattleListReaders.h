#pragma once

#include "gamedata/loader/ListReaders.h"

namespace Game::Battle
{

/// Puts the reader of the skills list ("AttackLogics") into the loader's table.
void AddBattleListReaders(Game::Network::ListReaders& readers);

} // namespace Game::Battle
