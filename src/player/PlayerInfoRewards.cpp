/*
 * Hands the rewards of play to the profile: the drop of a dungeon level, lists of items and the
 * experience for a match. AddDropFromLevel also writes into the drop it is given, so that
 * afterwards the drop tells what was received: the summoned monster, and whether the rune was
 * cancelled. Resources go through SetResources, so their changes are announced one kind at a time.
 */
#include "foundation/util/HelpMethods.h"
#include "player/PlayerInfo.h"
#include "player/balance/BasicParams.h"
#include "player/balance/Item.h"
#include "player/dungeons/Dungeon.h"
#include "player/dungeons/LevelDrop.h"
#include "player/monsters/MonstersManager.h"

#include <algorithm>
#include <limits>

void PlayerInfo::AddDropFromLevel(LevelDrop& drop)
{
    for (int i = 0; i < RESOURCE_KINDS; ++i)
    {
        const int amount = drop.m_Resources[static_cast<size_t>(i)];
        if (amount <= 0)
            continue;
        const auto type = static_cast<ResourceType>(i);
        const long long sum = static_cast<long long>(GetResources(type)) + amount;
        // Only the upper limit needs guarding, since amount is positive at this point.
        SetResources(type, static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max())));
    }
    if (drop.m_Monster)
    {
        // The storage size is not consulted: a drop always joins the collection.
        MyMonster* monster = nullptr;
        if (Monster* kind = MonstersManager::GetMonsterByName(*drop.m_Monster))
            SummonHero(kind, GeneralQuality::Common, monster);
        drop.m_MyMonster = monster;
    }
    // A refused rune, for example with a full storage, is removed from the drop and flagged. A
    // drop that had no rune keeps its flag untouched.
    if (drop.m_Rune && AddRuneFromOutside(drop.m_Rune) != VeskErrors::NoError)
    {
        drop.m_Rune.reset();
        drop.m_CancelledDrop = true;
    }
}

void PlayerInfo::GiveItems(const std::vector<std::shared_ptr<Item>>* items)
{
    if (!items)
        return;
    // A copy: an item may start an event that changes the list it came from.
    const std::vector<std::shared_ptr<Item>> copy = *items;
    for (const auto& item : copy)
        if (item)
            item->GiveToPlayer(*this);
}

int PlayerInfo::GetExpForMatch(const DungeonLevel* level, int wave, KillMode killMode) const
{
    if (killMode == KillMode::Idle)
        return BasicParams::Tutorial().m_ExperienceForBattles;
    // Also keeps the division below from dividing by zero waves.
    if (!level || level->GetWavesCount() == 0)
        return 0;
    // Experience grows in proportion to the wave: wave 2 of 5 with 100 for a win gives 40, which
    // is then scaled and rounded.
    const float share = static_cast<float>(wave) * static_cast<float>(level->m_WinExperience) /
                        static_cast<float>(level->GetWavesCount());
    return HelpMethods::Round(MonstersManager::GetExpScaleForStory() * share);
}
