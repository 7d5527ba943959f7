#pragma once

#include "player/events/PlayerEvent.h"

namespace Game::Events
{

/// The copy of a Complex definition: it keeps running copies of the children that are on and hears their changes.
class ComplexEvent : public PlayerEvent
{
public:
    using EventPtr = std::shared_ptr<PlayerEvent>;

    explicit ComplexEvent(ComplexEventType type = ComplexEventType::None) : m_ComplexEventType(type) {}
    ~ComplexEvent() override;

    void SetInfo(const InfoPtr& info, PlayerInfo* playerInfo) override;
    /// Clears every running child as well, so that none goes on counting for a copy that is gone.
    void Clear() override;
    bool NeedToSaveMeta() const override { return true; }
    bool Check(const InfoPtr& info) override;
    void WriteJson(JsonValue& out) const override;
    void ReadJson(const JsonValue& in) override;

    /// A child reported a change.
    virtual void OnChildChanged(PlayerEvent& ev);

    ComplexEventType GetComplexEventType() const { return m_ComplexEventType; }
    const std::vector<EventPtr>& GetActiveEvents() const { return ActiveEvents; }
    bool HasChild(const PlayerEvent& child) const;

protected:
    /// Binds the running children to the definition's children of their names and drops (and clears) the rest;
    /// true when one was dropped.
    bool CheckCurrentActive(const GameEventInfo& info);
    /// The first running child of the name; nullptr when none.
    EventPtr FindChild(const std::string& name) const;
    /// Makes a child copy of a definition; it is checked at once. With listen, this copy hears it.
    EventPtr CreateChild(const InfoPtr& definition, bool listen);
    /// Clears every running child, stops hearing it and empties the list.
    void DropAllChildren();
    void DropChild(const EventPtr& child);
    /// Moves currentDay to today when the day number has moved on; true then.
    static bool TakeNewDay(int& currentDay);
    /// The definition's children; empty when it has none.
    static const GameEventInfo::Children& ChildrenOf(const GameEventInfo& info);

    std::vector<EventPtr> ActiveEvents;
    ComplexEventType m_ComplexEventType;
};

} // namespace Game::Events
