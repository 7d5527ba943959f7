// Simulated players on the built lists: each seed is a new player who plays the story levels in order with the
// Energy it has, and the record keeps what every level gave.
#pragma once
#include "BuiltContentFixture.h"
#include "engine/core/Random.h"
#include "player/dungeons/DungeonsManager.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace HubTest
{

class StoryPlayerFixture : public BuiltContentFixture
{
protected:
    /// Wins and plays per "<location> <level>".
    using Record = std::map<std::string, std::pair<int, int>>;

    /// How a player goes through a planet: what it does before each fight, and whether it tries a lost level again.
    struct Habits
    {
        std::function<void()> m_BeforeFight;
        bool m_RetriesLostLevels = false;
    };

    /// The normal story levels of a location; empty when the lists lack it.
    static std::vector<DungeonLevel>* NormalLevels(const char* location)
    {
        Dungeon* planet = DungeonsManager::GetDungeonByName(DungeonType::Story, location);
        DungeonDifficulty* normal = planet ? planet->GetDungeonByDifficulty(Difficulty::Normal) : nullptr;
        return normal ? &normal->m_Levels : nullptr;
    }

    /// Plays a planet's normal story levels in order until one is lost for good or the Energy runs out; the levels
    /// won.
    int PlayPlanet(const char* location, Record& record) { return PlayPlanet(location, record, Habits()); }
    int PlayPlanet(const char* location, Record& record, const Habits& habits)
    {
        std::vector<DungeonLevel>* levels = NormalLevels(location);
        if (!levels)
            return 0;
        int won = 0;
        for (DungeonLevel& level : *levels)
        {
            bool victory = false;
            do
            {
                if (habits.m_BeforeFight)
                    habits.m_BeforeFight();
                const std::optional<bool> result = Fight(level);
                if (!result)
                    return won;
                victory = *result;
                auto& [wins, plays] = record[std::string(location) + " " + level.m_LevelName];
                wins += victory ? 1 : 0;
                ++plays;
            } while (!victory && habits.m_RetriesLostLevels);
            if (!victory)
                return won;
            ++won;
        }
        return won;
    }

    /// Runs play once per seed, each time for a new player: the saved profile and the list cache are thrown away
    /// after every run.
    void ForEachNewPlayer(int seeds, const std::function<void(int seed)>& play)
    {
        for (int seed = 1; seed <= seeds; ++seed)
        {
            SCOPED_TRACE("seed " + std::to_string(seed));
            Engine::Random::Seed(static_cast<std::uint64_t>(seed));
            play(seed);
            StopGame();
            for (const auto& entry : std::filesystem::directory_iterator(m_Data.Path()))
                std::filesystem::remove_all(entry.path());
            StartGame();
        }
    }

    static void Print(const char* player, const Record& record)
    {
        for (const auto& [level, result] : record)
            std::printf("%s %-24s won %d of %d\n", player, level.c_str(), result.first, result.second);
    }

private:
    /// Fights a level to its result and returns to the idle planet; the victory, or nothing when it could not be
    /// launched (no Energy left) or did not end.
    std::optional<bool> Fight(DungeonLevel& level)
    {
        m_Screens.m_Result.reset();
        if (m_Hub->TryToLaunchDungeon(&level) != Game::GameManager::NoError)
            return std::nullopt;
        if (!FramesUntil([&] { return m_Screens.m_Result.has_value(); }))
            return std::nullopt;
        const bool victory = *m_Screens.m_Result == MatchResult::Victory;
        m_Hub->GoBack();
        FramesUntilMode(GameMode::Preparations);
        return victory;
    }
};

} // namespace HubTest
