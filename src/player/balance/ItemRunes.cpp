/*
 * Gives a player the runes of one reward item. Grade, rarity and set type are settled once, then
 * each rune takes a slot from a pool that is refilled when empty.
 */
#include "player/balance/ItemRunes.h"

#include "engine/core/Random.h"
#include "player/PlayerInfo.h"
#include "player/dungeons/SavedDropChances.h"
#include "player/runes/Rune.h"

namespace
{

constexpr int RUNE_SLOTS = 6;
constexpr int RUNE_SETS = 10;
constexpr int GRADES = 6;
constexpr int RARITIES = 5;

const std::vector<float>& Uniform(int count)
{
    // Each of the six grades gets about 16.67 percent, each of the five rarities 20.
    static const std::vector<float> grades(GRADES, 100.0f / GRADES);
    static const std::vector<float> rarities(RARITIES, 100.0f / RARITIES);
    return count == GRADES ? grades : rarities;
}

} // namespace

void ItemRunes::GiveToPlayer(PlayerInfo& player) const
{
    SavedDropChances& chances = player.GetSavedDropChances();
    const int grade = chances.GetRandomRuneGrade(m_GradeProbability.value_or(Uniform(GRADES)));
    const auto rarity =
        static_cast<GeneralQuality>(chances.GetRandomRuneQuality(m_QualityProbability.value_or(Uniform(RARITIES))));
    // The upper bound is exclusive, so this draws 1 to 10.
    const auto type = static_cast<RuneType>(m_RuneType == 0 ? Engine::Random::Range(1, RUNE_SETS + 1) : m_RuneType);

    std::vector<int> slots;
    for (int i = 0; i < m_Count; ++i)
    {
        // With a count of 8, the first six runes cover all slots and the last two take different
        // slots from a new pool.
        if (slots.empty())
            for (int slot = 1; slot <= RUNE_SLOTS; ++slot)
                slots.push_back(slot);
        // The last slot left needs no random draw.
        const std::size_t pick =
            slots.size() == 1 ? 0 : static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(slots.size())));
        const int slot = slots[pick];
        slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(pick));
        // A configuration gap gives no rune; the item goes on with the next.
        if (auto rune = Game::Main::Rune::GenerateRune(rarity, grade, slot, type))
            player.AddRuneFromOutside(std::move(rune));
    }
}
