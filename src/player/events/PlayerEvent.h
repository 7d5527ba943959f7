#pragma once

#include "gamedata/json/JsonValue.h"
#include "player/events/GameEventInfo.h"

#include <memory>
#include <string>
#include <vector>

class PlayerInfo;

namespace Game::Events
{

class ComplexEvent;

/// The player's running copy of one timed-event definition. It refers to its definition by name and is bound to
/// it (SetInfo) after loading and at every check; it remembers what the player already received.
class PlayerEvent : public std::enable_shared_from_this<PlayerEvent>
{
public:
    using InfoPtr = std::shared_ptr<GameEventInfo>;

    PlayerEvent() = default;
    virtual ~PlayerEvent() = default;
    PlayerEvent(const PlayerEvent&) = delete;
    PlayerEvent& operator=(const PlayerEvent&) = delete;

    /// Binds the copy; a Local definition takes the copy's own window.
    virtual void SetInfo(const InfoPtr& info, PlayerInfo* playerInfo);
    /// Lets go of everything the copy holds outside itself (listeners, quests); called when it is dropped.
    virtual void Clear() {}
    virtual void Reset() {}
    /// Whether the copy goes into the save. An unbound copy is kept, since nothing says it could be dropped.
    virtual bool NeedToSaveMeta() const;
    /// Gives or counts what the definition's state asks for; true when the copy changed.
    virtual bool Check(const InfoPtr& info)
    {
        (void)info;
        return false;
    }

    /// The saved fields under their keys; the reader fills the same ones.
    virtual void WriteJson(JsonValue& out) const;
    virtual void ReadJson(const JsonValue& in);

    const std::string& EventName() const { return m_EventName; }
    GameEventType GetGameEventType() const { return m_GameEventType; }
    const InfoPtr& Info() const { return m_Info; }
    const std::shared_ptr<EventTiming>& GetEventTiming() const { return m_EventTiming; }
    void UpdateTiming(std::shared_ptr<EventTiming> timing) { m_EventTiming = std::move(timing); }
    PlayerInfo* GetPlayerInfo() const { return m_PlayerInfo; }
    /// While the profile's clock guard holds events back, no kind gives or counts anything.
    bool IsActive() const;

    /// The parent complex copy hears the copy's changes; one registration per parent.
    void AddChangesListener(ComplexEvent* listener);
    void RemoveChangesListener(ComplexEvent* listener);

protected:
    void NotifyChanged();

    InfoPtr m_Info;
    std::string m_EventName;
    GameEventType m_GameEventType = GameEventType::Complex;
    std::shared_ptr<EventTiming> m_EventTiming;
    std::vector<ComplexEvent*> m_Subs;
    PlayerInfo* m_PlayerInfo = nullptr;

    friend class PlayerEvents;
};

/// Declared by the game's class tree; nothing makes one.
class LevelUpEvent : public PlayerEvent
{
};

/// A gift given once, at the first check while events are active.
class LoginGiftEvent : public PlayerEvent
{
public:
    bool NeedToSaveMeta() const override { return true; }
    bool Check(const InfoPtr& info) override;
    void WriteJson(JsonValue& out) const override;
    void ReadJson(const JsonValue& in) override;

    bool Claimed = false;

protected:
    /// Gives the definition's gift; false when the definition is of another kind.
    virtual bool Give(const GameEventInfo& info) = 0;
    virtual void Announce() = 0;
};

class OnLoginResourcesEvent : public LoginGiftEvent
{
protected:
    bool Give(const GameEventInfo& info) override;
    void Announce() override;
};

class OnLoginItemsEvent : public LoginGiftEvent
{
protected:
    bool Give(const GameEventInfo& info) override;
    void Announce() override;
};

} // namespace Game::Events
