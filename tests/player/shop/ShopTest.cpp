/*
 * Runs the shop read from a JSON fixture against a real profile: reading, bonuses, purchases,
 * limits and what buttons and information lines show. The installed shop is static state in
 * ShopParameters, set up by the fixture's constructor and dropped by its destructor. Purchases are
 * announced on an event bus, and the shop listens there to count them towards the limits, so tests
 * can use up a limit by raising the event without paying. The last test checks the reader for code
 * products on its own.
 */
#include "gamedata/localization/LocalizeHelper.h"
#include "player/ProfileFixture.h"
#include "player/shop/RecordingTile.h"
#include "player/shop/ShopConverter.h"
#include "player/shop/ShopParameters.h"
#include "support/LogCapture.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace
{

Game::JsonValue ReadShopFixture()
{
    std::ifstream file(std::string(ORV_PLAYER_FIXTURES) + "/shop.json");
    // A file that can't be opened reads as empty input, which makes parse throw, so a wrong
    // fixture path does not pass as an empty shop.
    return Game::JsonValue::parse(file);
}

// Expected texts go through the same lookup as the shop's, so they don't depend on the wording.
std::string L(const char* key)
{
    return Game::LocalizeHelper::LocalizeString(key);
}

class ShopTest : public ProfileFixture
{
protected:
    ShopTest()
    {
        // Lives for the constructor alone, so what was logged while the shop was read is kept as
        // two counts for a later test.
        LogCapture log;
        ShopParameters::InitShop(m_Events, Game::Models::ShopConverter::ReadJson(ReadShopFixture()));
        m_Skipped = log.Count(Engine::LogLevel::Error, "no price");
        m_NullProducts = log.Count(Engine::LogLevel::Error, "product is NULL");
        Profile().MakeNewProfile();
    }
    // Runs before the base fixture's members are destroyed, so the shop is reset while m_Events
    // still exists.
    ~ShopTest() override { ShopParameters::Reset(); }

    // The reference points into the installed shop, so fetch it again after another InitShop. An
    // unknown id throws, which fails the test with the id in the message.
    static ShopBundle& Bundle(int page, const std::string& id)
    {
        for (const auto& bundle : ShopParameters::GetPage(page))
            if (bundle->m_ProductBundleId == id)
                return *bundle;
        throw std::out_of_range(id);
    }
    int m_Skipped = 0;
    int m_NullProducts = 0;
};

TEST_F(ShopTest, ReadsPagesSlotsLimitsAndProducts)
{
    EXPECT_EQ(ShopParameters::GetPage(0).size(), 2u);
    // A bundle without a price and a null product are each logged once, and the rest of the shop
    // is still read.
    EXPECT_EQ(m_Skipped, 1);
    EXPECT_EQ(m_NullProducts, 1);
    const ShopBundle& big = Bundle(0, "m2");
    EXPECT_EQ(big.m_Row, 2);
    EXPECT_EQ(big.m_Column, 3);
    EXPECT_EQ(big.m_BundleName, "magic_big");
    // Monthly wins over daily.
    EXPECT_EQ(big.m_ProductLimits.GetValue(), 2);
    EXPECT_FLOAT_EQ(big.GetDefaultPrice(), 50.0f);

    const ShopBundle& ghost = Bundle(1, "g");
    ASSERT_EQ(ghost.m_Products.size(), 2u);
    EXPECT_FALSE(ghost.m_Products[0]->m_ShowInInfo);
    EXPECT_TRUE(ghost.m_Products[1]->m_ShowInInfo);
    EXPECT_TRUE(dynamic_cast<const ResourceProductFull*>(Bundle(1, "r").m_Products[0].get()));
}

TEST_F(ShopTest, TheDearestMagicOfferIsTheBaseline)
{
    // The small offer sells 1000 Magic for 10 Gems, 0.01 each. The big one gives 6000 for 50,
    // which is less per unit, so it does not set the baseline.
    EXPECT_FLOAT_EQ(ShopParameters::DefaultPriceForMagic(), 0.01f);
    const auto& big = static_cast<const ResourceProduct&>(*Bundle(0, "m2").m_Products[0]);
    // At the baseline 50 Gems would buy 50 / 0.01 = 5000, so 1000 of the 6000 count as bonus.
    EXPECT_EQ(big.GetBonus(Bundle(0, "m2").GetDefaultPrice()), 1000);
    // A price of zero gives no bonus, rather than counting the whole amount as one.
    EXPECT_EQ(big.GetBonus(0.0f), 0);
}

TEST_F(ShopTest, PurchasesPayAndGiveOrChangeNothing)
{
    int bought = 0;
    m_Events.AddProductWasBought2Listener(this, [&](ShopBundle*, PlayerInfo*) { ++bought; });

    EXPECT_EQ(Bundle(0, "m1").TryToBuy(Profile()), VeskErrors::NotEnoughGems);
    // Still the starting amount: the refused purchase gave nothing.
    EXPECT_EQ(Profile().GetResources(ResourceType::Magic), 5000);
    Profile().SetResources(ResourceType::Gems, 10);
    EXPECT_EQ(Bundle(0, "m1").TryToBuy(Profile()), VeskErrors::NoError);
    EXPECT_EQ(Profile().GetResources(ResourceType::Gems), 0);
    EXPECT_EQ(Profile().GetResources(ResourceType::Magic), 6000);
    EXPECT_EQ(bought, 1);

    // A price naming one kind twice is checked by its sum: 5050 Magic is more than is held after the refill.
    Profile().SetResources(ResourceType::Magic, 5000);
    EXPECT_EQ(Bundle(1, "r").TryToBuy(Profile()), VeskErrors::NotEnoughMagic);
    // Holding exactly the sum is enough, and the purchase leaves 0.
    Profile().SetResources(ResourceType::Magic, 5050);
    EXPECT_EQ(Bundle(1, "r").TryToBuy(Profile()), VeskErrors::NoError);
    EXPECT_EQ(Profile().GetResources(ResourceType::Energy), 60);
    EXPECT_EQ(Profile().GetResources(ResourceType::Magic), 0);
    // The listener holds a reference to the local counter, so it has to go before this function
    // returns.
    m_Events.RemoveProductWasBought2Listener(this);
}

TEST_F(ShopTest, ProductsThatWouldGiveNothingAreRefusedBeforePaying)
{
    Profile().SetResources(ResourceType::Magic, 100);
    // Compares the whole set of resources, so a payment taken in any kind would show.
    const auto before = Profile().GetRealResources();
    EXPECT_EQ(Bundle(1, "br").TryToBuy(Profile()), VeskErrors::WrongResourceType);
    EXPECT_EQ(Bundle(1, "g").TryToBuy(Profile()), VeskErrors::NoSuchMonster);
    EXPECT_EQ(Profile().GetRealResources(), before);
}

TEST_F(ShopTest, LimitsRefuseUntilTheNextWindow)
{
    ShopBundle& refill = Bundle(1, "r");
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(refill.CheckLimitsToBuy(Profile()), VeskErrors::NoError);
        // Raises the event directly, so the limit of 3 is used up without needing resources for
        // three purchases.
        m_Events.ProductWasBought2(&refill, &Profile());
    }
    EXPECT_EQ(refill.CheckLimitsToBuy(Profile()), VeskErrors::PurchasesLimitReached);
    // Seven days later a new window has begun and the count starts again.
    Advance(7 * 24 * 3600.0);
    EXPECT_EQ(refill.CheckLimitsToBuy(Profile()), VeskErrors::NoError);
}

TEST_F(ShopTest, AShopInstalledByANewHubStillCountsPurchasesTowardsTheLimit)
{
    Game::Main::EventManager restarted;
    // Installed twice on the new bus, as when a newer list arrives: a purchase still counts once.
    for (int install = 0; install < 2; ++install)
        ShopParameters::InitShop(restarted, Game::Models::ShopConverter::ReadJson(ReadShopFixture()));
    // Fetched after the last install, so it belongs to the shop now in place.
    ShopBundle& refill = Bundle(1, "r");
    for (int i = 0; i < 2; ++i)
        restarted.ProductWasBought2(&refill, &Profile());
    // The limit is 3. Had both installs left a listener, two purchases would count as four and be
    // refused here.
    EXPECT_EQ(refill.CheckLimitsToBuy(Profile()), VeskErrors::NoError);
    restarted.ProductWasBought2(&refill, &Profile());
    EXPECT_EQ(refill.CheckLimitsToBuy(Profile()), VeskErrors::PurchasesLimitReached);
    // The shop lets go of this bus before it is gone.
    ShopParameters::Reset();
}

TEST_F(ShopTest, ButtonsShowAmountsOrTheLimitWindowAndThePrice)
{
    using Lines = std::vector<std::string>;
    // A new tile for each call keeps the lines of different bundles apart.
    const auto shown = [&](const ShopBundle& bundle)
    {
        RecordingTile tile;
        bundle.PutInfoToButton(tile, Profile());
        return tile.m_Lines;
    };
    const std::string gems = std::to_string(static_cast<int>(ResourceType::Gems));
    EXPECT_EQ(shown(Bundle(0, "m1")), (Lines{"title " + L("magic_small"), "picture magic_small", "max off",
                                             "amount 1000+0", "price group", "price " + gems + " 10"}));
    EXPECT_EQ(Bundle(0, "m1").GetPriceString(), "10 " + L("Gems"));

    // A limited bundle shows the purchases of the current window instead of its amounts.
    const Lines limited = {"title " + L("magic_big"), "picture magic_big",
                           "title " + L("magic_big") + "\n2 " + L("PerMonth")};
    // The title is set twice, first plain and then with the limit added below it; the order of
    // calls is part of the check.
    EXPECT_EQ(shown(Bundle(0, "m2")),
              (Lines{limited[0], limited[1], limited[2], "text 0/2", "price group", "price " + gems + " 50"}));
    m_Events.ProductWasBought2(&Bundle(0, "m2"), &Profile());
    // Index 3 is the counter line, after the title, the picture and the second title.
    EXPECT_EQ(shown(Bundle(0, "m2"))[3], "text 1/2");
    // A price of two entries shows no single icon.
    EXPECT_EQ(shown(Bundle(1, "r")).back(), "price group");

    RecordingTile refill;
    // A product that refills shows the maximum mark in place of an amount.
    Bundle(1, "r").m_Products[0]->PutProductToButton(refill, 0.0f, Profile());
    EXPECT_EQ(refill.m_Lines, Lines{"max on"});
    // Several products show no amount.
    EXPECT_EQ(shown(Bundle(1, "g"))[2], "amount hidden");
}

TEST_F(ShopTest, InformationLinesNameWhatIsGiven)
{
    RecordingTile magic;
    EXPECT_TRUE(Bundle(0, "m2").m_Products[0]->ApplyInfoForItem(magic));
    // The line shows the full 6000 with the bonus included, and 0 is the number of the Magic type.
    EXPECT_EQ(magic.m_Lines, (std::vector<std::string>{"icon 0", "text " + L("Magic") + " x6,000"}));
    RecordingTile nothing;
    EXPECT_FALSE(Bundle(1, "g").m_Products[0]->ApplyInfoForItem(nothing)) << "a monster of no listed kind";
    // Refused although its m_ShowInInfo is true, and without having written anything to the tile.
    EXPECT_FALSE(Bundle(1, "g").m_Products[1]->ApplyInfoForItem(nothing));
    EXPECT_TRUE(nothing.m_Lines.empty());
}

TEST(CodeProductsTest, SkipsElementsWithoutAKind)
{
    LogCapture log;
    const auto products = Game::Utils::Json::Converters::CodeProductsConverter::ReadJson(Game::JsonValue::parse(
        R"([{"resourceType": "Gems", "resourceAmount": 5}, {"name": "x"}, {"dropType": "Event", "eventName": "E"}])"));
    // The element with neither a resourceType nor a dropType is left out silently, so the event
    // moves up to index 1.
    ASSERT_EQ(products.size(), 2u);
    EXPECT_TRUE(dynamic_cast<const EventProduct*>(products[1].get()));
    EXPECT_EQ(log.Lines().size(), 0u);
    // A kind that is present but misspelt throws, unlike a missing one.
    EXPECT_ANY_THROW(Game::Utils::Json::Converters::CodeProductsConverter::ReadJson(
        Game::JsonValue::parse(R"([{"resourceType": "Gemz", "resourceAmount": 5}])")));
}

} // namespace
