#pragma once

#include "player/events/ComplexEvent.h"

namespace Game::Events
{

/// A bundle event: when its definition is daily, all its children are made anew on every new day.
class BundleEvent : public ComplexEvent
{
public:
    BundleEvent() : ComplexEvent(ComplexEventType::BundleEvent) {}

    bool Check(const InfoPtr& info) override;
    void WriteJson(JsonValue& out) const override;
    void ReadJson(const JsonValue& in) override;

    /// The number of new days seen since the copy was made.
    int GetDay() const { return m_Day; }
    int GetCurrentDay() const { return m_CurrentDay; }

private:
    int m_Day = 0;
    int m_CurrentDay = 0;
};

} // namespace Game::Events
