// The starter content's level gates: the player's level counts the story difficulties cleared (a new player stands
// at 0), and the events, the bonus dungeons and the arena all open once the first planet is cleared.
#include "ContentFiles.h"

#include <gtest/gtest.h>

namespace
{

using namespace ContentTest;

TEST(LevelGatesTest, EventsDungeonsAndTheArenaOpenAfterTheFirstPlanet)
{
    const Game::JsonValue params = SourceList("BasicList")["tutorialData"]["params"];
    // An arena gate of 2 kept a player who had cleared the first planet out of the arena until the second one.
    for (const char* gate : {"minLevelForEvents", "minLevelForDungeon", "minLevelForArena"})
    {
        ASSERT_TRUE(params.contains(gate)) << gate;
        EXPECT_LE(params[gate].get<int>(), 1) << gate;
    }
}

} // namespace
