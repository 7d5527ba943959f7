#pragma once

#include "player/events/PlayerEvent.h"

#include <functional>

class QuestBase;

namespace Game::Main
{
class EventManager;
}

namespace Game::Events
{

class ScoresEvent;

/// A child of a scores event that owns an events quest: it gives or restarts the quest on each new day of the
/// event and takes it away when the copy is dropped. Subscribed to the bus at most once.
class EventQuestCopy : public PlayerEvent
{
public:
    ~EventQuestCopy() override;

    void SetInfo(const InfoPtr& info, PlayerInfo* playerInfo) override;
    void Clear() override;
    void Reset() override;
    bool NeedToSaveMeta() const override { return true; }

    /// The definition's quest id; 0 while unbound.
    int QuestId() const;
    bool IsSubscribed() const { return static_cast<bool>(m_Leave); }

protected:
    /// Joins the bus and answers how to leave it again; the answer must not call back into the copy, since
    /// the base's destructor runs it.
    virtual std::function<void()> Subscribe(Game::Main::EventManager& bus) = 0;

private:
    void SubscribeOnce();
    void RestartQuest();

    /// Leaves the bus; empty while not subscribed.
    std::function<void()> m_Leave;
};

/// Completing its quest earns the parent scores event the quest's points, once per day.
class PointsRewardedQuestEvent : public EventQuestCopy
{
public:
    void Reset() override;
    void WriteJson(JsonValue& out) const override;
    void ReadJson(const JsonValue& in) override;

    /// The player's active events quest of the copy's id, or nullptr.
    QuestBase* Quest() const;
    void OnQuestCompleted(QuestBase* quest, PlayerInfo* player);

    bool Claimed = false;

protected:
    std::function<void()> Subscribe(Game::Main::EventManager& bus) override;
};

/// Its quest's points task follows the day's points of the parent scores event.
class PointsDependedQuestEvent : public EventQuestCopy
{
public:
    void WriteJson(JsonValue& out) const override;

    void OnEventDailyPointsChanged(const std::shared_ptr<ScoresEvent>& ev, int points);

protected:
    std::function<void()> Subscribe(Game::Main::EventManager& bus) override;
};

} // namespace Game::Events
