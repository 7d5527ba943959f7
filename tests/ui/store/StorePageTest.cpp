/*
 * Drives the store page in the main window with a small shop whose prices, slots and limits are
 * known, so balances and positions can be checked as exact numbers. A test taps a bundle, answers
 * the message box or uses the bundle window, steps some frames, then reads the player's resources
 * and the labels. The fixture sets up the balance parameters and the shop before the home scene
 * starts, because the page builds its buttons from them. Shop, parameters and clock are global, so
 * whatever a test changes there has to be undone.
 */
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/assets/PrefabManagerUI.h"
#include "foundation/time/VeskTime.h"
#include "foundation/util/EnumNames.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/events/GameEventInfo.h"
#include "player/shop/ShopParameters.h"
#include "support/LogCapture.h"
#include "ui/HomeScene.h"
#include "ui/adventure/GUIFlyingResources.h"
#include "ui/adventure/GUIResources.h"
#include "ui/framework/ComplexScroll.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIToggleSwitcher.h"
#include "ui/store/GUIPageStore.h"
#include "ui/store/GUIPurchaseButton.h"
#include "ui/store/WinBuyWindow.h"

#include <chrono>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

// The store page on the real main window, its bundle window and the slot offer, with a small shop of our own.

using namespace RUI;

namespace
{

/// Seconds since 1970 of a local date and time.
std::int64_t LocalTime(int year, unsigned month, unsigned day, int hour, int minute)
{
    using namespace std::chrono;
    // The parameters hide the chrono types of the same names, hence the qualified year, month and
    // day.
    const sys_days date = year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day));
    // Whole days times 86400 plus the time of day, with no zone offset added. For example, 23:50
    // on 1 March and 00:01 on 2 March come out 660 seconds apart. The LL keeps the product in 64
    // bits.
    return date.time_since_epoch().count() * 86400LL + hour * 3600 + minute * 60;
}

using Products = ShopBundle::Products;

std::shared_ptr<ShopProduct> Resource(ResourceType type, int amount)
{
    return std::make_shared<ResourceProduct>(OneResource(type, amount));
}

// Builds a bundle priced in gems. The slot packs row and column into one number, so 23 means row
// 2, column 3.
std::shared_ptr<BundleInGameResources> Bundle(const std::string& id, int slot, Products products, int gems,
                                              ProductLimits limits = {}, std::optional<std::string> event = {})
{
    return std::make_shared<BundleInGameResources>(id, std::move(products), Price(ResourceType::Gems, gems), slot,
                                                   std::nullopt, id, std::move(event), limits);
}

// Fixture with the store page open on its resources tab, 1000 gems in hand and both purchase
// windows registered.
class StorePage : public HomeScene
{
protected:
    void SetUp() override
    {
        HomeScene::SetUp();
        auto meta = std::make_shared<BasicParamsMeta>();
        meta->m_GameConstants.m_EnergyBase = 30;
        meta->m_GameConstants.m_MaxArenaEnergy = 10;
        meta->m_HeroSlots.m_Params.m_SlotsPerPurchase = 5;
        // One entry per extension, in the order they are bought: the first costs 50 gems or 9000
        // magic, the second 80 gems only. With two entries, a third offer has no price left.
        DoublePrice first{Price(ResourceType::Gems, 50), Price(ResourceType::Magic, 9000)};
        DoublePrice second{Price(ResourceType::Gems, 80), Price()}; // the list had no alternative price
        meta->m_HeroSlots.m_PricingPerSize = {first, second};
        BasicParams::InitParams(meta);

        m_Shop = std::make_shared<Game::Models::ShopMeta>();
        // The key is the tab: 0 for resources, 1 for packs. The tests address buttons by position
        // in these lists, not by slot, so reordering the entries changes what TapBundle(2) buys.
        m_Shop->m_Purchases[0] = {
            Bundle("magic_small", 11, {Resource(ResourceType::Magic, 1000)}, 20),
            Bundle("magic_big", 12, {Resource(ResourceType::Magic, 6000)}, 100),
            Bundle("daily_stones", 23, {Resource(ResourceType::Elem_Magic, 10)}, 40, ProductLimits(0, 0, 2)),
        };
        // Out of slot order: the highest row still sizes the content.
        m_Shop->m_Purchases[1] = {
            Bundle("pack_low", 31,
                   {Resource(ResourceType::Gems, 5), std::make_shared<ResourceProductFull>(ResourceType::Energy),
                    Resource(ResourceType::Magic, 700)},
                   10),
            Bundle("pack_top", 12, {Resource(ResourceType::Gems, 1), Resource(ResourceType::Magic, 2)}, 5),
        };
        // Has to come before StartHome, and so before the page is first shown with its bundles.
        ShopParameters::InitShop(m_Home.m_Bus, m_Shop);
        m_Buy = AddContentWindow<WinBuyWindow>(WinType::WinPurchase, "ui/windows/BuyWindow.xml");
        m_Slots = AddContentWindow<WinPurchaseSelection>(WinType::PurchaseSelection, "ui/windows/SlotOffer.xml");
        // The balance all gem sums below start from; one "magic_small" for 20, for instance,
        // leaves 980.
        m_Player->SetResourcesPrivate(ResourceType::Gems, 1000);
        m_Overlay = AddOverlay();
        StartHome();
        m_Store = dynamic_cast<GUIPageStore*>(m_Win->AllPages()[static_cast<std::size_t>(PageType::Store)]);
        ASSERT_NE(m_Store, nullptr);
        ShowPage(PageType::Store);
    }
    void TearDown() override
    {
        // The shop is global and would otherwise carry this test's bundles into the next one.
        ShopParameters::Reset();
        HomeScene::TearDown();
    }
    void Tab(int index)
    {
        // The frames after the click give the page time to rebuild its buttons, so pointers to
        // buttons of the former tab should not be used afterwards.
        ClickOn(*m_Store->Tabs()
                     ->m_Toggles[static_cast<std::size_t>(index)]
                     ->GetNode()
                     .GetComponent<Engine::RectTransform>());
        Step(2);
    }
    void TapBundle(std::size_t index)
    {
        // The index is the bundle's place in the current tab's list. What opens depends on the
        // bundle: a single product asks in the message box, a pack opens m_Buy.
        ClickOn(*m_Store->Buttons()[index]->m_RectTransform());
        Step(2);
    }

    // Kept so that a test can copy the list and change the copy.
    std::shared_ptr<Game::Models::ShopMeta> m_Shop;
    GUIPageStore* m_Store = nullptr;
    WinBuyWindow* m_Buy = nullptr;
    WinPurchaseSelection* m_Slots = nullptr;
    // The layer above the windows, where the flying goods are looked for.
    GUIWindow* m_Overlay = nullptr;
};

glm::vec2 WorldOf(const Engine::Node& node)
{
    // Drops the depth, as the flight's distances are measured on the screen plane.
    return glm::vec2(node.GetTransform().Position());
}

TEST(StoreGrid, BundlesStandOnThreeColumnsByTheirSlot)
{
    struct Case
    {
        int slot;
        glm::vec2 place;
    };
    // Columns 1 to 3 stand at x -165, 0 and 165. Rows start at -10 and go down by 252, the height
    // of 232 plus a gap of 20. Slot 23 splits into row 2 and column 3, so it stands at (165,
    // -262).
    const float height = 232.0f;
    for (const Case& c : {Case{12, {0.0f, -10.0f}}, Case{11, {-165.0f, -10.0f}}, Case{23, {165.0f, -10.0f - 252.0f}},
                          Case{31, {-165.0f, -10.0f - 504.0f}}})
        EXPECT_EQ(GUIPageStore::PlaceOf(c.slot / 10, c.slot % 10, height), c.place) << c.slot;
    EXPECT_EQ(GUIPageStore::ContentHeight(3), 810.0f);
}

TEST_F(StorePage, OpensOnTheResourcesTabAndSizesTheContentToTheHighestRow)
{
    ASSERT_EQ(m_Store->CurrentMode(), GUIPageStore::PageMode::Page_Resources);
    ASSERT_EQ(m_Store->Buttons().size(), 3u);
    EXPECT_EQ(m_Store->Buttons()[0]->PurchaseName()->GetText(), "Pouch of Magic");
    // The second bundle has slot 12, the middle column of the first row, and this is the place
    // PlaceOf gives for it.
    EXPECT_EQ(m_Store->Buttons()[1]->m_RectTransform()->AnchoredPosition(), glm::vec2(0.0f, -10.0f));
    EXPECT_FALSE(m_Store->ArenaPoints()->GetNode().ActiveInHierarchy());

    Tab(1);
    ASSERT_EQ(m_Store->Buttons().size(), 2u);
    // The list holds slot 31 first and slot 12 last, so the height must come from the highest row,
    // 3. Taking the last entry's row would size the content for a single row.
    EXPECT_EQ(m_Store->Scroll()->Content()->GetRect().height, GUIPageStore::ContentHeight(3));
    Tab(2);
    EXPECT_TRUE(m_Store->ArenaPoints()->GetNode().ActiveInHierarchy());

    // Coming back to the store shows the resources tab again, built anew.
    ShowPage(PageType::Game);
    ShowPage(PageType::Store);
    EXPECT_EQ(m_Store->CurrentMode(), GUIPageStore::PageMode::Page_Resources);
    EXPECT_EQ(m_Store->Buttons().size(), 3u);
}

// The goods of a purchase fly over every window from the bundle's picture to their counter on the player bar, in
// both layouts, and the effect goes back to its pool when the last icon has landed.
TEST_F(StorePage, BoughtGoodsFlyFromTheBundlesPictureToTheirCounter)
{
    EXPECT_TRUE(m_Overlay->isCanvasVisible()) << "the overlay is drawn without ever being opened";
    for (const int width : {500, 1500})
    {
        Resize(width, 900);
        ShowPage(PageType::Store);
        // Fetched after ShowPage, since showing the store builds the tab anew.
        GUIPurchaseButton* pouch = m_Store->Buttons()[0];
        TapBundle(0);
        Answer(true);
        auto* flight = m_Overlay->GetNode().GetComponentInChildren<GUIFlyingResources>();
        ASSERT_NE(flight, nullptr) << width;
        EXPECT_EQ(flight->AmountText()->GetText(), "+1000");
        // The effect's own node stands at the counter, the goal of the flight, while its amount
        // text and icons start at the bundle's picture. That is why the two distances below are
        // measured from different nodes.
        const glm::vec2 counter = WorldOf(m_Win->GetSlotTransform(0)->GetNode());
        const glm::vec2 picture = WorldOf(pouch->PurchaseImage()->GetNode());
        EXPECT_LT(glm::length(WorldOf(flight->GetNode()) - counter), 0.5f) << width;
        // The amount stands where the reward was shown; the icons burst from there.
        EXPECT_LT(glm::length(WorldOf(flight->AmountText()->GetNode()) - picture), 0.5f) << width;
        EXPECT_LT(glm::length(WorldOf(*flight->GetChild(0).m_Object) - picture), 2.0f * flight->m_InitialPos) << width;
        // The frame limit turns a flight that never ends into a failed check instead of a hanging
        // test. Letting it finish also leaves the overlay free for the second width.
        for (int frame = 0; frame < 300 && flight->IsAnimating(); ++frame)
            Step();
        EXPECT_FALSE(flight->IsAnimating()) << width;
    }
}

TEST_F(StorePage, ASingleProductIsConfirmedInTheMessageBoxAndPaid)
{
    TapBundle(0);
    Answer(true);
    // 1000 gems less the price of 20; the magic started from zero.
    EXPECT_EQ(m_Player->GetResources(ResourceType::Gems), 980);
    EXPECT_EQ(m_Player->GetResources(ResourceType::Magic), 1000);
}

TEST_F(StorePage, ALimitedBundleCountsUpIsRefusedAtItsLimitAndKeepsItsLimitLineInEveryLanguage)
{
    GUIPurchaseButton* stones = m_Store->Buttons()[2];
    // Bought count, then the limit for the day.
    EXPECT_EQ(stones->AmountText()->GetText(), "0/2");
    const std::string title = stones->PurchaseName()->GetText();
    // The limit is a second line under the name. The full title is remembered to compare with the
    // one that Localize writes again at the end.
    EXPECT_NE(title.find('\n'), std::string::npos);
    for (int i = 0; i < 2; ++i)
    {
        TapBundle(2);
        Answer(true);
        Step(60); // the flight ends with a refresh
    }
    EXPECT_EQ(stones->AmountText()->GetText(), "2/2");
    // The third try is accepted by the player but refused by the limit: two purchases of 10 stones
    // make 20, and two payments of 40 leave 920 gems.
    TapBundle(2);
    Answer(true);
    EXPECT_EQ(m_Player->GetResources(ResourceType::Elem_Magic), 20);
    EXPECT_EQ(m_Player->GetResources(ResourceType::Gems), 920);

    m_Store->Localize();
    EXPECT_EQ(stones->PurchaseName()->GetText(), title);
}

// Bought to its limit late in the day: as soon as the day changes the button counts from zero again, while the
// store stays open and when it is opened anew, before any purchase.
TEST_F(StorePage, ALimitedBundleShowsTheNewDaysCountAtOnce)
{
    // Restores the system clock from a destructor, so it also happens when an ASSERT leaves the
    // test early.
    struct ClockBack
    {
        ~ClockBack()
        {
            Engine::Time::SetClock(Engine::MakeSystemClock());
            VeskTime::Reset();
        }
    } back;
    auto clock = std::make_shared<Engine::ManualClock>(LocalTime(2026, 3, 1, 23, 50));
    // The manual clock goes in first, then VeskTime is reset and started again, so that its idea
    // of today comes from 1 March and not from the real date.
    Engine::Time::SetClock(clock);
    VeskTime::Reset();
    VeskTime::InitTime(&m_Home.m_Bus);
    GUIPurchaseButton* stones = m_Store->Buttons()[2];
    m_Store->UpdateContent();
    for (int i = 0; i < 2; ++i)
    {
        TapBundle(2);
        Answer(true);
        Step(60);
    }
    ASSERT_EQ(stones->AmountText()->GetText(), "2/2");

    clock->SetUtc(LocalTime(2026, 3, 2, 0, 1));
    // Setting the clock alone informs nobody; this call lets VeskTime notice the new date, after
    // which the open page shows the fresh count.
    VeskTime::UpdateTime(&m_Home.m_Bus, 20.0f);
    EXPECT_EQ(stones->AmountText()->GetText(), "0/2") << "the open store";

    // Buys up to the limit again on 2 March, so that the final "0/2" can only come from the second
    // change of day.
    for (int i = 0; i < 2; ++i)
    {
        TapBundle(2);
        Answer(true);
        Step(60);
    }
    ASSERT_EQ(stones->AmountText()->GetText(), "2/2");
    ShowPage(PageType::Game);
    // Midnight passes while the player is elsewhere and no day event reaches the page.
    clock->SetUtc(LocalTime(2026, 3, 3, 0, 1));
    ShowPage(PageType::Store);
    // The button is fetched again because reopening the store rebuilds the tab.
    EXPECT_EQ(m_Store->Buttons()[2]->AmountText()->GetText(), "0/2") << "the store opened again";
}

TEST_F(StorePage, TheBundleWindowListsOnlyProductsThatWriteALineAndCongratulates)
{
    Tab(1);
    // The pack of three, one of them a refill that writes no line.
    TapBundle(0);
    ASSERT_EQ(Top(), m_Buy);
    // Gems and magic write a line each; the energy refill does not, so three products show as two
    // lines.
    EXPECT_EQ(m_Buy->LinesShown(), 2);
    EXPECT_EQ(m_Buy->PurchaseDesc()->GetText(), "!!!pack_low_d");
    ClickOn(*m_Buy->BuyButton()->m_RectTransform());
    Step(2);
    // 1000 gems less the price of 10 plus the 5 inside the pack.
    EXPECT_EQ(m_Player->GetResources(ResourceType::Gems), 995);
    // The store congratulates over the page; the window closed.
    EXPECT_FALSE(m_Buy->isCanvasVisible());
    EXPECT_EQ(Top()->TypeName(), std::string("WinMessageAndQuestion"));
}

// A bundle tied to an event lists, after its products, what the event's children give: a line per multiplied
// resource with its bonus in percent, and an everyday line per log-in gift; other children and unknown events nothing.
TEST_F(StorePage, TheBundleWindowAddsTheLinesOfItsEventsChildrenAfterItsProducts)
{
    // The bonus shown is the part above one: a factor of 1.5 reads +50% and 2.0 reads +100%.
    auto multiplier = std::make_shared<Game::Events::MultiplierEventInfo>();
    multiplier->m_Multipliers = {{static_cast<int>(ResourceType::Magic), 1.5f},
                                 {static_cast<int>(ResourceType::Gems), 2.0f}};
    auto gift = std::make_shared<Game::Events::OnLoginResourcesEventInfo>();
    gift->Resources = Price(ResourceType::Energy, 20);
    // The bundle names only this parent event; the lines come from its two children.
    auto parent = std::make_shared<Game::Events::OpenedDungeonEventInfo>();
    parent->EventName = "boost_week";
    parent->SetChildren(Game::Events::GameEventInfo::Children{multiplier, gift});
    Game::Events::GameEventsManager catalogue;
    catalogue.LoadEvents(std::make_shared<const Game::Events::GameEventsManager::Events>(
        Game::Events::GameEventsManager::Events{parent}));
    // The host keeps a plain pointer to a local catalogue, which is why it is set back to null
    // before the test ends.
    m_PlayerHost.m_Events = &catalogue;

    const auto text = [](ResourceType type)
    { return Game::LocalizeHelper::LocalizeResources(Game::Utils::ToStringCached(type)); };
    const auto lineText = [this](int i)
    { return m_Buy->Lines()[static_cast<std::size_t>(i)]->Description()->GetText(); };
    // This bundle is not in the shop; it is handed straight to the manager, which opens the window
    // for it.
    auto boosted = Bundle("boost", 11, {Resource(ResourceType::Magic, 1000)}, 20, {}, "boost_week");
    m_Manager->ShowPurchaseConfirmation(*boosted);
    Step(2);
    ASSERT_EQ(Top(), m_Buy);
    // Guards the indexing in lineText, which reads lines up to number 3.
    ASSERT_GE(m_Buy->Lines().size(), 4u) << "the layout has room for the product and three event lines";
    // One line for the product, two for the multipliers and one for the log-in gift.
    EXPECT_EQ(m_Buy->LinesShown(), 4);
    EXPECT_EQ(lineText(1), text(ResourceType::Magic) + " +50%");
    EXPECT_EQ(lineText(2), text(ResourceType::Gems) + " +100%");
    EXPECT_EQ(lineText(3), "<color=#FFE800>" + Game::LocalizeHelper::LocalizeString("EveryDay") +
                               "</color>: " + text(ResourceType::Energy) + " x20");
    m_Buy->CloseWindow();
    Step(2);

    auto unknown = Bundle("lost", 12, {Resource(ResourceType::Magic, 1000)}, 20, {}, "no_such_event");
    m_Manager->ShowPurchaseConfirmation(*unknown);
    Step(2);
    EXPECT_EQ(m_Buy->LinesShown(), 1) << "an event the catalogue lacks adds nothing";
    m_Buy->CloseWindow();
    Step(2);
    m_PlayerHost.m_Events = nullptr;
}

TEST_F(StorePage, ANewShopListRebuildsTheTab)
{
    // Copies the lists but shares the bundles in them, so replacing tab 0 here leaves m_Shop as it
    // was.
    auto replaced = std::make_shared<Game::Models::ShopMeta>(*m_Shop);
    replaced->m_Purchases[0] = {Bundle("magic_small", 11, {Resource(ResourceType::Magic, 1000)}, 20)};
    ShopParameters::InitShop(m_Home.m_Bus, replaced);
    m_Store->UpdateContent();
    ASSERT_EQ(m_Store->Buttons().size(), 1u);
    // Old and new bundle have the same id, so only comparing the pointers shows that the button
    // really holds the new one.
    EXPECT_EQ(m_Store->Buttons()[0]->m_Bundle, replaced->m_Purchases[0][0]);
    TapBundle(0);
    Answer(true);
    EXPECT_EQ(m_Player->GetResources(ResourceType::Magic), 1000);
}

TEST_F(StorePage, TheSlotOfferHidesAnEmptyPriceAndStopsAtTheLastExtension)
{
    m_Manager->OfferHeroSlotsPurchase();
    Step(2);
    ASSERT_EQ(Top(), m_Slots);
    EXPECT_TRUE(m_Slots->MagicPrice()->GetNode().ActiveInHierarchy());
    ClickOn(*m_Slots->GemsPrice()->m_RectTransform());
    Step(2);
    EXPECT_EQ(m_Player->GetExtentionsBought(), 1);
    // The first extension took its 50 gems.
    EXPECT_EQ(m_Player->GetResources(ResourceType::Gems), 950);

    // The second extension has no alternative price: no button gives it for nothing.
    m_Manager->OfferHeroSlotsPurchase();
    Step(2);
    EXPECT_FALSE(m_Slots->MagicPrice()->GetNode().ActiveInHierarchy());
    // Calls the handler directly, as the hidden button can't be clicked, and checks that the empty
    // price doesn't count as free.
    m_Slots->OnPurchaseClicked2(nullptr);
    EXPECT_EQ(m_Player->GetExtentionsBought(), 1);
    ClickOn(*m_Slots->GemsPrice()->m_RectTransform());
    Step(2);
    EXPECT_EQ(m_Player->GetExtentionsBought(), 2);

    // Created just before the third offer, so that it counts only the error this offer logs. Both
    // priced extensions are used up by now, and the window must stay closed.
    LogCapture log;
    m_Manager->OfferHeroSlotsPurchase();
    Step(2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "You have reached the limit"), 1);
    EXPECT_NE(Top(), m_Slots);
}

} // namespace
