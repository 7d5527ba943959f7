/*
 * Checks how a profile holds, charges and announces its resources, and how names and planets
 * follow from that state. Each case begins with a fresh profile from the fixture, puts amounts in
 * place through Give, calls one spending, giving or renaming path, then reads the balances back.
 * Refusals are checked twice over: by the error returned and by balances that did not move.
 */
#include "player/ProfileFixture.h"
#include "player/balance/Price.h"
#include "player/profile/GlobalStatistics.h"

using RT = ResourceType;

class ResourcesTest : public ProfileFixture
{
protected:
    // Sets the balance to the amount instead of adding to it, so giving 50 twice leaves 50. It
    // goes through SetResources, so listeners and the plausibility check take part.
    void Give(RT type, int amount) { Profile().SetResources(type, amount); }
};

TEST_F(ResourcesTest, EachShortKindGivesItsOwnError)
{
    const struct
    {
        RT type;
        VeskErrors err;
    } cases[] = {
        {RT::Magic, VeskErrors::NotEnoughMagic},
        {RT::Gems, VeskErrors::NotEnoughGems},
        {RT::Energy, VeskErrors::NotEnoughEnergy},
        {RT::FireScroll, VeskErrors::NotEnoughScrolls},
        {RT::CommonScroll, VeskErrors::NotEnoughScrolls},
        {RT::DarkScroll, VeskErrors::NotEnoughScrolls},
        {RT::DarkAndLightScroll, VeskErrors::NotEnoughResources},
        {RT::Experience, VeskErrors::NotEnoughResources},
        {RT::Elem_Air, VeskErrors::NotEnoughResources},
        {RT::ArenaEnergy, VeskErrors::NotEnoughResources},
    };
    for (const auto& c : cases)
    {
        // The fresh profile holds none of these kinds, so a price of 1 is enough to fall short.
        // Both spending calls must map the kind to the same error.
        EXPECT_EQ(Profile().TryToTakeResources(Price(c.type, 1)), c.err) << static_cast<int>(c.type);
        EXPECT_EQ(Profile().TryToTakeResource(c.type, 1), c.err) << static_cast<int>(c.type);
    }
    // Being a scroll does not decide the error: DarkAndLightScroll counts as a scroll here, yet
    // the table expects NotEnoughResources for it.
    EXPECT_TRUE(PlayerInfo::IsScroll(RT::DarkAndLightScroll));
    EXPECT_FALSE(PlayerInfo::IsScroll(RT::ArenaEnergy));
    EXPECT_TRUE(PlayerInfo::IsElementResource(RT::Elem_Magic));
}

TEST_F(ResourcesTest, PriceIsCheckedWholeBeforeAnythingIsTaken)
{
    Give(RT::Magic, 100);
    Give(RT::Gems, 5);
    // Two short entries: the first in list order decides the error.
    Price twoShort(std::make_shared<Price::Entries>(Price::Entries{{RT::Gems, 10}, {RT::Magic, 500}}));
    EXPECT_EQ(Profile().TryToTakeResources(twoShort), VeskErrors::NotEnoughGems);

    // A kind named twice is checked by its sum: each entry alone is payable, both together are not.
    Price twice(std::make_shared<Price::Entries>(Price::Entries{{RT::Magic, 60}, {RT::Magic, 60}}));
    EXPECT_EQ(Profile().IsResourcesEnough(twice, 1), VeskErrors::NotEnoughMagic);
    EXPECT_EQ(Profile().TryToTakeResources(twice), VeskErrors::NotEnoughMagic);
    EXPECT_EQ(Profile().GetResources(RT::Magic), 100);
    EXPECT_EQ(Profile().GetResources(RT::Gems), 5);

    // Both sums equal the balance exactly (40 + 60 = 100 Magic, 5 Gems), so a price that empties
    // the profile to zero is still payable.
    Price payable(std::make_shared<Price::Entries>(Price::Entries{{RT::Magic, 40}, {RT::Magic, 60}, {RT::Gems, 5}}));
    EXPECT_EQ(Profile().TryToTakeResources(payable), VeskErrors::NoError);
    EXPECT_EQ(Profile().GetResources(RT::Magic), 0);
    EXPECT_EQ(Profile().GetResources(RT::Gems), 0);
    EXPECT_EQ(Profile().IsResourcesEnough(Price(), 1), VeskErrors::NoError);
}

TEST_F(ResourcesTest, ChangesAreAnnouncedWithTheirDelta)
{
    std::vector<std::pair<RT, int>> heard;
    m_Events.AddResourcesChangedListener(this,
                                         [&](RT type, PlayerInfo*, int delta) { heard.emplace_back(type, delta); });
    Give(RT::Magic, 50);
    Give(RT::Magic, 50);
    Profile().AddMagic(-20);
    Profile().SetResources(RT::EventPoint, 7);
    Profile().SetResourcesPrivate(RT::Gems, 9);
    // Only two changes are heard. The second Give repeats 50, a delta of zero; EventPoint is not
    // stored through SetResources at all; and SetResourcesPrivate stores the 9 Gems without an
    // announcement.
    EXPECT_EQ(heard, (std::vector<std::pair<RT, int>>{{RT::Magic, 50}, {RT::Magic, -20}}));
    EXPECT_EQ(Profile().GetResources(RT::EventPoint), 0);
    EXPECT_EQ(Profile().GetResources(RT::Gems), 9);
    m_Events.RemoveResourcesChangedListener(this);
}

TEST_F(ResourcesTest, ImplausibleAmountIsRefusedAndBlocksSpending)
{
    Give(RT::Magic, 1000);
    Give(RT::Gems, 50);
    Give(RT::Magic, 2'000'000'000);
    EXPECT_EQ(Profile().GetResources(RT::Magic), 1000);
    EXPECT_TRUE(Profile().IsMarked());
    EXPECT_EQ(m_Host.m_Implausible, std::vector<std::string>{"Magic"});
    // The profile was marked by the refused Magic amount, and the mark covers other kinds too: 1
    // Gem cannot be taken although 50 are held.
    EXPECT_EQ(Profile().TryToTakeResource(RT::Gems, 1), VeskErrors::NotEnoughGems);
    EXPECT_EQ(Profile().GetResources(RT::Gems), 50);
}

TEST_F(ResourcesTest, GivingAddsAndSendsExperienceThroughItsCap)
{
    Price reward(
        std::make_shared<Price::Entries>(Price::Entries{{RT::Magic, 10}, {RT::Experience, 500}, {RT::USD, 3}}));
    Profile().GiveResources(reward);
    EXPECT_EQ(Profile().GetResources(RT::Magic), 10);
    // Of the 500 experience in the reward only 10 arrive, because GiveResources applies the
    // level's cap.
    EXPECT_EQ(Profile().GetResources(RT::Experience), 10);
    Give(RT::Magic, 1'400'000'000);
    // Twice 1,400,000,000 is 2,800,000,000, above the largest 32-bit int of 2,147,483,647, so a
    // plain addition would overflow.
    Profile().GiveResources(OneResource(RT::Magic, 1'400'000'000));
    EXPECT_EQ(Profile().GetResources(RT::Magic), 1'400'000'000) << "the sum saturates and is refused, not wrapped";
}

TEST_F(ResourcesTest, FirstNameChangeIsFreeAndLaterOnesCostGems)
{
    EXPECT_EQ(Profile().GetPlayerName().rfind("Zediviv", 0), 0u);
    EXPECT_EQ(Profile().GetGlobalStatistics().GetNameChangeTimes(), 0) << "the default name is no change";
    EXPECT_EQ(Profile().ChangeName("ab"), VeskErrors::NameLength);
    // Lengths 2 and 17 are refused, while 3 and 16 get past the length check further down. The
    // length is counted in characters: the two-byte name that follows takes 18 bytes and would
    // fail a limit of 16 bytes.
    EXPECT_EQ(Profile().ChangeName(std::string(17, 'a')), VeskErrors::NameLength);
    // Six characters of two bytes each: 12 bytes, but 6 characters.
    EXPECT_EQ(Profile().ChangeName("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"),
              VeskErrors::NoError);
    EXPECT_EQ(Profile().GetNameChangePrice(), 100);
    // No Gems are held yet, so this also fixes the order of the checks: an unchanged name is
    // reported before the price is looked at.
    EXPECT_EQ(Profile().ChangeName(Profile().GetPlayerName()), VeskErrors::TheSameName);
    EXPECT_EQ(Profile().ChangeName(std::string(16, 'b')), VeskErrors::NotEnoughGems);
    Give(RT::Gems, 150);
    EXPECT_EQ(Profile().ChangeName("abc"), VeskErrors::NoError);
    EXPECT_EQ(Profile().GetPlayerName(), "abc");
    EXPECT_EQ(Profile().GetResources(RT::Gems), 50);
    EXPECT_EQ(Profile().GetGlobalStatistics().GetNameChangeTimes(), 2);
}

TEST_F(ResourcesTest, PlanetIsStoryTimesTenPlusDifficulty)
{
    Profile().SetPlayerPlanet(3, 2);
    EXPECT_EQ(Profile().GetPlayerPlanet(), 3);
    EXPECT_EQ(Profile().GetPlayerPlanetDifficulty(), 2);
    EXPECT_EQ(Profile().GetPlanetCode(), 32);
}
