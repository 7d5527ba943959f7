#pragma once

#include "gamedata/loader/ListReaders.h"

namespace Game::Player
{

/// Puts the readers of the lists whose catalogues live in this layer (Basic, Grades, Monsters, Dungeons, Shop,
/// Events) into the loader's table; the others stay as they were.
void AddPlayerListReaders(Game::Network::ListReaders& readers);

} // namespace Game::Player
