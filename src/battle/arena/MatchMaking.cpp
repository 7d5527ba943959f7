/*
 * Picks a table row from the rating, then rolls a monster with runes for each place of the
 * player's team. GetBand yields the row with its chance e, and PrepareArenaEnemy rolls against e
 * anew for each monster's grade and level and for each rune's upgrades. Of the player's own
 * monsters only the rune types are used.
 */
#include "battle/arena/MatchMaking.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/util/HelpMethods.h"
#include "player/monsters/Monster.h"
#include "player/monsters/MonstersManager.h"
#include "player/monsters/MyMonster.h"
#include "player/runes/Rune.h"

#include <algorithm>
#include <array>

namespace
{

// One row per band of 500 points; the last two have no higher roll.
constexpr std::array<MatchMaking::Band, 7> BANDS = {{
    {0.0f, 2, 2, GeneralQuality::Common, 1, 0, 3},
    {0.0f, 2, 3, GeneralQuality::Common, 2, 3, 6},
    {0.0f, 3, 4, GeneralQuality::Magic, 3, 6, 9},
    {0.0f, 4, 5, GeneralQuality::Rare, 4, 9, 12},
    {0.0f, 5, 6, GeneralQuality::Epic, 5, 12, 15},
    {1.0f, 6, 6, GeneralQuality::Legendary, 6, 15, 15},
    {1.0f, 7, 7, GeneralQuality::Legendary, 6, 15, 15},
}};
// Rows 0 to 4 get their e from the rating; the rows after them keep the 1.0 of the table.
constexpr int ROLLING_BANDS = 5;

// Falls back to Endurance for an empty team place or rune slot, so the opponent is not left
// without a type to generate.
RuneType MirroredType(const MyMonster* player, int slot)
{
    if (!player)
        return RuneType::Endurance;
    const MyMonster::RunePtr worn = player->GetRune(slot);
    return worn ? worn->GetRuneType() : RuneType::Endurance;
}

} // namespace

// e is how far the rating has come through its band: 1250 lands in row 2 with e = (1250 - 1000) /
// 500 = 0.5. Negative ratings give row 0 with e = 0, and from 3000 on the last row is used.
MatchMaking::Band MatchMaking::GetBand(int rating)
{
    const int index = std::clamp(rating / BAND_WIDTH, 0, static_cast<int>(BANDS.size()) - 1);
    Band band = BANDS[static_cast<std::size_t>(index)];
    if (index < ROLLING_BANDS)
        band.e = static_cast<float>(std::max(rating, 0) - index * BAND_WIDTH) / static_cast<float>(BAND_WIDTH);
    return band;
}

void MatchMaking::PrepareArenaEnemy(std::span<MyMonster* const> playerTeam, std::span<MyMonster*> army, int rating)
{
    const Band band = GetBand(rating);
    if (playerTeam.size() > army.size())
        Engine::Log::Error("The arena army has {} places for a team of {}", army.size(), playerTeam.size());
    const std::size_t count = std::min(playerTeam.size(), army.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const int grade = Engine::Random::Value() < band.e ? band.highGrade : band.lowGrade;
        const int madeGrade = std::min(grade, MAX_GRADE);
        int level = MonstersManager::GetMaxLevelForGrade(madeGrade);
        // With chance 1 - e the level is reduced to a share halfway between e and 1: e = 0.5 gives
        // 75 percent, so 40 becomes 30.
        if (Engine::Random::Value() > band.e)
            level = HelpMethods::Round((band.e + (1.0f - band.e) * 0.5f) * static_cast<float>(level));

        Monster* kind = i < FRONT_LINE_ENTRIES ? MonstersManager::GetRandomMonsterForTheFrontLine(grade)
                                               : MonstersManager::GetRandomMonsterForTheBackLine(grade);
        MyMonster* monster = kind ? MyMonster::CreateMonster(kind, std::max(madeGrade, kind->GetNaturalGrade()), level,
                                                             GeneralQuality::Common, 0, nullptr)
                                  : nullptr;
        // Stored even when null, so a failed place does not keep an old pointer.
        army[i] = monster;
        if (!monster)
        {
            Engine::Log::Error("No arena opponent for grade {}: the monster list has none", grade);
            continue;
        }

        for (int slot = 1; slot <= MyMonster::RUNE_SLOTS; ++slot)
        {
            // One roll decides the whole rune: in row 2 it gets 9 upgrades or 6, nothing between.
            const float roll = Engine::Random::Value();
            MyMonster::RunePtr rune = Game::Main::Rune::GenerateRune(band.runeQuality, band.runeGrade, slot,
                                                                     MirroredType(playerTeam[i], slot));
            if (!rune)
                continue;
            monster->PutOnRune(rune, false);
            const int upgrades = roll < band.e ? band.highUpgrades : band.lowUpgrades;
            for (int n = 0; n < upgrades; ++n)
                rune->LevelUpRuneConfirmed();
        }
        // Once, after every upgrade: stats computed rune by rune would miss the last rune's upgrades.
        monster->UpdateAllStats(false);
    }
}
