/*
 * Turns the Events tree into definition objects. ReadJson passes each root entry to ParseNode,
 * which merges folder params downwards and hands each leaf to ParseEvent. ParseEvent picks the
 * class by "gameEventType" and fills the common fields; for a Complex definition it calls
 * ParseComplexEvent, which writes a timing into each child's params and calls ParseEvent again.
 * Such children hang under their parent and do not appear in the flat list. Faults are thrown and
 * not caught here, except that an item that parses to null is logged and skipped.
 */
#include "player/events/GameEventsConverter.h"

#include "engine/core/Log.h"
#include "foundation/util/EnumHelper.h"
#include "gamedata/converters/ListTree.h"
#include "gamedata/converters/SplitText.h"
#include "gamedata/converters/StringToDateConverter.h"
#include "player/ListFields.h"
#include "player/balance/BasicParamsConverter.h"
#include "player/quests/ItemsRewardConverter.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Converters = Game::Utils::Json::Converters;
using namespace Game::Events;
using Game::JsonValue;
using Game::Player::ListEnum;
using Game::Player::ListText;
using Game::Player::ListValue;
using Game::Utils::EnumHelper;

namespace
{

// The fallback is static so that the returned reference stays valid; a node without params then
// reads as all defaults.
const JsonValue& ParamsOf(const JsonValue& node)
{
    static const JsonValue empty = JsonValue::object();
    const JsonValue* params = Converters::ListTree::Params(node);
    return params ? *params : empty;
}

/// The children of a required block "childs"/name/"childs".
const JsonValue& Block(const JsonValue& node, const char* name)
{
    const JsonValue* childs = Converters::ListTree::Childs(node);
    if (!childs || !childs->contains(name))
        throw std::out_of_range(std::string("Events: a definition without its \"") + name + "\" block");
    const JsonValue* block = Converters::ListTree::Childs((*childs)[name]);
    if (!block)
        throw std::out_of_range(std::string("Events: the \"") + name + "\" block has no children");
    return *block;
}

// Gives nullptr both for a missing name and for a block without children, so callers treat the two
// alike. The contains test must come before the lookup, since a const lookup does not insert a
// missing key.
const JsonValue* OptionalBlock(const JsonValue& node, const char* name)
{
    const JsonValue* childs = Converters::ListTree::Childs(node);
    return childs && childs->contains(name) ? Converters::ListTree::Childs((*childs)[name]) : nullptr;
}

// Splits a comma list: "a,b" gives two names. Empty text returns before the split and gives an
// empty list, which FreeDungeonEnter takes as all dungeons.
std::vector<std::string> Names(const JsonValue& params, const char* key)
{
    std::vector<std::string> names;
    const std::string text = ListValue<std::string>(params, key, "");
    if (text.empty())
        return names;
    for (std::string_view name : Converters::SplitText(text, ','))
        names.emplace_back(name);
    return names;
}

// Adds one price entry per child, whatever its key; two entries for the same resource are both
// pushed, not summed here.
Price ReadResources(const JsonValue& block)
{
    Price price;
    for (const auto& [key, node] : block.items())
        price.Resources().push_back(Game::Models::BasicParamsConverter::ReadPriceEntry(ParamsOf(node)));
    return price;
}

// The result can be shorter than the block, because a null item is left out.
std::vector<std::shared_ptr<Item>> ReadItems(const JsonValue& block)
{
    std::vector<std::shared_ptr<Item>> items;
    for (const auto& [key, node] : block.items())
        if (auto item = Converters::ItemsRewardConverter::ParseItem(ParamsOf(node)))
            items.push_back(std::move(item));
        else
            Engine::Log::Error("ParseItem: null");
    return items;
}

// Declared ahead because ParseComplexEvent and ParseEvent call each other. The params travel apart
// from the node, since callers pass merged or rewritten ones instead of the node's own.
std::shared_ptr<GameEventInfo> ParseEvent(const JsonValue& node, const JsonValue& pms);

// Drops the time of day, so a 14:30 start comes out as its date alone. The caller's format ends in
// a space, which lets an "HH:mm" text be appended directly.
std::string DateText(const Converters::StringToDateConverter& dates, EventTiming::DateTime day)
{
    return dates.Format(Converters::DateTime(std::chrono::floor<std::chrono::days>(day).time_since_epoch()));
}

// Builds the children first, then the complex object that owns them. The parent's dates decide
// when each child runs: daily children all span the whole window, others get the single day their
// key names.
std::shared_ptr<GameEventInfo> ParseComplexEvent(const JsonValue& node, const JsonValue& pms)
{
    const bool daily = ListValue<bool>(pms, "daily", false);
    const auto kind = ListEnum(pms, "complexEventType", ComplexEventType::None);
    const JsonValue& children = Block(node, "events");

    const auto parentTiming = std::dynamic_pointer_cast<OneTimeEventTiming>(
        EventTiming::ParseTiming(ListEnum(pms, "gameEventPeriodicity", GameEventPeriodicity::Daily), pms));
    // The loop below reads the parent's dates without a null check. Without children it never
    // runs, so any periodicity is accepted then.
    if (!children.empty() && !parentTiming)
        throw std::invalid_argument("Events: a complex definition with children needs a one-time timing");

    const Converters::StringToDateConverter dates("dd.MM.yyyy ");
    const std::size_t count = children.size();
    // Daily children are appended in document order. Numbered ones get their slots up front,
    // because keys may come in any order. As each key must name a free day within the count, no
    // slot stays empty: three children must be keyed 1, 2 and 3, while 1, 2 and 4 fails.
    GameEventInfo::Children list(daily ? 0 : count);
    for (const auto& [key, child] : children.items())
    {
        // A copy, because the source tree is const and the timing keys are rewritten. Unlike a
        // folder, a complex definition does not pass its other params down.
        JsonValue params = ParamsOf(child);
        std::string period = ListValue<std::string>(params, "eventTimePeriod", "");
        if (period.empty())
            period = PeriodicEventTiming::DEF_PERIOD;
        const auto ends = Converters::SplitText(period, '-');
        // Only the number of parts is checked here; "10:00-18:00" gives the two ends that are
        // appended to the dates below.
        if (ends.size() != 2)
            throw std::invalid_argument("Events: the child period \"" + period + "\" is no \"HH:mm-HH:mm\"");
        if (daily)
        {
            // Overwrites any periodicity the child states. The child's key is not read in this
            // branch, so it need not be a number.
            params["gameEventPeriodicity"] = "Daily";
            params["dateFrom"] = DateText(dates, parentTiming->m_From) + std::string(ends[0]);
            params["dateTo"] = DateText(dates, parentTiming->m_To) + std::string(ends[1]);
            list.push_back(ParseEvent(child, params));
            continue;
        }
        int day = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), day);
        // The whole key must be a number, so "2a" is refused. The range test comes before the slot
        // test, which would otherwise index outside the list. The slot test catches "2" and "02",
        // which are different keys for the same day.
        if (error != std::errc() || end != key.data() + key.size() || day < 1 || day > static_cast<int>(count) ||
            list[static_cast<std::size_t>(day - 1)])
            throw std::invalid_argument("Events: \"" + key + "\" names no free day of its complex definition");
        // Day 1 is the parent's start date, so key "3" adds two days.
        const EventTiming::DateTime date = parentTiming->m_From + std::chrono::days(day - 1);
        params["gameEventPeriodicity"] = "OneTime";
        params["dateFrom"] = DateText(dates, date) + std::string(ends[0]);
        params["dateTo"] = DateText(dates, date) + std::string(ends[1]);
        list[static_cast<std::size_t>(day - 1)] = ParseEvent(child, params);
    }

    std::shared_ptr<ComplexEventInfo> complex;
    if (kind == ComplexEventType::ScoresEvent)
    {
        auto scores = std::make_shared<ScoresEventInfo>();
        // An absent limit becomes -1, the value HasMaxLimit and HasDailyLimit read as no limit.
        scores->MaxPoints = ListValue<int>(pms, "maxPoints", -1);
        scores->DailyPointsMax = ListValue<int>(pms, "dailyPointsMax", -1);
        scores->m_ImageName = ListValue<std::string>(pms, "image", "");
        scores->m_ScoresIconName = ListText(pms, "icon");
        for (const auto& [key, tierNode] : Block(node, "rewards").items())
        {
            ScoresEventInfo::Reward reward;
            reward.NeededPoints = ListValue<int>(ParamsOf(tierNode), "neededPoints", 0);
            // A tier must have "childs", but either block inside may be absent, leaving the price
            // or the items empty.
            if (!Converters::ListTree::Childs(tierNode))
                throw std::out_of_range("Events: a reward tier without \"childs\"");
            if (const JsonValue* resources = OptionalBlock(tierNode, "rewards"))
                reward.Resources = ReadResources(*resources);
            if (const JsonValue* items = OptionalBlock(tierNode, "items"))
                reward.Items = ReadItems(*items);
            scores->Rewards.push_back(std::move(reward));
        }
        // Tiers with equal points keep their document order: 50, 10, 50 becomes 10, then the first
        // 50, then the second.
        std::stable_sort(scores->Rewards.begin(), scores->Rewards.end(),
                         [](const auto& a, const auto& b) { return a.NeededPoints < b.NeededPoints; });
        complex = scores;
    }
    else
        complex = std::make_shared<ComplexEventInfo>();
    complex->m_ComplexEventType = kind;
    complex->IsDaily = daily;
    // Runs on the finished object, since each child stores its address as parent. An empty list is
    // still stored as present, so without a days duration the local length is 0.
    complex->SetChildren(std::move(list));
    return complex;
}

std::shared_ptr<GameEventInfo> ParseEvent(const JsonValue& node, const JsonValue& pms)
{
    const std::string typeName = ListValue<std::string>(pms, "gameEventType", "");
    if (typeName.empty())
        throw std::invalid_argument("No event type attribute: " + node.dump());
    std::shared_ptr<GameEventInfo> event;
    // Each enumerator has a case that sets the event, and the code after the switch dereferences
    // it; a new type needs its own case here.
    switch (EnumHelper::ParseEnum<GameEventType>(typeName))
    {
    case GameEventType::Complex:
        event = ParseComplexEvent(node, pms);
        break;
    case GameEventType::OnLoginResources:
    {
        auto login = std::make_shared<OnLoginResourcesEventInfo>();
        login->Resources = ReadResources(Block(node, "resources"));
        event = login;
        break;
    }
    case GameEventType::OnLoginItems:
    {
        auto login = std::make_shared<OnLoginItemsEventInfo>();
        login->Items = ReadItems(Block(node, "items"));
        event = login;
        break;
    }
    case GameEventType::Multiplier:
    {
        auto multiplier = std::make_shared<MultiplierEventInfo>();
        for (const auto& [key, factor] : Block(node, "resources").items())
        {
            const JsonValue& params = ParamsOf(factor);
            // An entry without a type counts as Magic, so two untyped entries clash below just
            // like two that name the same resource.
            const int type = static_cast<int>(ListEnum(params, "resourceType", ResourceType::Magic));
            if (!multiplier->m_Multipliers.emplace(type, ListValue<float>(params, "resMultiplier", 0.0f)).second)
                throw std::invalid_argument("Events: a multiplier names one resource twice");
        }
        event = multiplier;
        break;
    }
    case GameEventType::FreeDungeonEnter:
    {
        auto free = std::make_shared<FreeDungeonEnterEventInfo>();
        free->Dungeons = Names(pms, "dungeons");
        free->All = free->Dungeons.empty();
        event = free;
        break;
    }
    case GameEventType::OpenedDungeon:
    {
        auto opened = std::make_shared<OpenedDungeonEventInfo>();
        opened->Dungeons = Names(pms, "dungeons");
        event = opened;
        break;
    }
    case GameEventType::PointsRewardedQuestEvent:
    {
        auto quest = std::make_shared<PointsRewardedQuestEventInfo>();
        quest->QuestId = ListValue<int>(pms, "questId", 0);
        event = quest;
        break;
    }
    case GameEventType::PointsDependedQuestEvent:
    {
        auto quest = std::make_shared<PointsDependedQuestEventInfo>();
        quest->QuestId = ListValue<int>(pms, "questId", 0);
        event = quest;
        break;
    }
    case GameEventType::SpecialOffer:
    {
        auto offer = std::make_shared<SpecialOfferEventInfo>();
        offer->Products = Names(pms, "products");
        event = offer;
        break;
    }
    }
    // The common fields come from the merged params, so a folder with "enable" false switches off
    // each leaf below it that sets no value of its own.
    event->EventName = ListValue<std::string>(pms, "name", "");
    event->m_GameEventVisibility = ListEnum(pms, "gameEventVisibility", GameEventVisibility::Global);
    event->Enable = ListValue<bool>(pms, "enable", true);
    event->NeedSaveToHistory = ListValue<bool>(pms, "saveToHistory", false);
    event->m_IconName = ListText(pms, "iconName");
    event->m_Description = ListText(pms, "description");
    // This first call only sets the timing; the next call, made when a player's copy lends its
    // window, puts this one aside as the list's timing.
    event->UpdateTiming(
        EventTiming::ParseTiming(ListEnum(pms, "gameEventPeriodicity", GameEventPeriodicity::Daily), pms));
    return event;
}

// Params already on the node win over inherited ones, so the nearest folder that sets a key
// decides it.
void ParseNode(const JsonValue& node, Game::Events::GameEventsManager::Events& result, const JsonValue* parentPms)
{
    JsonValue params = ParamsOf(node);
    // Read before the merge: otherwise a leaf would inherit "isFolder" from its folder and be
    // walked as one instead of parsed.
    const bool folder = ListValue<bool>(params, "isFolder", false);
    if (parentPms)
        for (const auto& [key, value] : parentPms->items())
            if (!params.contains(key))
                params[key] = value;
    if (!folder)
    {
        result.push_back(ParseEvent(node, params));
        return;
    }
    // Passes the merged params, so values from outer folders reach deeper levels too. A folder
    // without children adds nothing.
    if (const JsonValue* childs = Converters::ListTree::Childs(node))
        for (const auto& [key, child] : childs->items())
            ParseNode(child, result, &params);
}

} // namespace

// The list is built locally and returned only when complete, so a throw leaves no partial list
// behind.
std::shared_ptr<const GameEventsManager::Events> Converters::GameEventsConverter::ReadJson(const JsonValue& root)
{
    if (!root.is_object())
        throw std::invalid_argument("Events: the list is no object");
    auto events = std::make_shared<GameEventsManager::Events>();
    for (const auto& [key, node] : root.items())
        ParseNode(node, *events, nullptr);
    return events;
}
