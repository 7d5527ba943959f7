// The cost of opening a game-data list: Base64, DES-CBC, UTF-16 and JSON, for a list of about 300 KB.
#include "gamedata/json/JsonFileSaver.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace
{
// Builds 2000 entries that differ only in name. The Cyrillic text takes more than one byte a
// letter in UTF-8, so the conversions meet more than plain ASCII.
Game::JsonValue MakeList()
{
    Game::JsonValue list = Game::JsonValue::array();
    for (int i = 0; i < 2000; ++i)
        list.push_back({{"name", "Monster_" + std::to_string(i) + "_Fire"},
                        {"attacks", "Bite, Claw, Огненный шар"},
                        {"coefficients", {1.5, 2.25, 0.75, 100, 3, 4, 5, 6, 7}}});
    return list;
}

void BM_EncryptList(benchmark::State& state)
{
    const Game::JsonValue list = MakeList();
    for (auto _ : state)
        benchmark::DoNotOptimize(Game::Utils::Json::JsonFileSaver::EncObj(list));
}
BENCHMARK(BM_EncryptList)->Unit(benchmark::kMillisecond);

void BM_DecryptAndParseList(benchmark::State& state)
{
    // Enciphered once, outside the loop, so only the way back is timed.
    const std::string text = Game::Utils::Json::JsonFileSaver::EncObj(MakeList());
    for (auto _ : state)
        benchmark::DoNotOptimize(Game::Utils::Json::JsonFileSaver::DecObj(text));
    // Counts the enciphered text, which is longer than the JSON inside it because Base64 turns
    // three bytes into four.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecryptAndParseList)->Unit(benchmark::kMillisecond);
} // namespace
