/*
 * Sells timed events through the shop and checks limits, payment and the length of the event that
 * was bought. The constructor fills the static shop pages from a literal list with two bundles,
 * installs the events and makes a profile with 100 Gems. Buy then joins the limit check and the
 * purchase, and End reads the result from the running copy.
 */
#include "gamedata/localization/LocalizeHelper.h"
#include "player/events/EventsFixture.h"
#include "player/shop/RecordingTile.h"
#include "player/shop/ShopConverter.h"
#include "player/shop/ShopParameters.h"

#include <chrono>

using namespace Game::Events;
using namespace std::chrono;

namespace
{

class EventShopTest : public EventsFixture
{
protected:
    EventShopTest()
    {
        ShopParameters::InitShop(m_Events, Game::Models::ShopConverter::ReadJson(Game::JsonValue::parse(R"({
            "events": {"childs": {"ingame": {"childs": {
                "booster": {"params": {"bundleId": "xp", "max_per_day": 1, "eventName": "bundles"},
                    "childs": {"price": {"childs": {"1": {"params": {"resourceType": "Gems", "resourceAmount": 10}}}},
                               "products": {"childs": {"1": {"params": {"dropType": "Event", "eventName": "xp2"}}}}}},
                "party": {"params": {"bundleId": "party"},
                    "childs": {"price": {"childs": {"1": {"params": {"resourceType": "Gems", "resourceAmount": 10}}}},
                               "products": {"childs": {"1": {"params": {"dropType": "Event", "eventName": "magicHour"}}}}}}
            }}}}})")));
        InstallEvents(FixtureList());
        Profile().MakeNewProfile();
        // Overwrites what the new profile was given, so that the sums start from a round 100.
        Profile().SetResources(ResourceType::Gems, 100);
    }
    // The shop pages are static and would otherwise stay for later tests.
    ~EventShopTest() override { ShopParameters::Reset(); }

    // Throws with the id when page 3 has no such bundle. The page owns what the reference points
    // to.
    static ShopBundle& Bundle(const std::string& id)
    {
        for (const auto& bundle : ShopParameters::GetPage(3))
            if (bundle->m_ProductBundleId == id)
                return *bundle;
        throw std::out_of_range(id);
    }
    /// What the purchase window does: the limits first, then the purchase.
    VeskErrors Buy(ShopBundle& bundle)
    {
        const VeskErrors limits = bundle.CheckLimitsToBuy(Profile());
        return limits != VeskErrors::NoError ? limits : bundle.TryToBuy(Profile());
    }
    // The event must be running, since the result of Running is dereferenced unchecked.
    sys_seconds End(const std::string& name)
    {
        return dynamic_cast<const OneTimeEventTiming&>(*Running(name)->GetEventTiming()).m_To;
    }
};

TEST_F(EventShopTest, ALimitedBoosterBundleReturnsInItsNextPeriodAndAddsTheListsLength)
{
    ShopBundle& booster = Bundle("xp");
    ASSERT_EQ(Buy(booster), VeskErrors::NoError);
    const sys_seconds firstEnd = sys_days(year(2026) / March / 2) + minutes(1);
    EXPECT_EQ(End("xp2"), firstEnd);
    // The refused second purchase leaves both the price and the booster alone: 100 - 10 = 90 Gems.
    EXPECT_EQ(Buy(booster), VeskErrors::PurchasesLimitReached);
    EXPECT_EQ(Gems(), 100 - 10);

    Pass(DAY);
    ASSERT_EQ(Buy(booster), VeskErrors::NoError);
    // The clock is at 2 March 09:00, and the end moves from 2 March to 3 March, each time at
    // 00:01. Had the list's own length grown with the first purchase, it would move further.
    EXPECT_EQ(End("xp2"), firstEnd + days(1)) << "one day more, not the summed days";
    Restart(HOUR);
    // The count of purchases is saved with the profile, so a restart within the same day does not
    // lift the limit.
    ASSERT_EQ(Buy(Bundle("xp")), VeskErrors::PurchasesLimitReached);
    Pass(DAY);
    ASSERT_EQ(Buy(Bundle("xp")), VeskErrors::NoError);
    EXPECT_EQ(End("xp2"), firstEnd + days(2));
    EXPECT_FLOAT_EQ(Profile().GetEventDefinition("xp2")->GetListTiming()->GetDays(), 1.0f)
        << "the tile shows the list's length";
    RecordingTile tile;
    Bundle("xp").m_Products[0]->PutProductToButton(tile, 0.0f, Profile());
    EXPECT_EQ(tile.m_Lines,
              (std::vector<std::string>{"max off", "text 1 " + Game::LocalizeHelper::LocalizeString("Days")}));
}

TEST_F(EventShopTest, AProductOfNoLocalEventIsRefusedBeforePaying)
{
    EXPECT_EQ(Buy(Bundle("party")), VeskErrors::EventsAreNotAvailable) << "a Global event is not for sale";
    EXPECT_EQ(Gems(), 100);
    // Without a catalogue even the booster that could be bought is refused, again with the Gems
    // untouched.
    m_Host.m_EventsCatalogue = nullptr;
    EXPECT_EQ(Buy(Bundle("xp")), VeskErrors::EventsAreNotAvailable);
    EXPECT_EQ(Gems(), 100);
}

} // namespace
