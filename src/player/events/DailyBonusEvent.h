#pragma once

#include "player/events/ComplexEvent.h"

namespace Game::Events
{

/// The daily log-in calendar: one gift per day of play, in the order of the children.
class DailyBonusEvent : public ComplexEvent
{
public:
    DailyBonusEvent() : ComplexEvent(ComplexEventType::DailyBonus) {}

    bool Check(const InfoPtr& info) override;
    void OnChildChanged(PlayerEvent& ev) override;
    void WriteJson(JsonValue& out) const override;
    void ReadJson(const JsonValue& in) override;

    int GetClaimed() const { return Claimed; }
    /// The calendar position, 1 for the first gift.
    int GetDay() const { return m_Day; }
    int GetCurrentDay() const { return m_CurrentDay; }

private:
    int Claimed = 0;
    int m_Day = 0;
    int m_CurrentDay = 0;
};

} // namespace Game::Events
