/*
 * Reads the fixture balance list through BasicParamsConverter and checks the values, the refusals
 * and the answers given after installation. BasicFixture builds a fresh JSON list for each use, so
 * a test may damage its copy without touching the next one. ReadJson returns a model or throws;
 * BasicParams::InitParams then makes that model the one its static functions answer from. That
 * state, like the experience curve, outlives a test. The last test leaves the list aside and works
 * on Price, whose entries may be shared with whoever handed them over.
 */
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsConverter.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Game::JsonValue;
using Game::Models::BasicParamsConverter;
using RT = ResourceType;

namespace
{

JsonValue Load(const char* name)
{
    std::ifstream in(std::string(ORV_PLAYER_FIXTURES) + "/" + name);
    return JsonValue::parse(in);
}

/// The balance list with the rune configuration of the rune tests.
JsonValue BasicFixture()
{
    JsonValue list = Load("basic.json");
    list["runes"] = Load("runes.json");
    return list;
}

} // namespace

TEST(BasicListTest, ReadsEveryPartOfTheList)
{
    const auto meta = BasicParamsConverter::ReadJson(BasicFixture());
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->ColorsByElement[0], glm::vec4(1, 0, 0, 1));
    // Channels are bytes divided by 255: an alpha byte of 128 gives about 0.502.
    EXPECT_FLOAT_EQ(meta->ColorsByElement[1].a, 128.0f / 255.0f);
    EXPECT_EQ(meta->ColorsByElement[2], glm::vec4(0)) << "an element without a child stays transparent black";
    EXPECT_FLOAT_EQ(meta->ColorsByQuality[3].r, 160.0f / 255.0f);
    EXPECT_EQ(meta->CrushingHit.m_DamageScale, 130);
    EXPECT_FLOAT_EQ(meta->m_ArmorClass.C, 0.25f);
    EXPECT_FLOAT_EQ(meta->m_WaitingClass.m_WalkingTimeBetweenWaves, 1.0f);
    EXPECT_EQ(meta->m_GameConstants.m_ArenaEnergyDefaultRecoverTime, 600);
    EXPECT_FLOAT_EQ(meta->m_GameConstants.EnergyKoeffFromSpeed, 0.5f);
    EXPECT_EQ(meta->m_GameConstants.m_DiscordLink, "https://example.invalid/community");
    EXPECT_EQ(meta->m_GameConstants.m_MatchTime, 0);

    // Hero-slot prices keep every entry as listed.
    const auto& slots = meta->m_HeroSlots;
    EXPECT_EQ(slots.m_Params.m_Default, 20);
    // Asserted, not expected, because the next checks index into the list.
    ASSERT_EQ(slots.m_PricingPerSize.size(), 2u);
    EXPECT_EQ(slots.m_PricingPerSize[1].m_OriginalPrice.Resources().size(), 2u);
    EXPECT_TRUE(slots.m_PricingPerSize[0].m_AlternativePrice.Empty());
    EXPECT_EQ(slots.m_PricingPerSize[1].m_AlternativePrice.Resources()[0].m_Type, RT::Magic);

    // Only the listed pair: the table is not made symmetric.
    EXPECT_EQ(meta->Relations[0][3], Relation::Advantage);
    EXPECT_EQ(meta->Relations[0][1], Relation::Disadvantage);
    EXPECT_EQ(meta->Relations[3][0], Relation::Neutral);

    const auto& tutorial = meta->m_TutorialData;
    EXPECT_EQ(tutorial.m_MinLevelForBosses, 10);
    EXPECT_EQ(tutorial.m_PlayerExperienceForTheFirstLevels, (std::vector<int>{10, 20, 30}));
    // A misspelt resource name reads as Magic and, coming later, overwrites it.
    EXPECT_EQ(tutorial.m_InitialResources[static_cast<size_t>(RT::Magic)], 7);
    EXPECT_EQ(tutorial.m_InitialResources[static_cast<size_t>(RT::Energy)], 30);
    ASSERT_EQ(tutorial.GetMyInitialMonsters().size(), 2u);
    EXPECT_EQ(tutorial.GetMyInitialMonsters()[0].m_Quality, 2);
    EXPECT_EQ(tutorial.GetMyInitialMonsters()[1].m_Quality, 0);
    EXPECT_TRUE(tutorial.GetTutorialWave(5).empty());

    // A summon price merges entries by kind; a referral reward keeps them; referral steps sort by number.
    const auto& summons = meta->m_SummonClass.m_Summons;
    ASSERT_EQ(summons.size(), 2u);
    // The cast to a reference throws bad_cast when the reader built another kind of summon, which
    // also fails the test.
    const auto& common = dynamic_cast<const ScrollSummon&>(*summons[0]);
    ASSERT_EQ(common.m_Price.Resources().size(), 1u);
    EXPECT_EQ(common.m_Price.Resources()[0].Amount(), 200);
    EXPECT_TRUE(common.m_ShowIfNoResources);
    EXPECT_EQ(common.m_ElementType, (std::vector<bool>{true, true, true, true, false, false}));
    const auto& epic = dynamic_cast<const ScrollSummon&>(*summons[1]);
    EXPECT_FALSE(epic.m_ShowIfNoResources);
    EXPECT_FALSE(epic.m_Enable);
    EXPECT_EQ(epic.m_Color, glm::vec4(1.0f));
    EXPECT_FLOAT_EQ(epic.m_SummonChances[2], 60.5f);
    EXPECT_FLOAT_EQ(epic.m_AwakeChance, 0.0f);
    ASSERT_EQ(meta->ReferralsInfo.size(), 2u);
    EXPECT_EQ(meta->ReferralsInfo[0].m_Step, 1);
    EXPECT_EQ(meta->ReferralsInfo[0].m_Products.Resources().size(), 2u);
    ASSERT_TRUE(meta->m_RunesInfo);
}

TEST(BasicListTest, BrokenListsAreRefusedWhole)
{
    // Each case breaks one thing in an otherwise valid list; the text names the case when no
    // exception comes.
    const std::vector<std::pair<const char*, std::function<void(JsonValue&)>>> cases = {
        {"a missing root key", [](JsonValue& l) { l.erase("referrals"); }},
        {"a gap in the hero slots",
         [](JsonValue& l)
         {
             // Child 2 is copied to key 4 and then erased, so the keys run 1, 4.
             auto& childs = l["heroSlots"]["childs"];
             childs["4"] = childs["2"];
             childs.erase("2");
         }},
        {"an unknown kind in a price",
         [](JsonValue& l) {
             // Prices are stricter than the tutorial's initial resources, where a misspelt name is
             // read as Magic.
             l["heroSlots"]["childs"]["1"]["childs"]["originalPrice"]["childs"]["a"]["params"]["resourceType"] = "Gemz";
         }},
        {"five summon chances", [](JsonValue& l)
         { l["summonClass"]["childs"]["summons"]["childs"]["epic"]["params"]["summonChances"] = "1,2,3,4,5"; }},
        {"a summon without elements",
         [](JsonValue& l) { l["summonClass"]["childs"]["summons"]["childs"]["epic"]["params"].erase("elements"); }},
        {"a malformed number", [](JsonValue& l) { l["common"]["params"]["energy_base"] = "thirty"; }},
        {"a step key that is no number",
         [](JsonValue& l) { l["referrals"]["childs"]["x"] = l["referrals"]["childs"]["1"]; }},
        {"an unknown rune stat",
         [](JsonValue& l) {
             // The damage lies inside the spliced rune part, and still the whole balance list is
             // refused.
             l["runes"]["childs"]["characteristicBySlot"]["childs"]["1"]["params"]["runeCharacteristics"] = "HP+,Luck%";
         }},
        {"a broken colour", [](JsonValue& l) { l["colorsByElement"]["childs"]["Fire"]["params"]["color"] = "#FF00"; }},
    };
    for (const auto& [what, breakIt] : cases)
    {
        JsonValue list = BasicFixture();
        breakIt(list);
        EXPECT_ANY_THROW(BasicParamsConverter::ReadJson(list)) << what;
    }
    // EventPoint is a price kind too, and a number names a kind.
    JsonValue list = BasicFixture();
    auto& entry = list["heroSlots"]["childs"]["1"]["childs"]["originalPrice"]["childs"]["a"]["params"];
    entry["resourceType"] = "EventPoint";
    EXPECT_EQ(
        BasicParamsConverter::ReadJson(list)->m_HeroSlots.m_PricingPerSize[0].m_OriginalPrice.Resources()[0].m_Type,
        RT::EventPoint);
    // Numbers are accepted as kinds, but 99 names none and is refused like an unknown name.
    entry["resourceType"] = 99;
    EXPECT_ANY_THROW(BasicParamsConverter::ReadJson(list));
}

TEST(BasicListTest, InstalledParamsAnswerTheBalanceQuestions)
{
    BasicParams::InitParams(BasicParamsConverter::ReadJson(BasicFixture()));
    BasicParams::InitParams(nullptr);
    ASSERT_TRUE(BasicParams::IsInstalled()) << "a list that could not be read leaves the installed one";
    // The fixture lists two slot prices: after one extension a second can be bought, after two
    // none is left.
    EXPECT_TRUE(BasicParams::CanPurchaseMoreExtensions(1));
    EXPECT_FALSE(BasicParams::CanPurchaseMoreExtensions(2));
    // An extension number past the two prices still gets a price instead of reading outside the
    // list.
    EXPECT_EQ(BasicParams::GetPriceForExtention(7).m_OriginalPrice.Resources()[0].Amount(), 100);
    // Three extensions add 15 slots to the default 20.
    EXPECT_EQ(BasicParams::GetSlotsForExtentions(3), 35);
    EXPECT_EQ(BasicParams::GetExperienceTheNextPlayerLevel(0), 10);
    // Without a curve, a level past the three listed ones gets the last value, 30.
    EXPECT_EQ(BasicParams::GetExperienceTheNextPlayerLevel(3), 30);
    // With a curve, level 4 gives 401.6, rounded to 402. Level 55 gives 4016, which is 40 * 100.4,
    // so the level is capped at 40 before the curve is asked.
    BasicParams::SetPlayerExperienceCurve([](int level) { return static_cast<float>(level) * 100.4f; });
    EXPECT_EQ(BasicParams::GetExperienceTheNextPlayerLevel(4), 402);
    EXPECT_EQ(BasicParams::GetExperienceTheNextPlayerLevel(55), 4016);
    // The curve is static, so it is taken off again before it can reach other tests.
    BasicParams::SetPlayerExperienceCurve(nullptr);
    EXPECT_EQ(BasicParams::GetResourceForElement(2), RT::Elem_Air);
    EXPECT_EQ(BasicParams::GetResourceForElement(5), RT::Elem_Dark);
    EXPECT_EQ(BasicParams::GetResourceForElement(7), RT::Elem_Magic);
    EXPECT_FLOAT_EQ(BasicParams::GetColorFromElement2(1).a, 0.1f);
    EXPECT_EQ(BasicParams::GetSkinForLevel(1), "SandObstacles");
    EXPECT_EQ(BasicParams::GetSkinForLevel(4), "HalloweenObstacles");
    EXPECT_EQ(BasicParams::GetSkinForLevel(5), "SandObstacles");
}

TEST(BasicListTest, PricesMergeByKindAndShareTheirList)
{
    // Price keeps the shared list instead of copying it, so the changes below show up in list:
    // Gems 3 + 5 = 8, and FireScroll, a new kind, becomes the third entry.
    auto list = std::make_shared<Price::Entries>(Price::Entries{{RT::Magic, 10}, {RT::Gems, 3}});
    Price price(list);
    price.AddResourses(RT::Gems, 5);
    price.AddResourses(RT::FireScroll, 1);
    EXPECT_EQ((*list)[1].Amount(), 8);
    EXPECT_EQ(list->size(), 3u);
    // Adding a price to itself reads and writes the same list; Magic must come out as 10 + 10 =
    // 20.
    price.AddPrice(price);
    EXPECT_EQ((*list)[0].Amount(), 20);
    Price scrolls(RT::FireScroll, 1);
    // A price of scrolls alone has nothing to show as a UI price, so callers have to expect null.
    EXPECT_EQ(scrolls.GiveUIPrice(), nullptr);
    scrolls.AddResourses(RT::Gems, 50);
    scrolls.AddResourses(RT::Magic, 10);
    ASSERT_NE(scrolls.GiveUIPrice(), nullptr);
    EXPECT_EQ(scrolls.GiveUIPrice()->m_Type, RT::Gems);
    // Clearing sets amounts to zero and keeps the three entries in the list.
    scrolls.ClearPricesAmount();
    EXPECT_EQ(scrolls.Resources().size(), 3u);
    EXPECT_EQ(scrolls.Resources()[1].Amount(), 0);
}
