#pragma once

#include "player/balance/Item.h"

#include <optional>
#include <vector>

/// A reward item that generates runes. Aliased as BasicParams::ItemRunes.
class ItemRunes : public Item
{
public:
    ItemRunes() { m_ItemType = DropType::Rune; }

    /// One grade and rarity for the whole item, then m_Count runes of distinct slots per round of six, each
    /// offered to the rune storage on its own.
    void GiveToPlayer(PlayerInfo& player) const override;

    /// A RuneType value; 0 (None) draws one random set type for all the item's runes.
    int m_RuneType = 0;
    /// Percent chances of grades 1 to 6; an item without them draws every grade alike.
    std::optional<std::vector<float>> m_GradeProbability;
    /// Percent chances of the rarities; an item without them draws every rarity alike.
    std::optional<std::vector<float>> m_QualityProbability;
    int m_Count = 0;
};
