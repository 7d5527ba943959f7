/*
 * Works out the result figures from the state after the fight, going back from there to what stood
 * before it.
 */
#include "ui/adventure/MatchOverNumbers.h"

#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/balance/BasicParams.h"
#include "player/balance/GameConstants.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"

#include <algorithm>

namespace RUI
{

// Going from level 3 with 40 experience to level 5 with 10, where levels 3 and 4 need 100 and 150,
// earns 10 - 40 + 100 + 150 = 220. The needs are looked up with the monster's present grade.
int MatchOverNumbers::EarnedExperience(const MyMonster& monster, int preBattleLevel, int preBattleExperience)
{
    int earned = monster.GetExperience() - preBattleExperience;
    for (int level = std::max(preBattleLevel, 0); level < monster.GetLevel(); ++level)
        earned += MonstersManager::GetExpForTheNextLevel(monster.GetGrade(), level);
    return std::max(earned, 0);
}

// The rating passed in already contains the change, which is taken off again. After a loss stored
// as -15, 1200 gives 1200 - (-15) = 1215, and the negated change prints as 15 behind the minus
// sign.
std::string MatchOverNumbers::RatingText(int rating, bool victory)
{
    const std::string caption = Game::LocalizeHelper::LocalizeString("Rating");
    if (rating == 0)
        return Game::FormatText("{0}: {1}", {caption, 0});
    const GameConstants& constants = BasicParams::Constants();
    if (victory)
        return Game::FormatText("{0}: {1} <color=#00FF21>+{2}</color>",
                                {caption, rating - constants.m_ArenaWinRating, constants.m_ArenaWinRating});
    // The loss is stored as a negative change.
    return Game::FormatText("{0}: {1} <color=#E61740>-{2}</color>",
                            {caption, rating - constants.m_ArenaLoseRating, -constants.m_ArenaLoseRating});
}

} // namespace RUI
