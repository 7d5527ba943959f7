#pragma once

#include <optional>

class Dungeon;
class PlayerInfo;

namespace RUI
{

/// The stars a story dungeon shows: how many difficulties were completed in a row from Normal. They count only once
/// Hard is open; before that there is nothing to show. "Difficulty k" is the index into the dungeon's list.
std::optional<int> CompletedDifficultiesInARow(const PlayerInfo& player, const Dungeon& dungeon);

} // namespace RUI
