/*
 * Counts the difficulties finished without a gap, judging each by its last level.
 */
#include "ui/dungeons/DungeonStars.h"

#include "player/PlayerInfo.h"
#include "player/dungeons/DungeonsManager.h"

namespace RUI
{

std::optional<int> CompletedDifficultiesInARow(const PlayerInfo& player, const Dungeon& dungeon)
{
    const auto& difficulties = dungeon.m_DungeonDiffuculty;
    if (difficulties.size() < 2 || difficulties[1]->m_Levels.empty() ||
        !player.IsLevelAvailable(difficulties[1]->m_Levels.front()))
        return std::nullopt;
    // Index 0 is counted without a check of its own. With index 1 complete and index 2 not, the
    // loop stops at k = 2.
    int k = 1;
    while (k < static_cast<int>(difficulties.size()))
    {
        DungeonLevel* last = difficulties[static_cast<std::size_t>(k)]->GetTheLastLevel();
        if (!last || !player.IsLevelComplete(*last))
            break;
        ++k;
    }
    return k;
}

} // namespace RUI
