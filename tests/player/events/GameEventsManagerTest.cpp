/*
 * Builds event definitions by hand, without the converter, and checks lookup by name, the rule for
 * being on, the link from child to parent and the choice of icon. The manager works on a shared
 * list handed over with LoadEvents, and the icon test replaces the picture tables with a fake that
 * records which one was asked.
 */
#include "engine/render/Sprite.h"
#include "player/events/GameEventInfo.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using namespace Game::Events;

// Needs no dates or hours, so the tests using it do not depend on the clock.
std::shared_ptr<EventTiming> AlwaysOn()
{
    return EventTiming::ParseTiming(GameEventPeriodicity::Daily, Game::JsonValue::object());
}

TEST(GameEventsManagerTest, FindsTheFirstOfANameAndIsAbsentWithoutAList)
{
    GameEventsManager manager;
    EXPECT_EQ(manager.GetEvents(), nullptr);
    EXPECT_EQ(manager.GetEventByName("a"), nullptr);

    auto events = std::make_shared<GameEventsManager::Events>();
    // Both entries are called boost, with Magic multipliers of 1.5 and 2.5, so the value tells
    // which one the lookup returned.
    for (int i = 0; i < 2; ++i)
    {
        auto event = std::make_shared<MultiplierEventInfo>();
        event->EventName = "boost";
        event->m_Multipliers[static_cast<int>(ResourceType::Magic)] = 1.5f + static_cast<float>(i);
        events->push_back(event);
    }
    manager.LoadEvents(events);
    ASSERT_NE(manager.GetEvents(), nullptr);
    const auto* boost = static_cast<const MultiplierEventInfo*>(manager.GetEventByName("boost"));
    ASSERT_NE(boost, nullptr);
    EXPECT_FLOAT_EQ(boost->GetMultiplier(ResourceType::Magic), 1.5f);
    EXPECT_FALSE(boost->HasMultiplier(ResourceType::Gems));
    // An unset multiplier throws instead of reading as 1, so callers ask HasMultiplier first.
    EXPECT_THROW(boost->GetMultiplier(ResourceType::Gems), std::out_of_range);
    EXPECT_EQ(manager.GetEventByName("Boost"), nullptr);

    // An empty list still counts as loaded; only a manager that was given no list answers null.
    manager.LoadEvents(std::make_shared<GameEventsManager::Events>());
    EXPECT_NE(manager.GetEvents(), nullptr);
}

TEST(GameEventsManagerTest, DefinitionsAreOnOnlyWhenEnabledAndChildrenKnowTheirParent)
{
    ScoresEventInfo scores;
    EXPECT_EQ(scores.GetGameEventType(), GameEventType::Complex);
    EXPECT_EQ(scores.m_ComplexEventType, ComplexEventType::ScoresEvent);
    EXPECT_FALSE(scores.HasDailyLimit());
    EXPECT_EQ(scores.GetDailyLimit(), -1);
    EXPECT_FALSE(scores.IsGoingOn());
    // Until a timing is set the event is off, although nothing has disabled it. Afterwards
    // Enable=false outweighs a timing that is running.
    scores.UpdateTiming(AlwaysOn());
    EXPECT_TRUE(scores.IsGoingOn());
    scores.Enable = false;
    EXPECT_FALSE(scores.IsGoingOn());

    auto quest = std::make_shared<PointsRewardedQuestEventInfo>();
    scores.SetChildren(GameEventInfo::Children{quest});
    EXPECT_EQ(quest->Parent, &scores);
    EXPECT_TRUE(FreeDungeonEnterEventInfo().All);
}

} // namespace

namespace
{

/// Names the table each picture came from.
class NamingIcons : public Game::Events::IEventIcons
{
public:
    SpritePtr GetGestureSprite(const std::string& name) const override { return Named("gesture:" + name); }
    SpritePtr GetIcon(const std::string& name) const override { return Named("resource:" + name); }

private:
    // GetIcon("Gems") gives a sprite named "resource:Gems", so a lookup in the wrong table shows
    // in the name.
    static SpritePtr Named(std::string name)
    {
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->name = std::move(name);
        return sprite;
    }
};

TEST(GameEventsManagerTest, IconsComeFromTheTableOfTheKind)
{
    const NamingIcons icons;
    Game::Events::MultiplierEventInfo booster;
    // Without an icon name the tables are not asked at all, since the fake would have returned a
    // sprite.
    EXPECT_EQ(booster.GetIconSprite(icons), nullptr);
    booster.m_IconName = "xp";
    EXPECT_EQ(booster.GetIconSprite(icons)->name, "gesture:xp");
    Game::Events::SpecialOfferEventInfo offer;
    offer.m_IconName = "Gems";
    EXPECT_EQ(offer.GetIconSprite(icons)->name, "resource:Gems");
}

} // namespace
