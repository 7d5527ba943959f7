/*
 * Plays the rune screens with taps, key presses and frame steps, then checks one action in several
 * places: the widgets, the monster's slots and power, the player's magic and the stored runes. The
 * tests work on the fixture's player, the monster m_Monster and the windows, and first store or
 * wear the runes they need. Widget slots count from 0 while the monster's rune slots count from 1,
 * so Slot(1) and GetRune(2) mean the same place. The ten-tries run is one test body fed by a table
 * of cases, where magic, chance and Escape decide how the run ends.
 */
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "ui/runes/RuneScreensFixture.h"

#include <gtest/gtest.h>

using namespace RUI;
using Game::Main::Rune;

namespace
{

// The steps build on each other: the power-up needs the rune worn, the take-off needs the closed
// panel, and the save is made with the rune at level 1.
TEST_F(RuneScreens, EquipPowerUpAndTakeOffMoveStatsIconsCountsAndMagicTogetherAndSurviveASave)
{
    const std::shared_ptr<Rune> rune = Store(2);
    // This rune is never worn. It keeps the storage from running empty, so equipping the other one
    // shows as two tiles becoming one.
    Store(5);
    m_Player->SetResources(ResourceType::Magic, 100000);
    m_View->ShowGroups();
    EXPECT_EQ(TopLabel(), "Runes: 2/500");
    // The baseline with no rune worn. It is compared again after the take-off, when the rune has
    // gained a level, so a leftover of either the rune or its level would show.
    const int attackBefore = Power(*m_Monster);

    // The set's group, then the rune's tile: the panel opens and the monster's slot 2 turns red.
    Tap(m_View->GetRuneGroupButton(RuneType::Power));
    ASSERT_EQ(m_View->ShownTiles(), 2);
    Tap(m_View->GetRuneBtn(rune)->Button());
    ASSERT_TRUE(m_Runes->Panel(0)->IsShown());
    EXPECT_TRUE(m_View->EquippedRunes()->Slot(1)->IsSelectedSameSlot());
    Tap(m_Runes->GetEngraveButton());
    Yes();
    EXPECT_EQ(m_Monster->GetRune(2), rune);
    EXPECT_NE(Power(*m_Monster), attackBefore);
    EXPECT_TRUE(m_View->EquippedRunes()->Slot(1)->m_RuneImage->ActiveSelf());
    EXPECT_EQ(m_View->ShownTiles(), 1);
    EXPECT_FALSE(m_Runes->isCanvasVisible());
    EXPECT_FALSE(m_View->EquippedRunes()->Slot(1)->IsSelectedSameSlot());

    // The worn rune's slot opens the lower panel and narrows the list to slot 2, where nothing is stored.
    Tap(SlotButton(2));
    ASSERT_TRUE(m_Runes->Panel(1)->IsShown());
    EXPECT_EQ(m_View->LastSortSlot(), 2);
    EXPECT_EQ(m_View->ShownTiles(), 0);
    // Read before the try, while the rune is still at level 0, because the price is worked out
    // from the rune as it stands.
    const int price = UpgradePrice(*rune);
    Tap(m_Runes->GetPowerUpButtonOnEngradedRunes());
    ASSERT_TRUE(m_Upgrade->isCanvasVisible());
    Tap(m_Upgrade->PowerUpButton());
    Step(45);
    EXPECT_EQ(rune->Level(), 1);
    EXPECT_EQ(Magic(), 100000 - price);
    Key(Engine::Key::Escape);
    EXPECT_FALSE(m_Upgrade->isCanvasVisible());
    EXPECT_EQ(m_View->LastSortSlot(), -1) << "closing the panel turns the slot filter off";

    // Taking it off pays the grade's price and brings the rune back to the storage.
    Tap(SlotButton(2));
    // The 3 is the rune's grade, not its slot, which is 2 here.
    const int takeOff = RunesInfo::Installed().GetTakeOffPrice(3)->Resources().front().Amount();
    // Magic is read again because the power-up has already been paid from the starting 100000.
    const int magicBefore = Magic();
    Tap(m_Runes->Panel(1)->TakeOffButton());
    Yes();
    EXPECT_EQ(m_Monster->GetRune(2), nullptr);
    EXPECT_EQ(Magic(), magicBefore - takeOff);
    EXPECT_FALSE(m_View->EquippedRunes()->Slot(1)->m_RuneImage->ActiveSelf());
    EXPECT_EQ(Power(*m_Monster), attackBefore);

    // Equip again and keep it through a save.
    m_View->ShowGroups();
    EXPECT_EQ(TopLabel(), "Runes: 2/500");
    // The rune is put on through the player, with no tap and no new ShowGroups call, so the label
    // can only be right if it follows the change by itself.
    m_Player->PutOnRune(rune, m_Monster);
    EXPECT_EQ(TopLabel(), "Runes: 1/500") << "the count follows while the groups are shown";
    const auto saved = m_Player->GetSaveData();
    // A second player filled from the saved data alone. Whatever the save leaves out is missing
    // here and fails one of the checks below.
    PlayerInfo restored(m_Host.m_Bus, m_PlayerHost);
    restored.SetData(*saved);
    // Stops the test when the monster was not restored, since front() on an empty list is
    // undefined.
    ASSERT_EQ(restored.GetSortedMonsters().size(), 1u);
    const auto worn = restored.GetSortedMonsters().front()->GetRune(2);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->Level(), 1);
    // One rune, the one for slot 5: a worn rune is saved with its monster and must not turn up in
    // the storage as well.
    EXPECT_EQ(restored.GetAllRunes().size(), 1u);
    EXPECT_EQ(restored.GetResources(ResourceType::Magic), Magic());
    EXPECT_EQ(Power(*restored.GetSortedMonsters().front()), Power(*m_Monster));
}

// In both halves a frame is stepped between the change and the check, which gives the window the
// chance to notice that its rune is no longer the one on show.
TEST_F(RuneScreens, TheWornPanelClosesOnceItsRuneIsReplacedOrAnotherMonsterIsChosen)
{
    const std::shared_ptr<Rune> first = Store(3);
    m_Player->PutOnRune(first, m_Monster);
    Tap(SlotButton(3));
    ASSERT_TRUE(m_Runes->Panel(1)->IsShown());
    // Having no monster chosen stands for a change of choice. The rune itself stays worn, so the
    // panel has to react to the selection and not to the slot.
    m_HeroBar.m_Selected = nullptr;
    Step();
    EXPECT_FALSE(m_Runes->Panel(1)->IsShown());
    EXPECT_FALSE(m_Runes->isCanvasVisible());

    // The monster is chosen again so that the panel can open for the rune still worn in slot 3,
    // this time to be closed by a replacement.
    m_HeroBar.m_Selected = m_Monster;
    Tap(SlotButton(3));
    ASSERT_TRUE(m_Runes->Panel(1)->IsShown());
    m_Player->PutOnRune(Store(3), m_Monster);
    Step();
    EXPECT_FALSE(m_Runes->Panel(1)->IsShown());
}

// The name line has one form below level 1 and another from it; substats of one kind make one line with their sum, in
// kind order, and a kind that sums to nothing makes none.
TEST_F(RuneScreens, ThePanelNamesTheRuneByItsLevelAndSumsSubstatsOfOneKindIntoOneLine)
{
    using Game::Main::RuneStat;
    const RuneCharacteristicExtraBonusRange fourToFive(4.0f, 19.0f); // a roll of 0 is 4, each step adds 1
    const RuneCharacteristicExtraBonusRange nothing(0.0f, 0.0f);
    // Built by hand so that its rolls are known. The substats are given as critical rate, health,
    // speed, critical rate, which is not the order expected on the panel, so a panel that kept the
    // list's order would fail.
    auto rune = std::make_shared<Rune>(
        3, GeneralQuality::Rare, 3, 0, RuneType::Power, RuneStat(RuneCharacteristic::ATKPlus, 12.0f), std::nullopt,
        std::vector<RuneStat>{RuneStat(RuneCharacteristic::CritRatePercent, &fourToFive, 1),
                              RuneStat(RuneCharacteristic::HPPercent, &nothing, 0),
                              RuneStat(RuneCharacteristic::SPDPlus, &fourToFive, 0),
                              RuneStat(RuneCharacteristic::CritRatePercent, &fourToFive, 0)});
    ASSERT_EQ(m_Player->AddRuneFromOutside(rune), VeskErrors::NoError);
    const std::string set = Game::LocalizeHelper::GetRuneNameLocalization(static_cast<int>(RuneType::Power));
    const auto stat = [](std::string_view name) { return Game::LocalizeHelper::LocalizeCharacteristics(name); };

    m_Manager->ShowRuneInfo(rune, nullptr);
    GUIRuneInfo* panel = m_Runes->Panel(0);
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->RuneName()->GetText(), set + " (3)");
    EXPECT_EQ(panel->MainProperty()->GetText(), stat("Attack") + " +12");
    EXPECT_FALSE(panel->PrefixProperty()->GetNode().ActiveSelf()) << "no prefix, no line";
    // The critical rolls are 4 + 1 = 5 and 4 + 0 = 4, together 9. Health rolls 0 in a range of 0
    // to 0, so its sum is nothing.
    EXPECT_EQ(panel->ShownSubstats(),
              (std::vector<std::string>{stat("Speed") + " +4", stat("CriticalRating") + " +9%"}))
        << "speed before critical rate, the two critical rolls summed, the empty health line left out";

    // The rune is raised directly, without the upgrade window or any magic, so the open panel is
    // refreshed by hand afterwards. Five steps from level 0 give the \"+5 \" in front of the name.
    for (int i = 0; i < 5; ++i)
        rune->LevelUpRuneConfirmed();
    panel->UpdateInfoWhichMightChangeAfterUpgrade(false);
    EXPECT_EQ(panel->RuneName()->GetText(), "+5 " + set + " (3)");
}

// Engraving over a worn rune asks a second time, since the worn one is destroyed; No there keeps both.
TEST_F(RuneScreens, EngravingOverAWornRuneAsksTwiceAndNoKeepsBothRunes)
{
    const std::shared_ptr<Rune> worn = Store(4);
    m_Player->PutOnRune(worn, m_Monster);
    const std::shared_ptr<Rune> stored = Store(4);
    m_Manager->ShowRuneInfo(stored, nullptr);
    Step();
    Tap(m_Runes->GetEngraveButton());
    ASSERT_TRUE(MessageBox()->isCanvasVisible());
    EXPECT_EQ(MessageBox()->Description()->GetText(), Game::LocalizeHelper::LocalizeString("EngraveConfirm"));
    Yes();
    ASSERT_TRUE(MessageBox()->isCanvasVisible()) << "the slot is taken: a second question";
    EXPECT_EQ(MessageBox()->Description()->GetText(), Game::LocalizeHelper::LocalizeString("EngraveConfirm2"));
    Tap(MessageBox()->ButtonNo());
    EXPECT_EQ(m_Monster->GetRune(4), worn);
    // The count holds stored runes and leaves out the worn one, so 1 means that the refused rune
    // was neither used nor lost.
    EXPECT_EQ(m_Player->GetAllRunes().size(), 1u) << "the stored rune stays in the storage";

    Tap(m_Runes->GetEngraveButton());
    // Each Yes answers the question on show at that moment: the first brings up the second
    // question, and the second does the replacement.
    Yes();
    Yes();
    EXPECT_EQ(m_Monster->GetRune(4), stored);
    EXPECT_TRUE(m_Player->GetAllRunes().empty()) << "the worn rune is gone, as the question said";
    EXPECT_FALSE(m_Runes->isCanvasVisible());
}

// One run of ten tries and how it must end. In each row of the table paidTries and triesLeft add
// up to 10.
struct RunCase
{
    const char* name;
    // In percent: 100 makes the first try succeed, 0 makes them all fail.
    float chance;
    // The player gets exactly this many prices in magic, with no remainder, so the balance
    // afterwards is a whole number of prices too.
    int affordableTries;
    int escapeAfterTries; ///< 0: never
    int paidTries;
    int triesLeft;
};

// Gives the rune fixture a RunCase parameter. Each row gets its own fixture, so no magic or open
// window carries over from one run to the next.
class TenTries : public RuneScreens, public testing::WithParamInterface<RunCase>
{
};

TEST_P(TenTries, ChargeEachTryAndStop)
{
    const RunCase& c = GetParam();
    SetChance(c.chance);
    const std::shared_ptr<Rune> rune = Store(1);
    const int price = UpgradePrice(*rune);
    m_Player->SetResources(ResourceType::Magic, price * c.affordableTries);
    // The rune is handed over before the window opens, so the window already has its subject when
    // it appears.
    m_Upgrade->PrepareWindowToOpen(rune, nullptr);
    m_Manager->OpenWindow(m_Upgrade, PrepareType::VisAndInter, false, false);
    Step();
    Tap(m_Upgrade->PowerUp10xButton());
    // The limit of 750 frames makes a run that never stops fail the check below instead of hanging
    // the test.
    for (int frame = 0; frame < 30 * 25 && m_Upgrade->IsRunning(); ++frame)
    {
        // The first condition matters: with escapeAfterTries at 0 the comparison alone would hold
        // before any try had failed and press Escape at once.
        if (c.escapeAfterTries && m_Upgrade->FailedAnimations() == c.escapeAfterTries)
        {
            Key(Engine::Key::Escape);
            break;
        }
        Step();
    }
    // Another 120 frames pass before the checks, so a try that was still charged after the stop
    // would show up in the magic.
    Step(30 * 4);
    EXPECT_FALSE(m_Upgrade->IsRunning());
    // The price can be taken as constant because a failed try leaves the level alone and a success
    // ends the run. In MagicRunsOut 4 prices are given and 4 paid, which leaves 0 magic and 6
    // tries.
    EXPECT_EQ(Magic(), price * (c.affordableTries - c.paidTries));
    EXPECT_EQ(m_Upgrade->TriesCountLeft(), c.triesLeft);
    EXPECT_FALSE(GUIInvisibleLocker::m_Instance()->IsLocked()) << "the locker clears after the run";
    if (c.escapeAfterTries)
    {
        EXPECT_FALSE(m_Upgrade->isCanvasVisible());
    }
}

// FirstSuccess stops on luck, TenFailures on the count, MagicRunsOut on the money and Escape on
// the key. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(RuneScreens, TenTries,
                         testing::Values(RunCase{"FirstSuccess", 100.0f, 20, 0, 1, 9},
                                         RunCase{"TenFailures", 0.0f, 20, 0, 10, 0},
                                         RunCase{"MagicRunsOut", 0.0f, 4, 0, 4, 6},
                                         RunCase{"Escape", 0.0f, 20, 2, 2, 8}),
                         [](const testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST_F(RuneScreens, TheTopLevelShowsNoPriceNoArrowAndTheChancesFollowTheData)
{
    // Taken from the installed data, so the test follows a change of the highest level.
    const int top = RunesInfo::Installed().GetLevelUpsInfo().GetMaxLevel();
    const std::shared_ptr<Rune> rune = Store(1, top);
    // Preparing the window is enough to fill it. It is not opened here, which is why the checks
    // ask for a node's own state and not for its visibility on screen.
    m_Upgrade->PrepareWindowToOpen(rune, nullptr);
    EXPECT_FALSE(m_Upgrade->UpgradeGroup()->ActiveSelf());
    EXPECT_TRUE(m_Upgrade->MaxLevelText()->GetNode().ActiveSelf());
    EXPECT_EQ(m_Upgrade->RuneInfo()->MainProperty()->GetText().find("▶"), std::string::npos);

    // The counterpart: the arrow leads from the present value to the next one, so it must be there
    // for a rune that can still rise.
    const std::shared_ptr<Rune> low = Store(1, 0);
    m_Upgrade->PrepareWindowToOpen(low, nullptr);
    EXPECT_NE(m_Upgrade->RuneInfo()->MainProperty()->GetText().find("▶"), std::string::npos);

    SetChance(37.5f);
    m_Chances->ShowRuneChances();
    EXPECT_EQ(m_Chances->ActiveCells(), 15);
    EXPECT_EQ(m_Chances->Row(3)->m_RightLabel->GetText(), "37.5%");
    // Row 3 is the step from level 3 to level 4, so the rows count from 0.
    EXPECT_EQ(m_Chances->Row(3)->m_LeftLabel->GetText(), "3 ▶ 4");
    ScrollSummon summon;
    summon.m_Name = "Scroll";
    // Six grades, the last with no chance at all. That one gets no row, so five cells stay active
    // and row 5, in use for the level table just before, has to be hidden again.
    summon.m_SummonChances = {50.0f, 30.0f, 15.0f, 4.5f, 0.5f, 0.0f};
    m_Chances->ShowGradeChances(summon);
    EXPECT_EQ(m_Chances->ActiveCells(), 5);
    EXPECT_FALSE(m_Chances->Row(5)->GetNode().ActiveSelf());
    EXPECT_EQ(m_Chances->Row(3)->m_RightLabel->GetText(), "4.5%");
    EXPECT_FLOAT_EQ(m_Chances->BackWindow()->SizeDelta().y, 180.0f);
}

TEST_F(RuneScreens, ADroppedRuneSellsWithoutAQuestionAndItsPriceIsNeverUnpayable)
{
    const std::shared_ptr<Rune> rune = Store(4);
    // With no magic, a price that had to be paid would be coloured as too high. A selling price is
    // income, so it must keep its normal colour, and the balance after the sale is exactly that
    // price.
    m_Player->SetResources(ResourceType::Magic, 0);
    // Counts the calls of the closing callback, which must come once and not a second time when
    // the window closes.
    int closed = 0;
    m_Manager->ShowRuneDrop(
        rune, [&closed] { ++closed; }, true);
    GUIRuneInfo* panel = m_Runes->Panel(0);
    ASSERT_TRUE(panel->IsShown());
    EXPECT_FALSE(panel->ExitButton()->GetNode().ActiveInHierarchy());
    EXPECT_NE(panel->DropSellButton()->m_PriceAmount->Color(), GUIColors::NOT_ENOUGHT_RESOURCES);
    // No Yes follows: the sale has to be complete after this single tap.
    Tap(panel->DropSellButton());
    EXPECT_EQ(Magic(), rune->GetSellingPrice());
    EXPECT_TRUE(m_Player->GetAllRunes().empty());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(m_Runes->isCanvasVisible());
}

} // namespace
