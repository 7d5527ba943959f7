/*
 * Checks the saved form of a player's events by reading JSON into event objects and writing it out
 * again. The first test demands that a mixed list survives this unchanged, and the second
 * separates the missing or odd keys that are tolerated from those that throw.
 */
#include "player/events/PlayerEventsConverter.h"

#include "player/events/ComplexEvent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Game::Events;
using Game::JsonValue;
using Game::Utils::Json::Converters::PlayerEventsConverter;

namespace
{

// Reading and writing are tested as a pair: a key that either side drops or renames makes the
// result differ from the input.
JsonValue RoundTrip(const JsonValue& stored)
{
    JsonValue out;
    PlayerEventsConverter::WriteJson(PlayerEventsConverter::ReadJson(stored), out);
    return out;
}

TEST(PlayerEventsConverterTest, EveryKindComesBackAsItWasStored)
{
    // The samples cover keys that change with the kind: claimed is a flag on a login item but a
    // number on the daily bonus, and a timing is either null or carries just the dates, hours or
    // week day its entry uses.
    const JsonValue stored = JsonValue::parse(R"([
        {"name": "cal", "gameEventType": "Complex", "gameEventTiming": null,
         "activeEvents": [{"name": "g3", "gameEventType": "OnLoginItems", "gameEventTiming": null, "claimed": true}],
         "complexEventType": "DailyBonus", "claimed": 3, "day": 3, "currentDay": 20513},
        {"name": "pts", "gameEventType": "Complex", "gameEventTiming": null,
         "activeEvents": [{"name": "q7", "gameEventType": "PointsRewardedQuestEvent", "gameEventTiming": null,
                           "claimed": false},
                          {"name": "q8", "gameEventType": "PointsDependedQuestEvent", "gameEventTiming": null}],
         "complexEventType": "ScoresEvent", "progress": [true, false], "todayPoints": 40, "totalPoints": 140,
         "currentDay": 20513},
        {"name": "shop", "gameEventType": "Complex", "gameEventTiming": null, "activeEvents": [],
         "complexEventType": "BundleEvent", "day": 2, "currentDay": 20512},
        {"name": "xp2", "gameEventType": "Multiplier",
         "gameEventTiming": {"gameEventPeriodicity": "OneTime", "days": 1.5, "fromNow": true,
                             "dateFrom": "01.03.2026 09:00", "dateTo": "02.03.2026 21:00"}},
        {"name": "daily", "gameEventType": "SpecialOffer",
         "gameEventTiming": {"gameEventPeriodicity": "Weekly", "days": -1.0, "fromNow": false,
                             "eventTimePeriod": "10:00-12:00", "weekDay": 2}}
    ])");
    EXPECT_EQ(RoundTrip(stored), stored);
}

TEST(PlayerEventsConverterTest, LenientAndStrictKeys)
{
    // Four entries give three events, so the indexes below are shifted by one: odd is 0, q8 is 1
    // and plain is 2.
    const auto events = PlayerEventsConverter::ReadJson(JsonValue::parse(R"([
        {"name": "lost"},
        {"name": "odd", "gameEventType": "Unheard"},
        {"name": "q8", "gameEventType": "PointsDependedQuestEvent", "QuestId": 8},
        {"name": "plain", "gameEventType": "Complex"}
    ])"));
    ASSERT_EQ(events.size(), 3u) << "a copy without a kind is dropped";
    EXPECT_EQ(events[0]->GetGameEventType(), GameEventType::Complex) << "an unknown kind reads as Complex";
    JsonValue unbound;
    // The QuestId of 8 was in the input, yet reading alone does not bind the event to a quest.
    events[1]->WriteJson(unbound);
    EXPECT_FALSE(unbound.contains("QuestId")) << "written only while bound";
    // A missing activeEvents key reads as no children. The reference cast throws if the event is
    // of another class.
    EXPECT_TRUE(dynamic_cast<const ComplexEvent&>(*events[2]).GetActiveEvents().empty());
    EXPECT_TRUE(PlayerEventsConverter::ReadJson(JsonValue()).empty());

    // Timing faults are not forgiven the way an unknown kind is: a missing periodicity or a date
    // not written like 01.03.2026 09:00 throws. So does a root that is an object, while a null
    // root above gives an empty list.
    for (const char* bad : {
             R"([{"name": "t", "gameEventType": "Multiplier", "gameEventTiming": {"days": 1}}])",
             R"([{"name": "t", "gameEventType": "Multiplier", "gameEventTiming": {"gameEventPeriodicity": ""}}])",
             R"([{"name": "t", "gameEventType": "Multiplier",
                  "gameEventTiming": {"gameEventPeriodicity": "OneTime", "dateFrom": "2026-03-01"}}])",
             R"({"name": "t"})",
         })
        EXPECT_ANY_THROW(PlayerEventsConverter::ReadJson(JsonValue::parse(bad))) << bad;
}

} // namespace
