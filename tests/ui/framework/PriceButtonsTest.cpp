/*
 * Buttons that show prices, and the hint that opens over them, are hovered, tapped and held, then
 * checked for event order, text, icon and colour. The fixture supplies a player whose stock
 * decides whether a price can be paid, plus icons and a small table of localized texts. Record
 * writes a widget's signals into one log and Take empties it, so a check sees only what happened
 * since the previous Take. Presses are timed in whole simulation steps, 30 to a second.
 */
#include "engine/core/Time.h"
#include "foundation/events/EventManager.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "player/PlayerInfo.h"
#include "player/balance/Price.h"
#include "player/profile/IPlayerHost.h"
#include "presentation/icons/IconTables.h"
#include "support/LogCapture.h"
#include "ui/framework/ContentFixture.h"
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/framework/GUIColors.h"
#include "ui/framework/GUIOnEnterButton.h"
#include "ui/framework/GUIPriceButton.h"
#include "ui/framework/GUIPriceHint.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using RT = ResourceType;

namespace
{

class PriceButtons : public ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        m_Player = std::make_unique<PlayerInfo>(m_Bus, m_Host);
        m_Icons.m_ResourceImages.Add("Magic", Engine::SpriteRegistry::Find("icons/magic"));
        m_Icons.m_ResourceImages.Add("Gems", Engine::SpriteRegistry::Find("icons/gem"));
        // The entries with {0} are patterns that take another name. KeeperOf filled with the text
        // of Elem_Fire becomes "the keeper of Fire stone", which the hint test expects.
        Game::LocalizeHelper::Prepare(std::make_shared<const Game::LocalTable>(Game::LocalTable{
            {"Element", "{0}"},
            {"Magic", "Magic"},
            {"Elem_Fire", "Fire stone"},
            {"DropsFrom", "Drops in:"},
            {"KeeperOf", "the keeper of {0}"},
        }));
    }
    void TearDown() override
    {
        // The localization table is held outside the fixture and would reach later tests if it
        // stayed. The base fixture is torn down last, in the reverse order of SetUp.
        Game::LocalizeHelper::Reset();
        m_Player.reset();
        ContentFixture::TearDown();
    }

    /// Holds the mouse down for so many seconds of game time.
    void Hold(float seconds)
    {
        MouseDown();
        // Adding 0.5 rounds to the nearest step, so a quotient just under 3 is not cut to 2: 0.1 s
        // is 3 steps and 0.3 s is 9. The seconds match game time at time scale 1; the test at
        // scale 2 counts its own steps.
        Step(static_cast<int>(seconds / Engine::Time::STEP + 0.5f));
        MouseUp();
    }
    // Fits a widget type that has these five signals and passes itself to the listeners. The log
    // keeps the order in which the signals fire.
    template <class W>
    void Record(W* widget)
    {
        widget->m_OnBtnClickClbck.Add(this, [this](W*) { m_Events.push_back("click"); });
        widget->m_OnBtnDownClbck.Add(this, [this](W*) { m_Events.push_back("down"); });
        widget->m_OnBtnUpClbck.Add(this, [this](W*) { m_Events.push_back("up"); });
        widget->m_OnBtnEnterClbck.Add(this, [this](W*) { m_Events.push_back("enter"); });
        widget->m_OnBtnExitClbck.Add(this, [this](W*) { m_Events.push_back("exit"); });
    }
    // Returns the log and leaves it empty in one move. A bare call throws away events that a test
    // does not check, such as the enter from moving onto the button.
    std::vector<std::string> Take() { return std::exchange(m_Events, {}); }
    static std::string TextOf(const Engine::Handle<Engine::Text>& text) { return text->GetText(); }

    Game::Main::EventManager m_Bus;
    IPlayerHost m_Host;
    // Built from the bus and the host above, so TearDown drops it while both still exist.
    std::unique_ptr<PlayerInfo> m_Player;
    ResourceIconDataBase m_Icons;
    std::vector<std::string> m_Events;
};

using Strings = std::vector<std::string>;

TEST_F(PriceButtons, ATapIsAClickAndAHoldIsADownNoticeAtAnyGameSpeed)
{
    auto* button = Place("UI/Prefabs/PriceBtn.xml", {0, 0})->GetComponent<RUI::GUIPriceButton>();
    Record(button);
    MouseTo({0, 0});
    Take();
    Hold(0.1f);
    // A tap reports no down at all: the down notice waits until the press has lasted past the
    // limit, and a release before that gives up and click.
    EXPECT_EQ(Take(), (Strings{"up", "click"}));
    Hold(0.3f);
    EXPECT_EQ(Take(), (Strings{"down", "up"})) << "held past 0.15 s: no click";
    Hold(0.1f);
    EXPECT_EQ(Take(), (Strings{"up", "click"}));

    // A hold that ends off the button must not swallow the next tap.
    MouseDown();
    // Nine steps are 0.3 s, past the 0.15 s limit, so the down is already reported when the
    // pointer leaves.
    Step(9);
    MouseTo({400, 0});
    MouseUp();
    EXPECT_EQ(Take(), (Strings{"down", "exit", "up"}));
    MouseTo({0, 0});
    Take();
    Hold(0.1f);
    EXPECT_EQ(Take(), (Strings{"up", "click"}));

    Engine::Time::SetTimeScale(2.0f);
    MouseDown();
    // The 0.2 s of game time pass the 0.15 s limit although only 0.1 s of real time went by, so
    // the limit is measured in game time.
    Step(3); // 0.1 s of real time is 0.2 s of game time
    EXPECT_EQ(Take(), (Strings{"down"}));
    MouseUp();
    // The time scale is shared by the whole process, so it goes back to 1 before the next test.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(PriceButtons, TheSkillButtonBaseTellsTapFromHoldTooAndForgetsItsOwnersInThePool)
{
    Engine::Node* face = MakeFace("Spell", m_Canvas, {0, 0}, {96, 96});
    auto* inner = MakeButton(face);
    auto* spell = face->AddComponent<RUI::GUIOnEnterButton>();
    spell->m_Button = inner;
    face->SetActive(true);
    Record(spell);
    MouseTo({0, 0});
    Hold(0.3f);
    Hold(0.1f);
    // Nothing was taken after the move onto the button, so its enter comes first. The long hold
    // then adds down and up, the short one up and click.
    EXPECT_EQ(Take(), (Strings{"enter", "down", "up", "up", "click"}));
    spell->PrefabWasReturnedToBuffer();
    Hold(0.3f);
    MouseTo({300, 0});
    EXPECT_TRUE(Take().empty());
}

TEST_F(PriceButtons, ShowsStockOverAmountInRedWhenThePlayerCannotPay)
{
    auto* button = Place("UI/Prefabs/PriceBtn.xml", {0, 0})->GetComponent<RUI::GUIPriceButton>();
    const OneResource price(RT::Magic, 120);
    struct Case
    {
        int stock;
        const char* text;
        glm::vec4 colour;
    };
    // The short stock comes first, so the second case also proves that the red is taken back once
    // 200 covers 120.
    for (const Case& c :
         {Case{80, "80/120", RUI::GUIColors::NOT_ENOUGHT_RESOURCES}, Case{200, "200/120", RUI::GUIColors::DEFAULT}})
    {
        m_Player->SetResourcesPrivate(RT::Magic, c.stock);
        button->SetPriceInfo(price, m_Player.get());
        EXPECT_EQ(TextOf(button->m_PriceText), c.text);
        EXPECT_EQ(RUI::GUIColors::PaintOf(*button->m_PriceText), c.colour) << c.text;
    }
    EXPECT_EQ(button->m_PriceIcon->GetSprite(), Engine::SpriteRegistry::Find("icons/magic"));
    button->SetPriceInfo(price, nullptr);
    // Without a player there is no stock to compare, so the amount stands alone and keeps the
    // default colour.
    EXPECT_EQ(TextOf(button->m_PriceText), "120");
    EXPECT_EQ(RUI::GUIColors::PaintOf(*button->m_PriceText), RUI::GUIColors::DEFAULT);
}

TEST_F(PriceButtons, TheHintFollowsThePointerAndNamesWhereStonesDrop)
{
    auto* button = Place("UI/Prefabs/PriceBtn.xml", {0, 0})->GetComponent<RUI::GUIPriceButton>();
    MouseTo({400, 0});
    button->SetPriceInfo(OneResource(RT::Elem_Fire, 3), nullptr);
    EXPECT_EQ(button->m_Hint, nullptr) << "an exit without an enter does nothing";
    MouseTo({0, 0});
    ASSERT_NE(button->m_Hint, nullptr);
    // This pointer is used again after m_Hint is cleared. That works because the hint goes back to
    // its pool switched off and is not destroyed.
    RUI::GUIPriceHint* hint = button->m_Hint->m_Component;
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(TextOf(hint->m_PriceName), "Fire stone");
    // The DropsFrom heading and the filled KeeperOf pattern are joined by a line break.
    EXPECT_EQ(TextOf(hint->m_PriceLocation), "Drops in:\nthe keeper of Fire stone");
    EXPECT_EQ(hint->GetNode().Parent(), &button->GetNode()) << "it lies over the button";
    MouseTo({400, 0});
    EXPECT_EQ(button->m_Hint, nullptr);
    EXPECT_FALSE(hint->GetNode().ActiveInHierarchy()) << "back in its pool";

    // The same pooled hint shown for Magic carries no stone's drop place.
    button->SetPriceInfo(OneResource(RT::Magic, 10), nullptr);
    MouseTo({0, 0});
    ASSERT_NE(button->m_Hint, nullptr);
    // The same component comes back, so its drop place still held the fire stone's text until this
    // showing emptied it.
    EXPECT_EQ(button->m_Hint->m_Component, hint);
    EXPECT_EQ(TextOf(hint->m_PriceName), "Magic");
    EXPECT_EQ(TextOf(hint->m_PriceLocation), "");
}

TEST_F(PriceButtons, AButtonWithPriceShowsItsUIResourceAndTellsWhetherItCanBePaid)
{
    auto* buy = Place("ui/widgets/ButtonWithPrice.xml", {0, 0})->GetComponent<RUI::GUIButtonWithPrice>();
    m_Player->SetResourcesPrivate(RT::Gems, 50);
    const Price gems(RT::Gems, 30);
    // The third argument multiplies the price: 2 x 30 = 60 exceeds the 50 in stock, while 1 x 30
    // is covered. The result tells whether the player can pay.
    EXPECT_FALSE(buy->SetPrice(gems, m_Player.get(), 2)) << "2 x 30 Gems from 50";
    EXPECT_EQ(TextOf(buy->m_PriceAmount), "60");
    EXPECT_EQ(RUI::GUIColors::PaintOf(*buy->m_PriceAmount), RUI::GUIColors::NOT_ENOUGHT_RESOURCES);
    EXPECT_EQ(buy->m_PriceType->GetSprite(), Engine::SpriteRegistry::Find("icons/gem"));
    EXPECT_TRUE(buy->SetPrice(gems, m_Player.get(), 1));
    EXPECT_EQ(RUI::GUIColors::PaintOf(*buy->m_PriceAmount), RUI::GUIColors::DEFAULT);
    EXPECT_TRUE(buy->SetPrice(gems, nullptr, 5)) << "no player: never red";
    EXPECT_EQ(RUI::GUIColors::PaintOf(*buy->m_PriceAmount), RUI::GUIColors::DEFAULT);

    LogCapture log;
    // A price with no resource the button can show still returns true, hides the price object and
    // logs one line.
    EXPECT_TRUE(buy->SetPrice(Price(RT::Elem_Fire, 4), m_Player.get(), 1));
    EXPECT_FALSE(buy->m_PriceObject->ActiveSelf()) << "stones are no price a button shows";
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "no siutable resource in price for ui"), 1);
    // Shows the price object again, so that the hiding checked next can come only from the zero
    // amount.
    buy->SetPrice(gems, m_Player.get(), 1);
    EXPECT_TRUE(buy->m_PriceObject->ActiveSelf());
    EXPECT_TRUE(buy->SetPrice_HardCode(Price(RT::Gems, 0), m_Player.get(), 1));
    EXPECT_FALSE(buy->m_PriceObject->ActiveSelf());
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "no siutable resource"), 1) << "the hard-coded form logs nothing";
}

} // namespace
