/*
 * Walks through the definition's children one position per day on which it is checked, keeping
 * only the current position's child running. Check moves the position and swaps the child, while a
 * change reported by that child counts as a claim and is announced on the player's bus.
 */
#include "player/events/DailyBonusEvent.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "player/ListFields.h"
#include "player/PlayerInfo.h"

namespace Game::Events
{

bool DailyBonusEvent::Check(const InfoPtr& info)
{
    if (!IsActive() || !info)
        return false;
    bool changed = CheckCurrentActive(*info);
    // One position per day on which the calendar is checked, not per calendar day.
    if (TakeNewDay(m_CurrentDay))
    {
        ++m_Day;
        changed = true;
    }
    const auto& children = ChildrenOf(*info);
    // No day has been counted yet; the index m_Day - 1 below needs at least 1.
    if (m_Day < 1)
        return changed;
    if (static_cast<int>(children.size()) < m_Day)
    {
        Engine::Log::Error("Not enough events: {} => Claimed[{}]; [day: {}, currentDay: {}]", children.size(), Claimed,
                           m_Day, m_CurrentDay);
        return false;
    }
    // Positions start at 1, so day 4 takes children[3].
    const InfoPtr& definition = children[static_cast<size_t>(m_Day - 1)];
    if (!definition)
        return changed;
    // The child's Check stands first so that it runs even when changed is already true.
    if (const EventPtr child = FindChild(definition->EventName))
        return child->Check(definition) || changed;
    // The previous day's child is still defined, so CheckCurrentActive kept it and it has to be
    // dropped here.
    DropAllChildren();
    CreateChild(definition, true);
    return true;
}

void DailyBonusEvent::OnChildChanged(PlayerEvent& ev)
{
    ComplexEvent::OnChildChanged(ev);
    if (!IsActive())
        return;
    // Counted before the announcement, so that handlers reading GetClaimed see the new number.
    ++Claimed;
    m_PlayerInfo->GetEventManager().PlayerDailyEventRewardClaimed(m_PlayerInfo, ev.shared_from_this());
}

void DailyBonusEvent::WriteJson(JsonValue& out) const
{
    ComplexEvent::WriteJson(out);
    out["claimed"] = Claimed;
    out["day"] = m_Day;
    out["currentDay"] = m_CurrentDay;
}

void DailyBonusEvent::ReadJson(const JsonValue& in)
{
    ComplexEvent::ReadJson(in);
    Claimed = Game::Player::ListValue<int>(in, "claimed");
    m_Day = Game::Player::ListValue<int>(in, "day");
    m_CurrentDay = Game::Player::ListValue<int>(in, "currentDay");
}

} // namespace Game::Events
