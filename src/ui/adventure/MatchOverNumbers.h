#pragma once

#include <string>

class MyMonster;

namespace RUI
{

/// The figures of the result screen, kept apart from its animation.
struct MatchOverNumbers
{
    /// What the fight earned: the experience within the current level, minus the experience held before the fight,
    /// plus the need of every level passed on the way. Never below 0.
    static int EarnedExperience(const MyMonster& monster, int preBattleLevel, int preBattleExperience);
    /// "Rating: 1180 +20" after a win, "Rating: 1215 -15" after a loss: the rating before the fight and its change,
    /// coloured. A rating of 0 shows no change.
    static std::string RatingText(int rating, bool victory);
};

} // namespace RUI
