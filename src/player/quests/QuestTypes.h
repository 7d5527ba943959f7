/*
 * Defines the list and task kinds as enums with fixed numbers, and pairs each enum with a table of
 * its names. The EnumNames overloads pick the table by the enum's type; the argument's value is
 * not used. Per-list arrays are sized by QUEST_LIST_COUNT and indexed through QuestListIndex.
 */
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

/// The five quest lists. Aliased as QuestsManager::QuestListType.
enum class QuestListType : int
{
    Quests = 0,
    DailyQuests = 1,
    Achievements = 2,
    StoryQuests = 3,
    EventsQuests = 4,
    // Not a list: it sizes the arrays, and code that parses a list name takes it as no match and
    // falls back to Quests.
    Count = 5,
};

inline constexpr int QUEST_LIST_COUNT = static_cast<int>(QuestListType::Count);

/// The list's slot in per-list arrays; a value out of range takes the first list's.
constexpr std::size_t QuestListIndex(QuestListType type)
{
    const int i = static_cast<int>(type);
    // Slots run from 0 to 4: EventsQuests gives 4, while Count (5) or -1 gives 0, so the result
    // stays within a per-list array.
    return static_cast<std::size_t>(i >= 0 && i < QUEST_LIST_COUNT ? i : 0);
}

// A name's position equals its enum value, so a new list needs its name at the matching place
// before Count.
inline constexpr std::string_view QUEST_LIST_TYPE_NAMES[] = {"Quests",      "DailyQuests",  "Achievements",
                                                             "StoryQuests", "EventsQuests", "Count"};
constexpr std::span<const std::string_view> EnumNames(QuestListType)
{
    return QUEST_LIST_TYPE_NAMES;
}

/// What a quest task counts. Aliased as QuestsManager::TaskType.
enum class TaskType : int
{
    KillMonsters = 0,
    SummonMonsters = 1,
    PowerUpMonsters = 2,
    AwakeMonsters = 3,
    EvolveMonsters = 4,
    ResourcesSpend = 5,
    ResourcesEarn = 6,
    CompleteDungeon = 7,
    CompleteStory = 8,
    CompleteAllOtherQuests = 9,
    LevelUp = 10,
    Social = 11,
    EventPoints = 12,
    EnterStory = 13,
    EnterDungeon = 14,
    UpgradeRune = 15,
    LevelUpHero = 16,
    EquipRunes = 17,
    EquipRunes246 = 18,
    GetRune = 19,
    CompleteStory1Hero = 20,
    CompleteStory1Hero3lvl1 = 21,
    CompleteStoryWithBooster = 22,
    CompleteTutorial = 23,
    EnterArena = 24,
    WinInArena = 25,
    Count = 26,
};

// Positions follow the enum values, as with UpgradeRune at 15.
inline constexpr std::string_view TASK_TYPE_NAMES[] = {
    "KillMonsters",
    "SummonMonsters",
    "PowerUpMonsters",
    "AwakeMonsters",
    "EvolveMonsters",
    "ResourcesSpend",
    "ResourcesEarn",
    "CompleteDungeon",
    "CompleteStory",
    "CompleteAllOtherQuests",
    "LevelUp",
    "Social",
    "EventPoints",
    "EnterStory",
    "EnterDungeon",
    "UpgradeRune",
    "LevelUpHero",
    "EquipRunes",
    "EquipRunes246",
    "GetRune",
    "CompleteStory1Hero",
    "CompleteStory1Hero3lvl1",
    "CompleteStoryWithBooster",
    "CompleteTutorial",
    "EnterArena",
    "WinInArena",
    "Count",
};
constexpr std::span<const std::string_view> EnumNames(TaskType)
{
    return TASK_TYPE_NAMES;
}
