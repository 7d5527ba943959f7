/*
 * Checks the result window's figures without a window: the experience a monster earned since a
 * recorded level and amount, and the rating line with its coloured change. Both are worked out
 * backwards from the state after the fight, so the tests set that state up and compare.
 */
#include "ui/adventure/MatchOverNumbers.h"

#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/CollectionLists.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "player/profile/IPlayerHost.h"

#include <gtest/gtest.h>

using RUI::MatchOverNumbers;

namespace
{

class MatchOverFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto meta = std::make_shared<BasicParamsMeta>();
        meta->m_GameConstants.m_ArenaWinRating = 20;
        // Stored as a negative number, so a loss is added like a win and prints its own minus
        // sign.
        meta->m_GameConstants.m_ArenaLoseRating = -15;
        BasicParams::InitParams(meta);
        InstallCollectionLists();
        m_Player = std::make_unique<PlayerInfo>(m_Bus, m_Host);
        Game::LocalizeHelper::Prepare(std::make_shared<const Game::LocalTable>(Game::LocalTable{{"Rating", "Rating"}}));
    }
    void TearDown() override
    {
        Game::LocalizeHelper::Reset();
        m_Player.reset();
        MonstersManager::Reset();
    }

    Game::Main::EventManager m_Bus;
    IPlayerHost m_Host;
    std::unique_ptr<PlayerInfo> m_Player;
};

TEST_F(MatchOverFigures, EarnedExperienceCountsTheNeedOfEveryLevelPassed)
{
    MyMonster* imp = nullptr;
    ASSERT_EQ(m_Player->SummonHero("Imp_Fire", 2, 5, GeneralQuality::Common, imp), VeskErrors::NoError);
    imp->AddExperience(7, false);
    // The table below assumes level 5, so the added experience must not have caused a level-up.
    ASSERT_EQ(imp->GetLevel(), 5);
    const int held = imp->GetExperience();
    const int need3 = MonstersManager::GetExpForTheNextLevel(2, 3);
    const int need4 = MonstersManager::GetExpForTheNextLevel(2, 4);
    struct Case
    {
        int level;
        int experience;
        int earned;
    };
    // From level 4 with 2 points, the monster earned the rest of that level, need4 - 2, plus what
    // it holds now at level 5. The last case would come to -3 and is held at 0.
    const Case cases[] = {
        {5, 0, held},                 // no level passed
        {5, held, 0},                 // nothing earned
        {4, 2, need4 - 2 + held},     // one level passed
        {3, 0, need3 + need4 + held}, // two levels passed
        {5, held + 3, 0},             // a stale pre-fight figure never shows a loss
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchOverNumbers::EarnedExperience(*imp, c.level, c.experience), c.earned)
            << "from level " << c.level << " with " << c.experience;
}

TEST_F(MatchOverFigures, TheRatingShowsItsValueBeforeTheFightAndTheChange)
{
    EXPECT_EQ(MatchOverNumbers::RatingText(0, true), "Rating: 0");
    // The rating passed in already includes the change: 1200 - 20 = 1180 before a win, and 1200 +
    // 15 = 1215 before a loss. A rating of 0 prints no change at all.
    EXPECT_EQ(MatchOverNumbers::RatingText(1200, true), "Rating: 1180 <color=#00FF21>+20</color>");
    EXPECT_EQ(MatchOverNumbers::RatingText(1200, false), "Rating: 1215 <color=#E61740>-15</color>");
}

} // namespace
