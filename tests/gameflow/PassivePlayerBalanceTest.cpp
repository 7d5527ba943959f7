// A player who only fights: the starter team plays the story levels in order with the Energy it has, over several
// seeds. The starter wins the first level every time; without summons, power-ups or runes the second planet is lost.
#include "StoryPlayerFixture.h"

namespace HubTest
{
namespace
{

using PassivePlayerBalanceTest = StoryPlayerFixture;

TEST_F(PassivePlayerBalanceTest, TheStarterWinsStageOneAndAPlayerWhoOnlyFightsLosesOnTheSecondPlanet)
{
    constexpr int SEEDS = 4;
    Record record;
    int secondPlanetLosses = 0;
    ForEachNewPlayer(SEEDS,
                     [&](int)
                     {
                         PlayPlanet("Location 01", record);
                         const auto* second = NormalLevels("Location 02");
                         const std::size_t levels = second ? second->size() : 0;
                         if (static_cast<std::size_t>(PlayPlanet("Location 02", record)) < levels)
                             ++secondPlanetLosses;
                     });
    Print("passive", record);
    const auto first = record.find("Location 01 Stage 1");
    ASSERT_NE(first, record.end());
    EXPECT_EQ(first->second.first, SEEDS);
    EXPECT_EQ(secondPlanetLosses, SEEDS);
}

} // namespace
} // namespace HubTest
