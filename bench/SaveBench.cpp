// The cost of one save of a full profile: 500 runes and 200 monsters wearing some of them, built into the JSON
// tree, enciphered and written atomically; and of reading it back at start-up.
#include "engine/core/Log.h"
#include "services/saves/GameSaver.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace
{

using namespace Game::Utils::Saves;
using Game::JsonValue;

constexpr int RUNES = 500;
constexpr int MONSTERS = 200;

// Both numbers follow from i, so different runes get different values and every run saves the same
// data. Rune 2 has "ri" 4096 + 74 = 4170. "rl" does not fit in 32 bits, hence the LL on its
// constants.
JsonValue PackedRune(int i)
{
    return {{"ri", 0x1000 + i * 37}, {"rl", 0x7000'0000'0000LL + i * 7919LL}};
}

SaveData FullProfile()
{
    SaveData data;
    auto general = std::make_shared<PlayerGeneralSaveData>();
    general->ActivatedMonsters = std::vector<int>{1, 2, 3, 4, 5};
    general->ResourcesCount = std::vector<int>(25, 123456);
    general->PlayerName = "Bench";
    general->Login = "0123456789abcdef";
    general->SavedDropChances = std::make_shared<const JsonValue>(
        JsonValue{{"summonChances", {0.1, 0.2, 0.3, 0.4, 0.5}}, {"awakenedChance", 0.05}});
    data.PlayerInfo = std::make_shared<PlayerSaveData>();
    data.PlayerInfo->General = general;
    JsonValue runes = JsonValue::array();
    for (int i = 0; i < RUNES; ++i)
        runes.push_back(PackedRune(i));
    data.PlayerInfo->Runes = std::make_shared<const JsonValue>(std::move(runes));
    data.PlayerInfo->Events = std::make_shared<const JsonValue>(JsonValue::array());
    data.PlayerInfo->EventsHistory = std::make_shared<const JsonValue>(JsonValue::array());
    data.PlayerInfo->Quests = std::make_shared<const JsonValue>(JsonValue::object());
    data.MonstersData = std::make_shared<MonstersSaveData>();
    // Monsters is empty until this call; the push_back below needs a list to be there.
    data.MonstersData->Monsters.emplace();
    for (int i = 0; i < MONSTERS; ++i)
    {
        MonsterSaveData monster;
        // The remainders keep levels in 1 to 40 and grades in 1 to 6. Monster 45 gets level 6 and
        // grade 4.
        monster.Level = 1 + i % 40;
        monster.Grade = 1 + i % 6;
        monster.Experience = i * 13;
        monster.InstanceId = i + 1;
        monster.m_Name = "Monster_" + std::to_string(i % 60) + "_Fire";
        monster.MonsterQuality = i % 5;
        JsonValue slots = JsonValue::array();
        for (int s = 0; s < 6; ++s)
            slots.push_back(i % 2 == 0 ? PackedRune(i * 6 + s) : JsonValue());
        monster.ActiveRunes = std::make_shared<const JsonValue>(std::move(slots));
        data.MonstersData->Monsters->push_back(std::move(monster));
    }
    data.Statistics = std::make_shared<JsonValue>(JsonValue{{"wins", 500}, {"kills", {{"Imp", 20}, {"Orc", 31}}}});
    return data;
}

/// A save folder of its own for the run.
class BenchFolder
{
public:
    // The process id in the name keeps two bench runs at the same time out of each other's files.
    // GameSaver is static, so Init must point it here before the first save or load.
    BenchFolder() : m_Path(std::filesystem::temp_directory_path() / ("orvandel-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(m_Path);
        GameSaver::Init(m_Path);
    }
    // Deletes the save too, so anything that reads the file has to do so while the folder object
    // is alive.
    ~BenchFolder() { std::filesystem::remove_all(m_Path); }

private:
    std::filesystem::path m_Path;
};

void BM_SaveFull(benchmark::State& state)
{
    BenchFolder folder;
    const SaveData data = FullProfile();
    for (auto _ : state)
        GameSaver::SaveProgress(data);
    // Every pass saves the same data, so the size of the file left by the last one is used for all
    // of them.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(GameSaver::Getpath())));
}
BENCHMARK(BM_SaveFull)->Name("Save/Full")->Unit(benchmark::kMillisecond);

void BM_LoadFull(benchmark::State& state)
{
    BenchFolder folder;
    // Writes the one file that every pass of the loop reads back.
    GameSaver::SaveProgress(FullProfile());
    // Each read logs its version; the console would cost more than the read.
    Engine::Log::SetConsole(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(GameSaver::LoadProgress());
    // The console setting is global, so it is turned on again for the benches that follow.
    Engine::Log::SetConsole(true);
}
BENCHMARK(BM_LoadFull)->Name("Save/LoadFull")->Unit(benchmark::kMillisecond);

} // namespace
