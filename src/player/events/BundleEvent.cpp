/*
 * Counts the days on which the event is checked and, for a daily definition, replaces the whole
 * set of children once per new day. Between new days Check only rebinds or drops running children
 * and does not forward the check to them. The day numbers are saved, so that a reload on the same
 * day does not count it again.
 */
#include "player/events/BundleEvent.h"

#include "engine/core/Log.h"
#include "player/ListFields.h"

namespace Game::Events
{

bool BundleEvent::Check(const InfoPtr& info)
{
    if (!IsActive() || !info)
        return false;
    bool changed = CheckCurrentActive(*info);
    const bool newDay = TakeNewDay(m_CurrentDay);
    if (newDay)
    {
        ++m_Day;
        changed = true;
    }
    const auto& children = ChildrenOf(*info);
    const auto* complex = dynamic_cast<const ComplexEventInfo*>(info.get());
    if (complex && complex->IsDaily)
    {
        // Only a new day remakes the children: a newer list that drops one must not give the rest again.
        if (!newDay)
            return changed;
        Engine::Log::Warning("BundleEvent: day changed");
        DropAllChildren();
        // Children are created whether or not their definitions are going on, and without a
        // listener; the next Check attaches it through CheckCurrentActive.
        for (const InfoPtr& definition : children)
            if (definition)
                CreateChild(definition, false);
        return true;
    }
    if (static_cast<int>(children.size()) >= m_Day)
        return changed;
    Engine::Log::Error("Not enough events: {}[day: {}, currentDay: {}]", children.size(), m_Day, m_CurrentDay);
    return false;
}

void BundleEvent::WriteJson(JsonValue& out) const
{
    ComplexEvent::WriteJson(out);
    out["day"] = m_Day;
    out["currentDay"] = m_CurrentDay;
}

void BundleEvent::ReadJson(const JsonValue& in)
{
    ComplexEvent::ReadJson(in);
    m_Day = Game::Player::ListValue<int>(in, "day");
    m_CurrentDay = Game::Player::ListValue<int>(in, "currentDay");
}

} // namespace Game::Events
