#pragma once

#include <span>
#include <string_view>

/// The outcome shown by the result window and scored by the arena drop.
enum class MatchResult : int
{
    None = 0,
    Victory = 1,
    Defeat = 2,
};

inline constexpr std::string_view MATCH_RESULT_NAMES[] = {"None", "Victory", "Defeat"};
constexpr std::span<const std::string_view> EnumNames(MatchResult)
{
    return MATCH_RESULT_NAMES;
}

/// What a won story level unlocked, told to the result window.
enum class StoryCompleteResult : int
{
    None = 0,
    NewDifficulty = 1,
    NewPlanet = 2,
};
