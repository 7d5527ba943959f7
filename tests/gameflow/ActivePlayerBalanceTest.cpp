// A player who spends what the game gives: between fights it claims its quests, summons with its scrolls and Gems,
// powers up, engraves and upgrades runes, and plays the first planet's story levels in order with the Energy it
// has, trying a lost level again. It clears the planet in one sitting, without ever waiting for Energy.
#include "ActivePlayer.h"
#include "StoryPlayerFixture.h"

namespace HubTest
{
namespace
{

using ActivePlayerBalanceTest = StoryPlayerFixture;

TEST_F(ActivePlayerBalanceTest, APlayerWhoSpendsWhatTheGameGivesClearsTheFirstPlanetWithoutWaitingForEnergy)
{
    constexpr int SEEDS = 8;
    Record record;
    int cleared = 0;
    ForEachNewPlayer(SEEDS,
                     [&](int)
                     {
                         int front = 0;
                         while (front < PlayerInfo::MaxActiveMonsters &&
                                m_Hub->GetLineNumberForSlot(Game::GameManager::MyTeamNumber, front) == 1)
                             ++front;
                         ActivePlayer player(Profile(), front);
                         Habits habits;
                         habits.m_BeforeFight = [&] { player.SpendEverything(); };
                         habits.m_RetriesLostLevels = true;
                         const auto* levels = NormalLevels("Location 01");
                         ASSERT_NE(levels, nullptr);
                         if (static_cast<std::size_t>(PlayPlanet("Location 01", record, habits)) == levels->size())
                             ++cleared;
                     });
    Print("active", record);
    EXPECT_EQ(cleared, SEEDS);
}

} // namespace
} // namespace HubTest
