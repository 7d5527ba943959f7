// The drops of a level: the draw with remembered chances after a win, the consolation loot after a loss.

#include "engine/core/Random.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/dungeons/DropRules.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/SavedDropChances.h"

#include <algorithm>
#include <cmath>

namespace
{

// Range excludes its upper end, so the draws below pass RUNE_SLOTS + 1 and RUNE_SETS + 1 to keep
// slot 6 and set 10 reachable.
constexpr int RUNE_SLOTS = 6;
constexpr int RUNE_SETS = 10;

/// The shared draw of a resource entry: from m_Min up to but excluding m_Max.
int DrawAmount(const Drop& drop)
{
    // Equal or reversed bounds give m_Min without a draw. With 3 and 6 the result is 3, 4 or 5;
    // with 5 and 5 it is 5.
    return drop.m_Min >= drop.m_Max ? drop.m_Min : Engine::Random::Range(drop.m_Min, drop.m_Max);
}

/// A truncated amount that fits an int; anything else counts as nothing.
int TruncatedAmount(float value)
{
    // The test must come before the cast, because converting NaN or a float beyond the int range
    // is undefined. So 7.8 becomes 7, while 0.9 and NaN become 0.
    if (!std::isfinite(value) || value < 1.0f || value > 2.0e9f)
        return 0;
    return static_cast<int>(value);
}

// Both the grade and the quality draw change the remembered chances, even when no GenerateRune
// hook is set and the result is null.
std::shared_ptr<Game::Main::Rune> DropRandomRune(const DropRune& drop, const DungeonLevel& level,
                                                 SavedDropChances& chances)
{
    const int grade = chances.GetRandomRuneGrade(drop.m_GradeProbability);
    const int quality = chances.GetRandomRuneQuality(drop.m_QualityProbability);
    // The level's own number is the slot only when it names a real slot and m_SlotPerLevel is set:
    // level 3 then drops slot 3, while level 7 draws from 1 to 6.
    const int slot = level.m_LevelOrder > RUNE_SLOTS || level.m_LevelOrder < 1 || drop.m_SlotPerLevel == 0
                         ? Engine::Random::Range(1, RUNE_SLOTS + 1)
                         : level.m_LevelOrder;
    // Type 0 is "None" in the reader's name table and here means a draw among sets 1 to 10.
    const int type = drop.m_RuneType == 0 ? Engine::Random::Range(1, RUNE_SETS + 1) : drop.m_RuneType;
    return DropRules::GenerateRune ? DropRules::GenerateRune(quality, grade, slot, type) : nullptr;
}

} // namespace

LevelDrop& DungeonLevel::m_LevelDrop()
{
    static LevelDrop drop;
    return drop;
}

// A level's own table counts only if it has entries; otherwise the difficulty's general table is
// used. The result is null when there is neither, and both callers then return the cleared record.
DropInLevel* DungeonLevel::ChooseTable() const
{
    if (m_Drop && !m_Drop->m_AllDrop.empty())
        return m_Drop.get();
    return m_DungeonDifficulty ? &m_DungeonDifficulty->m_GeneralDrop : nullptr;
}

// Works in a fixed order: raise the memory for the table, work out the final chances, hand out the
// always-given entries, then roll for at most one weighted entry.
LevelDrop& DungeonLevel::CalculateLevelDrop(PlayerInfo& player)
{
    LevelDrop& loot = m_LevelDrop();
    loot.ClearDrop();
    DropInLevel* table = ChooseTable();
    if (!table)
        return loot;
    SavedDropChances& chances = player.GetSavedDropChances();

    // This pass and the next finish before the first AddDrop, because AddDrop lowers the same
    // memory the final chances are worked out from.
    for (const auto& entry : table->m_AllDrop)
        entry->SaveDropChances(chances, m_LevelOrder, table->m_MonstersCountInDrop);
    float total = 0.0f;
    for (const auto& entry : table->m_AllDrop)
    {
        // The final chance is worked out for every entry, but only positive weights enter the
        // total. The roll below skips the same entries, so the total and the walk cover the same
        // set.
        const float chance = entry->CalculateFinalChance(chances);
        if (entry->m_Weight > 0.0f)
            total += chance;
    }
    for (const auto& entry : table->m_AllDrop)
        if (entry->IsAlwaysGiven())
            AddDrop(*entry, chances, table->m_MonstersCountInDrop, false);

    // With final chances 30, 50 and 20 and a Value of 0.6 the roll is 60: it passes the first
    // entry, drops to 30, and stops at the second because 30 <= 50.
    float roll = total * Engine::Random::Value();
    for (const auto& entry : table->m_AllDrop)
    {
        if (entry->m_Weight <= 0.0f)
            continue;
        if (roll <= entry->m_FinalChanceWithSavedValues)
        {
            AddDrop(*entry, chances, table->m_MonstersCountInDrop, false);
            break;
        }
        roll -= entry->m_FinalChanceWithSavedValues;
    }
    return loot;
}

// Raises no memory and rolls for nothing: only always-given entries are handed out, and resource
// amounts are scaled by m_DefeatExpScale.
LevelDrop& DungeonLevel::GiveSmallDropBecauseOfDefeat(PlayerInfo& player)
{
    LevelDrop& loot = m_LevelDrop();
    loot.ClearDrop();
    DropInLevel* table = ChooseTable();
    if (!table)
        return loot;
    for (const auto& entry : table->m_AllDrop)
        if (entry->IsAlwaysGiven())
            AddDrop(*entry, player.GetSavedDropChances(), table->m_MonstersCountInDrop, true);
    return loot;
}

// Writes into the shared record, so the caller must have cleared it. A second rune or monster
// replaces the first, while resources add up.
void DungeonLevel::AddDrop(const Drop& drop, SavedDropChances& chances, int monstersCountInDrop, bool defeat)
{
    LevelDrop& loot = m_LevelDrop();
    switch (drop.m_DropType)
    {
    case DropType::Rune:
        // The cast relies on m_DropType matching the real class of the entry; ReadEntry sets the
        // two together.
        loot.m_Rune = DropRandomRune(static_cast<const DropRune&>(drop), *this, chances);
        // An always-given rune was never added to the memory, so it takes nothing from it either.
        if (!drop.IsAlwaysGiven())
            chances.AddRuneChance(-1.0f);
        break;
    case DropType::Monster:
        loot.m_Monster = static_cast<const DropMonster&>(drop).m_MonsterName;
        // The count test prevents a division by zero. With 4 monsters in the table a drop takes
        // 0.25 from the memory.
        if (!drop.IsAlwaysGiven() && monstersCountInDrop > 0)
            chances.AddMonsterChance(-1.0f / static_cast<float>(monstersCountInDrop));
        break;
    case DropType::Resource:
    {
        const auto& resource = static_cast<const DropResource&>(drop);
        const int index = static_cast<int>(resource.m_ResourceType);
        if (index < 0 || index >= RESOURCE_KINDS)
            break;
        int amount = 0;
        if (defeat)
            amount = TruncatedAmount(static_cast<float>(DrawAmount(drop)) * BasicParams::Constants().m_DefeatExpScale);
        else
        {
            // The remembered part is added to the draw and the sum held within the entry's bounds:
            // a draw of 5 plus 2.4 remembered, with bounds 3 and 6, pays 6. The inner max keeps
            // the upper bound from falling below the lower one, which std::clamp requires.
            const float remembered =
                static_cast<float>(DrawAmount(drop)) + chances.GetDropChance(resource.m_ResourceType);
            amount = TruncatedAmount(std::clamp(remembered, static_cast<float>(drop.m_Min),
                                                static_cast<float>(std::max(drop.m_Min, drop.m_Max))));
            // Only what is really paid leaves the memory, so a remainder cut off by the clamp or
            // the truncation stays for a later draw.
            if (amount >= 1)
                chances.AddResourcesChance(resource.m_ResourceType, -static_cast<float>(amount));
        }
        if (amount >= 1)
            loot.m_Resources[static_cast<std::size_t>(index)] += amount;
        break;
    }
    case DropType::Item:
    case DropType::Event:
        break;
    }
}
