/*
 * Binds a player's copy to its definition, saves and restores it, and gives login gifts once.
 * SetInfo must supply the player before Check can do anything, because IsActive is false without
 * one; Give and Announce rely on that and use the player unchecked. Check runs the kind's Give,
 * marks the copy claimed, tells the listening complex copies and then announces the claim. The
 * claimed flag is saved with the copy, so a reload does not open the gift again.
 */
#include "player/events/PlayerEvent.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "foundation/util/EnumHelper.h"
#include "player/ListFields.h"
#include "player/PlayerInfo.h"
#include "player/events/ComplexEvent.h"
#include "player/events/PlayerEventsConverter.h"

#include <algorithm>

namespace Game::Events
{

// A null definition unbinds the copy but leaves its name and type, so it can still be saved and
// matched by name later.
void PlayerEvent::SetInfo(const InfoPtr& info, PlayerInfo* playerInfo)
{
    m_PlayerInfo = playerInfo;
    m_Info = info;
    if (!info)
        return;
    m_EventName = info->EventName;
    m_GameEventType = info->GetGameEventType();
    if (info->m_GameEventVisibility != GameEventVisibility::Local)
        return;
    // Definition and copy then share one timing object. Without a window the definition keeps the
    // timing it has.
    if (m_EventTiming)
        info->UpdateTiming(m_EventTiming);
    else
        Engine::Log::Error("PlayerEvent: setInfo => EventTiming is null");
}

bool PlayerEvent::NeedToSaveMeta() const
{
    return !m_Info || m_Info->m_GameEventVisibility == GameEventVisibility::Local;
}

bool PlayerEvent::IsActive() const
{
    return m_PlayerInfo && m_PlayerInfo->AreEventsActive();
}

void PlayerEvent::AddChangesListener(ComplexEvent* listener)
{
    // Removing first keeps a repeated registration from notifying the same listener twice.
    RemoveChangesListener(listener);
    if (listener)
        m_Subs.push_back(listener);
}

void PlayerEvent::RemoveChangesListener(ComplexEvent* listener)
{
    std::erase(m_Subs, listener);
}

void PlayerEvent::NotifyChanged()
{
    // A copy: a listener may drop this copy from its parent.
    const std::vector<ComplexEvent*> subs = m_Subs;
    for (ComplexEvent* listener : subs)
        listener->OnChildChanged(*this);
}

void PlayerEvent::WriteJson(JsonValue& out) const
{
    out["name"] = m_EventName;
    out["gameEventType"] = Game::Utils::ToStringCached(m_GameEventType);
    JsonValue timing = nullptr;
    Game::Utils::Json::Converters::PlayerEventTimingConverter::WriteJson(m_EventTiming.get(), timing);
    out["gameEventTiming"] = std::move(timing);
}

// Restores only the saved fields; the definition and the player stay as they were until SetInfo.
void PlayerEvent::ReadJson(const JsonValue& in)
{
    m_EventName = Game::Player::ListValue<std::string>(in, "name");
    m_GameEventType = Game::Player::ListEnum(in, "gameEventType", GameEventType::Complex);
    const auto timing = in.find("gameEventTiming");
    m_EventTiming =
        timing == in.end() ? nullptr : Game::Utils::Json::Converters::PlayerEventTimingConverter::ReadJson(*timing);
}

bool LoginGiftEvent::Check(const InfoPtr& info)
{
    if (!IsActive() || Claimed || !info)
        return false;
    // A definition of another kind gives nothing and leaves the gift open for a later check.
    if (!Give(*info))
        return false;
    // Set before the notifications, so listeners see the gift as claimed and a nested Check stops
    // early.
    Claimed = true;
    NotifyChanged();
    Announce();
    return true;
}

void LoginGiftEvent::WriteJson(JsonValue& out) const
{
    PlayerEvent::WriteJson(out);
    out["claimed"] = Claimed;
}

void LoginGiftEvent::ReadJson(const JsonValue& in)
{
    PlayerEvent::ReadJson(in);
    Claimed = Game::Player::ListValue<bool>(in, "claimed");
}

bool OnLoginResourcesEvent::Give(const GameEventInfo& info)
{
    const auto* gift = dynamic_cast<const OnLoginResourcesEventInfo*>(&info);
    if (!gift)
        return false;
    m_PlayerInfo->GiveResources(gift->Resources);
    return true;
}

void OnLoginResourcesEvent::Announce()
{
    // Needs the copy to be owned by a shared_ptr; shared_from_this throws otherwise.
    m_PlayerInfo->GetEventManager().PlayerOnLoginResourcesEventRewardClaimed(
        m_PlayerInfo, std::static_pointer_cast<OnLoginResourcesEvent>(shared_from_this()));
}

bool OnLoginItemsEvent::Give(const GameEventInfo& info)
{
    const auto* gift = dynamic_cast<const OnLoginItemsEventInfo*>(&info);
    if (!gift)
        return false;
    // Collected for the log line only; null items are skipped here, yet GiveItems receives the
    // full list.
    std::string kinds;
    for (const auto& item : gift->Items)
    {
        if (!item)
            continue;
        if (!kinds.empty())
            kinds += ", ";
        kinds += "[" + Game::Utils::ToStringCached(item->m_ItemType) + "]";
    }
    Engine::Log::Warning("OnLoginItemsEvent: give resources => {}", kinds);
    m_PlayerInfo->GiveItems(&gift->Items);
    return true;
}

void OnLoginItemsEvent::Announce()
{
    m_PlayerInfo->GetEventManager().PlayerOnLoginItemsEventRewardClaimed(
        m_PlayerInfo, std::static_pointer_cast<OnLoginItemsEvent>(shared_from_this()));
}

} // namespace Game::Events
