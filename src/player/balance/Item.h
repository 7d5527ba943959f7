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

#include <functional>
#include <string>

/// A reward item that starts a player-only timed event. Aliased as BasicParams::ItemEvent.
class ItemEvent : public Item
{
public:
    /// The timed-event driver installs these; without them no event is known and none starts.
    static std::function<bool(const std::string& eventName)> IsEventKnown;
    static std::function<void(PlayerInfo& player, const std::string& eventName)> StartLocalEvent;

    ItemEvent() { m_ItemType = DropType::Event; }
    void GiveToPlayer(PlayerInfo& player) const override
    {
        if (StartLocalEvent)
            StartLocalEvent(player, m_EventName);
    }
    bool IsKnown() const { return IsEventKnown && IsEventKnown(m_EventName); }

    std::string m_EventName;
};
