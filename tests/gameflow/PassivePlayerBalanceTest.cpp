// A player who only fights: the starter team plays the story levels in order with the Energy it has, over several
// seeds. The starter wins the first level every time; without summons, power-ups or runes the second planet is lost.
#include "BuiltContentFixture.h"
#include "engine/core/Random.h"
#include "player/dungeons/DungeonsManager.h"

#include <cstdio>
#include <filesystem>
#include <map>

namespace HubTest
{
namespace
{

class PassivePlayerBalanceTest : public BuiltContentFixture
{
protected:
    /// Plays a planet's normal story levels in order until one is lost or Energy runs out; the levels won.
    int PlayPlanet(const char* location, std::map<std::string, std::pair<int, int>>& record)
    {
        Dungeon* planet = DungeonsManager::GetDungeonByName(DungeonType::Story, location);
        if (!planet)
            return 0;
        int won = 0;
        for (DungeonLevel& level : planet->GetDungeonByDifficulty(Difficulty::Normal)->m_Levels)
        {
            m_Screens.m_Result.reset();
            if (m_Hub->TryToLaunchDungeon(&level) != Game::GameManager::NoError)
                return won;
            if (!FramesUntil([&] { return m_Screens.m_Result.has_value(); }))
                return won;
            const bool victory = *m_Screens.m_Result == MatchResult::Victory;
            auto& [wins, plays] = record[std::string(location) + " " + level.m_LevelName];
            wins += victory ? 1 : 0;
            ++plays;
            m_Hub->GoBack();
            FramesUntilMode(GameMode::Preparations);
            if (!victory)
                return won;
            ++won;
        }
        return won;
    }
};

TEST_F(PassivePlayerBalanceTest, TheStarterWinsStageOneAndAPlayerWhoOnlyFightsLosesOnTheSecondPlanet)
{
    constexpr int SEEDS = 4;
    std::map<std::string, std::pair<int, int>> record;
    int secondPlanetLosses = 0;
    for (int seed = 1; seed <= SEEDS; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Engine::Random::Seed(static_cast<std::uint64_t>(seed));
        PlayPlanet("Location 01", record);
        Dungeon* second = DungeonsManager::GetDungeonByName(DungeonType::Story, "Location 02");
        const std::size_t levels = second ? second->GetDungeonByDifficulty(Difficulty::Normal)->m_Levels.size() : 0;
        if (static_cast<std::size_t>(PlayPlanet("Location 02", record)) < levels)
            ++secondPlanetLosses;
        // The next seed starts a new player: the saved profile and the list cache are thrown away.
        StopGame();
        for (const auto& entry : std::filesystem::directory_iterator(m_Data.Path()))
            std::filesystem::remove_all(entry.path());
        StartGame();
    }
    for (const auto& [level, result] : record)
        std::printf("passive %-24s won %d of %d\n", level.c_str(), result.first, result.second);
    const auto first = record.find("Location 01 Stage 1");
    ASSERT_NE(first, record.end());
    EXPECT_EQ(first->second.first, SEEDS);
    EXPECT_EQ(secondPlanetLosses, SEEDS);
}

} // namespace
} // namespace HubTest
