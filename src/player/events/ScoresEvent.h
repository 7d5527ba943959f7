#pragma once

#include "foundation/util/VeskErrors.h"
#include "player/events/ComplexEvent.h"

#include <optional>

namespace Game::Events
{

/// A points event: its children are events quests whose completion earns points toward reward tiers, within a
/// daily and a total limit.
class ScoresEvent : public ComplexEvent
{
public:
    ScoresEvent() : ComplexEvent(ComplexEventType::ScoresEvent) {}

    void SetInfo(const InfoPtr& info, PlayerInfo* playerInfo) override;
    bool Check(const InfoPtr& info) override;
    void OnChildChanged(PlayerEvent& ev) override;
    void WriteJson(JsonValue& out) const override;
    void ReadJson(const JsonValue& in) override;

    /// Gives a reached tier once; allowed also while events are held back.
    VeskErrors ClaimReward(int index);

    /// Claimed flag per reward tier; empty until first bound.
    const std::vector<bool>& GetProgress() const { return m_Progress; }
    int GetTodayPoints() const { return TodayPoints; }
    int GetTotalPoints() const { return TotalPoints; }
    int GetCurrentDay() const { return m_CurrentDay; }

private:
    const ScoresEventInfo* Definition() const;
    void AddPoints(int points, const ScoresEventInfo& info);

    std::vector<bool> m_Progress;
    bool m_HasProgress = false;
    int TodayPoints = 0;
    int TotalPoints = 0;
    int m_CurrentDay = 0;
};

} // namespace Game::Events
