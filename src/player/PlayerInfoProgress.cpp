/*
 * Works out story progress from one stored fact per level, the completion time kept by the global
 * statistics. A level is complete when that time is above zero, a difficulty when its last level
 * is, and what is open to the player is derived from this at the moment of the call, so no
 * separate progress flags need updating here. The current position comes from the saved planet,
 * difficulty and level numbers instead, or from the host's level while the tutorial runs.
 */
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/DungeonsManager.h"
#include "player/profile/GlobalStatistics.h"
#include "player/profile/IPlayerHost.h"

int PlayerInfo::GetDungeonCompeletionTime(const DungeonLevel& level) const
{
    return m_GlobalStatistics->GetDungeonCompeletionTime(level);
}

bool PlayerInfo::IsLevelComplete(const DungeonLevel& level) const
{
    return GetDungeonCompeletionTime(level) > 0;
}

bool PlayerInfo::IsDifficultyComplete(DungeonDifficulty& difficulty) const
{
    const DungeonLevel* last = difficulty.GetTheLastLevel();
    return last && IsLevelComplete(*last);
}

bool PlayerInfo::IsLevelAvailable(const DungeonLevel& level) const
{
    DungeonDifficulty* difficulty = level.m_DungeonDifficulty;
    if (!difficulty)
        return false;
    const int order = level.m_LevelOrder;
    // Orders count from 1, so the level before order n sits at index n - 2: order 3 asks about
    // index 1. Order 1 has no predecessor here and depends on the previous difficulty being
    // complete.
    if (order > 1 && order - 2 < static_cast<int>(difficulty->m_Levels.size()))
        return IsLevelComplete(difficulty->m_Levels[static_cast<size_t>(order - 2)]);
    DungeonDifficulty* previous = difficulty->GetPreviousDifficulty();
    return !previous || IsDifficultyComplete(*previous);
}

bool PlayerInfo::IsDungeonAvailable(const Dungeon& dungeon) const
{
    if (dungeon.m_DungeonType != DungeonType::Story)
        return true;
    const Dungeon* previous = dungeon.GetPreviousDungeon();
    if (!previous)
        return true;
    const DungeonLevel* last = previous->GetTheLastLevel();
    // A previous dungeon without a last level can't be completed, so it keeps this one closed.
    return last && IsLevelComplete(*last);
}

DungeonDifficulty* PlayerInfo::GetDungeonDifficulty(const Dungeon& dungeon) const
{
    const auto& difficulties = dungeon.m_DungeonDiffuculty;
    if (difficulties.empty())
        return nullptr;
    // Starts at the last but one, because the answer is the difficulty after the highest completed
    // one. With three difficulties and just index 0 complete, k runs 1, 0 and index 1 is returned.
    // A single difficulty skips the loop.
    for (int k = static_cast<int>(difficulties.size()) - 2; k >= 0; --k)
        if (IsDifficultyComplete(*difficulties[static_cast<size_t>(k)]))
            return difficulties[static_cast<size_t>(k + 1)].get();
    return difficulties.front().get();
}

DungeonLevel* PlayerInfo::GetLatestAvailableLevel() const
{
    DungeonDifficulty* difficulty = GetCurrentDifficulty();
    if (!difficulty || difficulty->m_Levels.empty())
        return nullptr;
    auto& levels = difficulty->m_Levels;
    const int last = static_cast<int>(levels.size()) - 1;
    // The highest completed level decides, even if an earlier one is incomplete. With seven levels
    // and index 3 complete the result is index 4; a completed last level is returned itself, as
    // nothing follows it.
    for (int k = last; k >= 0; --k)
        if (IsLevelComplete(levels[static_cast<size_t>(k)]))
            return &levels[static_cast<size_t>(k == last ? k : k + 1)];
    return &levels.front();
}

DungeonDifficulty* PlayerInfo::GetCurrentDifficulty() const
{
    if (m_TutorialRunning)
    {
        DungeonLevel* level = m_Host.GetTutorialLevel();
        return level ? level->m_DungeonDifficulty : nullptr;
    }
    const Dungeon* dungeon = DungeonsManager::GetDungeonByNumber(DungeonType::Story, GetPlayerPlanet());
    if (!dungeon)
        return nullptr;
    return dungeon->GetDungeonByDifficulty(static_cast<Difficulty>(GetPlayerPlanetDifficulty()));
}

DungeonLevel* PlayerInfo::GetCurrentLevel() const
{
    if (m_TutorialRunning)
        return m_Host.GetTutorialLevel();
    DungeonDifficulty* difficulty = GetCurrentDifficulty();
    if (!difficulty)
        return nullptr;
    // The saved level number counts from 1. A number outside the list gives null and is not
    // clamped, so callers must check.
    const int index = GetPlayerPlanetLevel() - 1;
    if (index < 0 || index >= static_cast<int>(difficulty->m_Levels.size()))
        return nullptr;
    return &difficulty->m_Levels[static_cast<size_t>(index)];
}

bool PlayerInfo::CanShowDungeonButton() const
{
    return GetPlayerLevel() >= BasicParams::Tutorial().m_MinLevelForDungeon;
}

int PlayerInfo::GetLatestAvailableLevelOrder() const
{
    const DungeonLevel* level = GetLatestAvailableLevel();
    return level ? level->m_LevelOrder : 1;
}

int PlayerInfo::CountCompletedStoryDifficulties() const
{
    int completed = 0;
    for (const auto& dungeon : DungeonsManager::GetAllDungeonsByType(DungeonType::Story))
        for (const auto& difficulty : dungeon->m_DungeonDiffuculty)
        {
            // Ends the count for this dungeon only; the next dungeon is still counted. Dungeons
            // with 3, 1 and 0 leading completed difficulties give 4.
            if (!IsDifficultyComplete(*difficulty))
                break;
            ++completed;
        }
    return completed;
}
