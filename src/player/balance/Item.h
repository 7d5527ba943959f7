#pragma once

#include "player/dungeons/DropType.h"

class PlayerInfo;

/// A reward item of quests, events and the shop, chosen in lists by "dropType". The base gives nothing; its
/// kinds give monsters, runes or a player-only timed event. Aliased as BasicParams::Item.
class Item
{
public:
    virtual ~Item() = default;
    virtual void GiveToPlayer(PlayerInfo& player) const { (void)player; }

    DropType m_ItemType = DropType::Resource;
};
