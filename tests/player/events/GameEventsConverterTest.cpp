/*
 * Parses small JSON event lists and checks the typed definitions that come out. Read hands each
 * literal to the converter, and the tests then walk the returned list, casting entries to the type
 * their gameEventType asks for. The first two tests follow what a folder or a complex event passes
 * to its children, and the last one collects inputs that must throw instead of giving a partial
 * list. The casts are static and the entries are taken by index, so the order of the list is part
 * of what is checked.
 */
#include "player/events/GameEventsConverter.h"

#include <chrono>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using namespace Game::Events;
using namespace std::chrono;

// Parsing throws on malformed text as well, so a typing slip in a literal would also satisfy a
// test that expects a throw.
std::shared_ptr<const GameEventsManager::Events> Read(const char* json)
{
    return Game::Utils::Json::Converters::GameEventsConverter::ReadJson(Game::JsonValue::parse(json));
}

TEST(GameEventsConverterTest, FoldersPassTheirParamsDown)
{
    // The folder gives no entry of its own: a takes its type and its enable=false from it, while b
    // overrides both.
    const auto events = Read(R"({
        "folder": {"params": {"isFolder": true, "enable": false, "gameEventType": "FreeDungeonEnter"},
                   "childs": {"a": {"params": {"name": "a"}},
                              "b": {"params": {"name": "b", "enable": true, "gameEventType": "OpenedDungeon",
                                               "dungeons": "X,Y"}}}},
        "boost": {"params": {"name": "boost", "gameEventType": "Multiplier", "gameEventVisibility": "Local"},
                  "childs": {"resources": {"childs": {"1": {"params": {"resourceType": "Magic", "resMultiplier": 2}}}}}}
    })");
    // The three are a, b and boost, in that order. An assertion is used because the lines below
    // index the list.
    ASSERT_EQ(events->size(), 3u);
    EXPECT_FALSE((*events)[0]->Enable);
    // No dungeons are named for a, and All is then true.
    EXPECT_TRUE(static_cast<const FreeDungeonEnterEventInfo&>(*(*events)[0]).All);
    EXPECT_TRUE((*events)[1]->Enable);
    EXPECT_EQ(static_cast<const OpenedDungeonEventInfo&>(*(*events)[1]).Dungeons, (std::vector<std::string>{"X", "Y"}));
    const auto& boost = static_cast<const MultiplierEventInfo&>(*(*events)[2]);
    EXPECT_FLOAT_EQ(boost.GetMultiplier(ResourceType::Magic), 2.0f);
    EXPECT_EQ(boost.m_GameEventVisibility, GameEventVisibility::Local);
}

TEST(GameEventsConverterTest, ComplexChildrenRunOnTheirDay)
{
    // The children are written as 3, 1, 2 but come out in key order, and the key picks the day of
    // the parent's period: 2 runs on 2 March, 3 on 3 March from 18:00.
    const auto events = Read(R"({"bonus": {
        "params": {"name": "bonus", "gameEventType": "Complex", "complexEventType": "ScoresEvent",
                   "gameEventPeriodicity": "OneTime", "dateFrom": "01.03.2026 00:00", "dateTo": "05.03.2026 23:59"},
        "childs": {
            "events": {"childs": {"3": {"params": {"gameEventType": "PointsRewardedQuestEvent", "questId": 4,
                                                   "eventTimePeriod": "18:00-20:00"}},
                                  "1": {"params": {"gameEventType": "PointsDependedQuestEvent"}},
                                  "2": {"params": {"gameEventType": "PointsDependedQuestEvent"}}}},
            "rewards": {"childs": {"a": {"params": {"neededPoints": 300}, "childs": {}},
                                   "b": {"params": {"neededPoints": 100},
                                         "childs": {"rewards": {"childs": {"1": {"params": {"resourceType": "Gems", "resourceAmount": 5}}}}}}}}}
    }})");
    ASSERT_EQ(events->size(), 1u);
    const auto& scores = static_cast<const ScoresEventInfo&>(*(*events)[0]);
    ASSERT_TRUE(scores.Events);
    ASSERT_EQ(scores.Events->size(), 3u);
    const auto& second = static_cast<const OneTimeEventTiming&>(*(*scores.Events)[1]->Timing);
    EXPECT_EQ(second.m_From, sys_days(year(2026) / March / 2));
    EXPECT_EQ(second.m_To, sys_days(year(2026) / March / 2) + hours(23) + minutes(59));
    const auto& third = static_cast<const OneTimeEventTiming&>(*(*scores.Events)[2]->Timing);
    EXPECT_EQ(third.m_From, sys_days(year(2026) / March / 3) + hours(18));
    // Parent is a plain pointer into the list, good only while events holds it.
    EXPECT_EQ((*scores.Events)[2]->Parent, &scores);
    ASSERT_EQ(scores.Rewards.size(), 2u);
    // Tiers are ordered by points: the 100 of b comes before the 300 of a.
    EXPECT_EQ(scores.Rewards[0].NeededPoints, 100);
    EXPECT_EQ(scores.Rewards[0].Resources.Resources().size(), 1u);
    EXPECT_FALSE(scores.HasMaxLimit());
}

TEST(GameEventsConverterTest, FaultsFailTheWholeList)
{
    // In order: no type, a login reward without its details, a multiplier inside a complex event,
    // a lone second day without dates, and one resource listed twice.
    for (
        const char* json : {
            R"({"a": {"params": {"name": "a"}}})",
            R"({"a": {"params": {"gameEventType": "OnLoginResources"}}})",
            R"({"a": {"params": {"gameEventType": "Complex"}, "childs": {"events": {"childs": {"1": {"params": {"gameEventType": "Multiplier"}}}}}}})",
            R"({"a": {"params": {"gameEventType": "Complex", "gameEventPeriodicity": "OneTime"},
                       "childs": {"events": {"childs": {"2": {"params": {"gameEventType": "SpecialOffer"}}}}}}})",
            R"({"a": {"params": {"gameEventType": "Multiplier"}, "childs": {"resources": {"childs": {
                 "1": {"params": {"resourceType": "Gems"}}, "2": {"params": {"resourceType": "Gems"}}}}}}})",
        })
        EXPECT_ANY_THROW(Read(json)) << json;
}

} // namespace
