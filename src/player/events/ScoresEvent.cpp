/*
 * Runs a points event: completed quest children add to a daily and a total counter, and the total
 * opens reward tiers that are claimed by index. Check turns the day, clearing today's points,
 * resetting the children and starting those that are due. OnChildChanged reads the points from the
 * finished quest, books them through AddPoints and announces the day's figure on the bus, where
 * PointsDependedQuestEvent copies pick it up.
 */
#include "player/events/ScoresEvent.h"

#include "engine/core/Log.h"
#include "foundation/events/EventManager.h"
#include "player/ListFields.h"
#include "player/PlayerInfo.h"
#include "player/balance/Price.h"
#include "player/events/EventQuestLink.h"
#include "player/events/QuestEvents.h"

#include <algorithm>
#include <limits>

namespace Game::Events
{

const ScoresEventInfo* ScoresEvent::Definition() const
{
    return dynamic_cast<const ScoresEventInfo*>(m_Info.get());
}

void ScoresEvent::SetInfo(const InfoPtr& info, PlayerInfo* playerInfo)
{
    ComplexEvent::SetInfo(info, playerInfo);
    const ScoresEventInfo* definition = Definition();
    // Flags loaded from the save are kept, whatever their number. A save with 3 flags stays at 3
    // even if the definition lists 5 tiers, which is why ClaimReward checks the index against both
    // sizes.
    if (!m_HasProgress && definition)
    {
        m_Progress.assign(definition->Rewards.size(), false);
        m_HasProgress = true;
    }
}

bool ScoresEvent::Check(const InfoPtr& info)
{
    if (!IsActive() || !info)
        return false;
    bool changed = CheckCurrentActive(*info);
    const bool newDay = TakeNewDay(m_CurrentDay);
    if (newDay)
    {
        // Only the daily counter starts over; TotalPoints carries on through the whole event.
        TodayPoints = 0;
        changed = true;
    }
    const auto* complex = dynamic_cast<const ComplexEventInfo*>(info.get());
    // Children of an event that is not daily are neither reset nor started by the loop below.
    if (!complex || !complex->IsDaily)
        return changed;
    for (const InfoPtr& definition : ChildrenOf(*info))
    {
        if (!definition)
            continue;
        // A child that already runs is reset on a new day only, so repeated checks within a day
        // leave its quest's progress alone.
        if (const EventPtr child = FindChild(definition->EventName))
        {
            if (newDay)
                child->Reset();
        }
        else if (definition->IsGoingOn())
        {
            // Reset is what starts the child's quest, so a new child gets it at once, even in the
            // middle of a day.
            CreateChild(definition, true)->Reset();
            changed = true;
        }
    }
    return changed;
}

void ScoresEvent::OnChildChanged(PlayerEvent& ev)
{
    ComplexEvent::OnChildChanged(ev);
    if (!IsActive())
        return;
    Engine::Log::Warning("OnChildChanged: TodayPoints[{}], TotalPoints[{}], {}", TodayPoints, TotalPoints,
                         ev.EventName());
    auto* rewarded = dynamic_cast<PointsRewardedQuestEvent*>(&ev);
    if (!rewarded)
        return;
    // The points come from the live quest, so it must still be in the active list when the child
    // reports its change.
    QuestBase* quest = rewarded->Quest();
    if (!quest)
    {
        Engine::Log::Error("No quest: {}", rewarded->QuestId());
        return;
    }
    const ScoresEventInfo* definition = Definition();
    if (!definition)
        return;
    // Once the total limit is reached, today's points stand still as well, yet the bus event below
    // is still sent with the unchanged figure.
    if (!definition->HasMaxLimit() || TotalPoints < definition->GetMaxLimit())
        for (const OneResource& entry : QuestLink::GetReward(*quest).Resources())
            if (entry.m_Type == ResourceType::EventPoint)
                AddPoints(entry.Amount(), *definition);
    m_PlayerInfo->GetEventManager().EventDailyPointsChanged(std::static_pointer_cast<ScoresEvent>(shared_from_this()),
                                                            TodayPoints);
}

// Books points under both limits, and the total grows only by what the day accepted. With 90
// points today, a daily limit of 100 and a total of 480, a gain of 30 gives 100 today and 490 in
// total. A total limit of 485 would cut the total to 485 and leave today at 100. Sums are made in
// long long, so they cannot overflow before the cap.
void ScoresEvent::AddPoints(int points, const ScoresEventInfo& info)
{
    constexpr long long MAX = std::numeric_limits<int>::max();
    const long long before = TodayPoints;
    long long today = std::min(before + points, MAX);
    // A day already at or over its limit keeps its value: 90 points under a limit of 80 stay 90
    // and add nothing to the total.
    if (info.HasDailyLimit())
        today = before < info.GetDailyLimit() ? std::min<long long>(today, info.GetDailyLimit()) : before;
    TodayPoints = static_cast<int>(today);
    long long total = std::min(static_cast<long long>(TotalPoints) + (today - before), MAX);
    if (info.HasMaxLimit())
        total = std::min<long long>(total, info.GetMaxLimit());
    TotalPoints = static_cast<int>(total);
}

VeskErrors ScoresEvent::ClaimReward(int index)
{
    const ScoresEventInfo* definition = Definition();
    if (!definition || !m_PlayerInfo || index < 0 || index >= static_cast<int>(m_Progress.size()) ||
        index >= static_cast<int>(definition->Rewards.size()))
        return VeskErrors::InvalidArgument;
    if (m_Progress[static_cast<size_t>(index)])
        return VeskErrors::AlreadyClaimed;
    const ScoresEventInfo::Reward& tier = definition->Rewards[static_cast<size_t>(index)];
    // Points are compared and not spent, so one total can open several tiers, in whatever order
    // they are claimed.
    if (TotalPoints < tier.NeededPoints)
        return VeskErrors::NotEnoughPoints;
    m_PlayerInfo->GiveResources(tier.Resources);
    m_PlayerInfo->GiveItems(&tier.Items);
    // Marked before the event goes out, so listeners already see the tier as claimed.
    m_Progress[static_cast<size_t>(index)] = true;
    m_PlayerInfo->GetEventManager().ScoreEventRewardWasClaimed(
        m_PlayerInfo, std::static_pointer_cast<ScoresEvent>(shared_from_this()), index);
    return VeskErrors::NoError;
}

void ScoresEvent::WriteJson(JsonValue& out) const
{
    ComplexEvent::WriteJson(out);
    // Null means never bound, while an empty array means bound to a definition without tiers.
    // ReadJson keeps the two apart, and SetInfo sizes the flags only for the first.
    if (m_HasProgress)
    {
        JsonValue progress = JsonValue::array();
        for (const bool claimed : m_Progress)
            progress.push_back(claimed);
        out["progress"] = std::move(progress);
    }
    else
        out["progress"] = nullptr;
    out["todayPoints"] = TodayPoints;
    out["totalPoints"] = TotalPoints;
    out["currentDay"] = m_CurrentDay;
}

void ScoresEvent::ReadJson(const JsonValue& in)
{
    ComplexEvent::ReadJson(in);
    const auto progress = in.find("progress");
    m_HasProgress = progress != in.end() && !progress->is_null();
    m_Progress.clear();
    if (m_HasProgress)
        for (const JsonValue& claimed : progress->get_ref<const JsonValue::array_t&>())
            m_Progress.push_back(claimed.get<bool>());
    TodayPoints = Game::Player::ListValue<int>(in, "todayPoints");
    TotalPoints = Game::Player::ListValue<int>(in, "totalPoints");
    m_CurrentDay = Game::Player::ListValue<int>(in, "currentDay");
}

} // namespace Game::Events
