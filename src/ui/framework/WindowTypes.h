#pragma once

#include <span>
#include <string_view>

namespace RUI
{

/// The layout mode: the wide screen or the narrow phone column.
enum class GUIGameMode : int
{
    None = 0,
    Horizontal = 1,
    Vertical = 2,
};

/// The types by which the manager finds and opens windows; the window of type t sits at index t - 1 of the
/// manager's table. Opening by None means the window under the top of the stack.
enum class WinType : int
{
    None = 0,
    Main = 1,
    Dungeons = 2,
    Settings = 3,
    MatchOver = 4,
    WinStoryMessage = 5,
    WinSummon = 6,
    WinLocker = 7,
    WinDropMessage = 8,
    WinMessageAndQuestion = 9,
    WinElements = 10,
    Language = 11,
    Rune = 12,
    WinPurchase = 13,
    DailyBonus = 14,
    AllEvents = 15,
    DailyEventLoot = 16,
    RuneUpgrade = 17,
    PlayerName = 18,
    PurchaseSelection = 19,
    OneEvent = 20,
    ChancesTable = 21,
    WinFAQ = 22,
    WinPurchase2 = 23,
    AllHeroes = 24,
    OneHeroInfo = 25,
    Friends = 26,
    WinPlanets = 27,
    WinPlanetsDrop = 28,
    WinPreArena = 29,
    Conflict = 30,
    PlayerProfile = 31,
    Battle = 32,
    Count = 33,
};

inline constexpr std::string_view WIN_TYPE_NAMES[] = {
    "None",           "Main",
    "Dungeons",       "Settings",
    "MatchOver",      "WinStoryMessage",
    "WinSummon",      "WinLocker",
    "WinDropMessage", "WinMessageAndQuestion",
    "WinElements",    "Language",
    "Rune",           "WinPurchase",
    "DailyBonus",     "AllEvents",
    "DailyEventLoot", "RuneUpgrade",
    "PlayerName",     "PurchaseSelection",
    "OneEvent",       "ChancesTable",
    "WinFAQ",         "WinPurchase2",
    "AllHeroes",      "OneHeroInfo",
    "Friends",        "WinPlanets",
    "WinPlanetsDrop", "WinPreArena",
    "Conflict",       "PlayerProfile",
    "Battle",         "Count",
};
constexpr std::span<const std::string_view> EnumNames(WinType)
{
    return WIN_TYPE_NAMES;
}

/// What becomes of the window on top when another opens over it.
enum class PrepareType : int
{
    None = 0,
    VisAndInter = 1,  ///< stays on and usable; the new window's raycast background is switched off
    VisAndLocked = 2, ///< stays on and visible; the new window's raycast background catches its touches
    Hidden = 3,       ///< switched off, kept in the stack
    Closed = 4,       ///< switched off and taken out of the stack
};

inline constexpr std::string_view PREPARE_TYPE_NAMES[] = {"None", "VisAndInter", "VisAndLocked", "Hidden", "Closed"};
constexpr std::span<const std::string_view> EnumNames(PrepareType)
{
    return PREPARE_TYPE_NAMES;
}

/// The pages of the main window.
enum class PageType : int
{
    Store = 0,
    Monsters = 1,
    Game = 2,
    Quests = 3,
    Social = 4,
};

/// Vertical places of the story dialog's speech box.
enum class WinPosition : int
{
    Top = 0,
    Center = 1,
    Bottom = 2,
};

/// The name of a window type; "Count" for a value outside the table.
std::string_view WinTypeName(WinType type);

} // namespace RUI
