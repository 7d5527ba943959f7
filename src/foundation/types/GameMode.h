/*
 * Defines the hub's modes together with the table that turns each value into its name. The two
 * lists are tied by position only, and the EnumNames overload exposes the table to the generic
 * name helpers.
 */
#pragma once

#include <span>
#include <string_view>

/// The hub's game modes. The order carries meaning: below PreparingForBoss no battle sequence runs.
enum class GameMode : int
{
    Preparations = 0,
    Practice = 1,
    MyTeamWon_CleaningAfterBattle = 2,
    MyTeamWon_DroppingItem = 3,
    MyTeamWon_WaitingToPickTheItem = 4,
    MyTeamLost_Resurrecting = 5,
    WaitingForActionsFromPlayer = 6,
    DropItem = 7,
    Tutorial = 8,
    // The boundary for battle sequences: values 0 to 8 lie below it, so a new member's position
    // decides which side it falls on.
    PreparingForBoss = 9,
    TalkingAtBoss = 10,
    BossFight = 11,
    TestMode = 12,
    CleaningAfterBattle = 13,
    PrepareForTheNextWave = 14,
    PrepareForDungeon = 15,
    WalkingToDungeon = 16,
    PrepareForArena = 17,
    WaitingForArenaBattle = 18,
    ArenaBattle = 19,
};

// Indexed by the enum value, so entry 11 must be "BossFight"; both lists change together.
inline constexpr std::string_view GAME_MODE_NAMES[] = {
    "Preparations",
    "Practice",
    "MyTeamWon_CleaningAfterBattle",
    "MyTeamWon_DroppingItem",
    "MyTeamWon_WaitingToPickTheItem",
    "MyTeamLost_Resurrecting",
    "WaitingForActionsFromPlayer",
    "DropItem",
    "Tutorial",
    "PreparingForBoss",
    "TalkingAtBoss",
    "BossFight",
    "TestMode",
    "CleaningAfterBattle",
    "PrepareForTheNextWave",
    "PrepareForDungeon",
    "WalkingToDungeon",
    "PrepareForArena",
    "WaitingForArenaBattle",
    "ArenaBattle",
};
constexpr std::span<const std::string_view> EnumNames(GameMode)
{
    return GAME_MODE_NAMES;
}
