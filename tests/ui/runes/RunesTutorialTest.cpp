/*
 * Checks when the rune lesson starts and plays it from the first message to the last, with the
 * test doing the taps of the guiding hand. The lesson alternates between the story dialog and a
 * practical step: closing a message starts the step, and the step's end action brings the next
 * message. HandSteps stands in for the step player and holds that end action until the test has
 * done the work. The lesson keeps shared state outside the fixture, so it is reset both before and
 * after a test.
 */
#include "ui/tutorial/RunesTutorial.h"

#include "player/dungeons/Dungeon.h"
#include "player/profile/GlobalStatistics.h"
#include "ui/framework/IGuiHost.h"
#include "ui/runes/RuneScreensFixture.h"
#include "ui/tutorial/IRuneTutorialSteps.h"
#include "ui/tutorial/WinStoryMessage.h"

#include <gtest/gtest.h>

using namespace RUI;
using Game::Main::Rune;

namespace
{

/// The step player's two rune lists as built: what they were given and the end action, which the test runs once
/// it has followed the hand with real taps.
class HandSteps : public IUpdate, public IRuneTutorialSteps
{
public:
    MyMonster* m_EngraveMonster = nullptr;
    std::shared_ptr<Rune> m_EngraveRune;
    std::function<void()> m_EndAction;
    // How many times the upgrade list was asked for. The engrave list needs no counter, as it
    // leaves its monster and rune behind.
    int m_UpgradeLists = 0;

    // Nothing moves on with time; a step ends when the test calls End.
    void UpdateObject(float) override {}
    void PrepareRuneEngraveTutorial(std::function<void()> callback, MyMonster* monster,
                                    std::shared_ptr<Rune> rune) override
    {
        m_EngraveMonster = monster;
        m_EngraveRune = std::move(rune);
        m_EndAction = std::move(callback);
    }
    void PrepareRuneUpgradeTutorial(std::function<void()> callback) override
    {
        ++m_UpgradeLists;
        m_EndAction = std::move(callback);
    }
    void End()
    {
        // The action is taken out of the field before it runs. It may lead to the next list, which
        // stores a new action there, and clearing the field afterwards would wipe that one. A
        // second call finds the field empty and does nothing.
        if (auto action = std::exchange(m_EndAction, nullptr))
            action();
    }
};

class RunesTutorialTest : public RuneScreens
{
protected:
    void SetUp() override
    {
        // The base comes first, since the lines below need its window manager.
        RuneScreens::SetUp();
        RunesTutorial::Reset();
        m_Tutorial = std::make_unique<RunesTutorial>(m_Manager);
        // The dialog is given a plain pointer while the fixture keeps ownership, so TearDown has
        // to take it back before the lesson is destroyed.
        WinStoryMessage::SetRunesTutorial(m_Tutorial.get());
        m_Dialog = dynamic_cast<WinStoryMessage*>(m_Manager->GetWindowByType(WinType::WinStoryMessage));
        m_Location.m_DungeonName = RunesTutorial::LocationName;
        m_Normal.m_Dungeon = &m_Location;
        m_Hard.m_Dungeon = &m_Location;
        m_Hard.m_Difficulty = Difficulty::Hard;
        // Levels point to their difficulty and difficulties to the location. All of them are
        // fixture members, so the pointers hold for the whole test.
        for (DungeonLevel* level : {&m_Fourth, &m_Third, &m_HardFourth})
            level->m_DungeonDifficulty = level == &m_HardFourth ? &m_Hard : &m_Normal;
        m_Fourth.m_LevelOrder = 4;
        m_HardFourth.m_LevelOrder = 4;
        m_Third.m_LevelOrder = 3;
    }
    void TearDown() override
    {
        // The order matters: first the dialog lets go of the lesson, then the lesson is destroyed,
        // and the windows go last with the base.
        WinStoryMessage::SetRunesTutorial(nullptr);
        RunesTutorial::Reset();
        m_Tutorial.reset();
        RuneScreens::TearDown();
    }
    /// A tap on the dialog's tap area, after the second in which taps are ignored.
    void TapDialog()
    {
        Step(35);
        ClickPixel(CentreOf(*m_Dialog->m_RectTransform()));
        // Leaves time for the dialog to react and for what follows it to appear.
        Step(45);
    }

    std::unique_ptr<RunesTutorial> m_Tutorial;
    WinStoryMessage* m_Dialog = nullptr;
    Dungeon m_Location;
    DungeonDifficulty m_Normal;
    DungeonDifficulty m_Hard;
    DungeonLevel m_Fourth;
    DungeonLevel m_Third;
    DungeonLevel m_HardFourth;
};

TEST_F(RunesTutorialTest, OnlyTheFirstNormalWinOfTheFourthLevelOfTheFirstPlanetStartsIt)
{
    // Differs from the right location by name alone: the difficulty is normal and the level order
    // is 4.
    Dungeon other;
    other.m_DungeonName = "Location 02";
    DungeonDifficulty otherNormal;
    otherNormal.m_Dungeon = &other;
    DungeonLevel otherFourth;
    otherFourth.m_DungeonDifficulty = &otherNormal;
    otherFourth.m_LevelOrder = 4;
    // The first row is the one that starts the lesson. The others change one thing each: the
    // result, the difficulty, the level, the location, and finally no level at all.
    struct Case
    {
        const DungeonLevel* level;
        MatchResult result;
        bool starts;
    } cases[] = {{&m_Fourth, MatchResult::Victory, true},      {&m_Fourth, MatchResult::Defeat, false},
                 {&m_HardFourth, MatchResult::Victory, false}, {&m_Third, MatchResult::Victory, false},
                 {&otherFourth, MatchResult::Victory, false},  {nullptr, MatchResult::Victory, false}};
    for (const Case& c : cases)
        EXPECT_EQ(RunesTutorial::ShouldStart(*m_Player, c.level, c.result), c.starts)
            << (c.level ? c.level->m_LevelOrder : 0) << " " << static_cast<int>(c.result);

    // With a result recorded for the location, the call that was true in the first row must now be
    // false. The loop therefore has to run before this line.
    m_Player->GetGlobalStatistics().CountLevelResult(RunesTutorial::LocationName, 1, 4, 0);
    EXPECT_FALSE(RunesTutorial::ShouldStart(*m_Player, &m_Fourth, MatchResult::Victory)) << "a second win";
}

TEST_F(RunesTutorialTest, APlayerWhoFollowsTheHandEndsWithTheRuneWornAndUpgraded)
{
    // Runes in slots 1 and 2 already: the gift is for slot 3.
    m_Player->PutOnRune(Store(1), m_Monster);
    m_Player->PutOnRune(Store(2), m_Monster);
    const int magic = Magic();
    auto hand = std::make_unique<HandSteps>();
    // The manager takes over the object in the next line, so a plain pointer is kept to look into
    // it afterwards.
    HandSteps* steps = hand.get();
    m_Manager->SetTutorialLogic(std::move(hand));

    // The result window closes; half a second later Vize speaks.
    StandInWindow* result = m_C;
    m_Manager->OpenWindow(result, PrepareType::VisAndInter, false, false);
    // Asked while the result window is still open. The lesson accepts, but its first message waits
    // until that window has closed.
    ASSERT_TRUE(RunesTutorial::TryToShowTutorial(*result, &m_Fourth, MatchResult::Victory));
    result->CloseWindow();
    Step(20);
    ASSERT_EQ(m_Dialog->CurrentMessage(), "tut_runes_1");

    TapDialog();
    // The magic arrives together with the rune, before the drop is taken, and later pays for the
    // two upgrades.
    EXPECT_EQ(Magic(), magic + RunesTutorial::ResourcesToGive);
    const std::shared_ptr<Rune> gift = RunesTutorial::TutorialRune();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Slot(), 3);
    EXPECT_EQ(gift->Grade(), 3);
    EXPECT_EQ(gift->Rarity(), GeneralQuality::Magic);
    EXPECT_EQ(gift->GetRuneType(), RuneType::Endurance);
    ASSERT_TRUE(m_Runes->Panel(0)->IsShown());
    // The gift cannot be sold, because the next steps need it; taking it is the way on.
    EXPECT_FALSE(m_Runes->Panel(0)->DropSellButton()->GetNode().ActiveSelf());
    Tap(m_Runes->Panel(0)->DropTakeButton());
    Step(30);
    EXPECT_EQ(m_Dialog->CurrentMessage(), "tut_runes_2");

    // The engrave list: from the groups to the rune's tile, Equip and Yes.
    TapDialog();
    // The lesson has handed over its list and now waits. Nothing more happens until End is called.
    ASSERT_TRUE(steps->m_EndAction);
    EXPECT_EQ(steps->m_EngraveMonster, m_Monster);
    EXPECT_EQ(steps->m_EngraveRune, gift);
    // From here on the test does what the list would guide the player through, starting from
    // closed windows and the groups view.
    m_Manager->CloseAllWindowsButMain();
    m_View->ShowGroups();
    m_View->DeselectLeftRuneSlotByDefault();
    Tap(m_View->GetRuneGroupButton(gift->GetRuneType()));
    Tap(m_View->GetRuneBtn(gift)->Button());
    Tap(m_Runes->GetEngraveButton());
    Yes();
    // Reported only after the rune is worn, as this call is what leads to the third message.
    steps->End();
    Step(30);
    EXPECT_EQ(m_Monster->GetRune(3), gift);
    EXPECT_EQ(m_Dialog->CurrentMessage(), "tut_runes_3");

    // The upgrade list: the lowest worn rune's slot, Power up, two tries.
    TapDialog();
    ASSERT_EQ(steps->m_UpgradeLists, 1);
    m_Manager->CloseAllWindowsButMain();
    // Slots 1, 2 and 3 are filled by now, so the lowest worn rune is the one in slot 1 and not the
    // gift.
    const std::shared_ptr<Rune> lowest = m_Monster->GetRune(1);
    const int lowestLevel = lowest->Level();
    Tap(SlotButton(1));
    Tap(m_Runes->GetPowerUpButtonOnEngradedRunes());
    // Both tries have to succeed, since the level is expected to be exactly two higher. Before
    // each one the window must find the magic sufficient.
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(m_Upgrade->IsResourcesEnough());
        Tap(m_Upgrade->PowerUpButton());
        Step(60);
    }
    EXPECT_EQ(lowest->Level(), lowestLevel + 2);
    steps->End();
    Step(30);
    EXPECT_EQ(m_Dialog->CurrentMessage(), "tut_runes_4");
    // The upgrade window would lie above the dialog and hide the last line: it is closed first.
    EXPECT_FALSE(m_Upgrade->isCanvasVisible());
    EXPECT_EQ(m_Manager->GetCurrentCommonWindow(), m_Dialog);
    // The lesson counts as running while its last message is still on show, and ends with the tap
    // that closes it.
    EXPECT_TRUE(RunesTutorial::IsRunning());
    // Remembered so that the last tap can be shown to ask the host for exactly one more practice.
    const int practices = m_Host.m_Practices;
    TapDialog();
    EXPECT_EQ(m_Host.m_Practices, practices + 1);
    EXPECT_FALSE(m_Dialog->isCanvasVisible());
    EXPECT_FALSE(RunesTutorial::IsRunning()) << "the lesson is over";
}

TEST_F(RunesTutorialTest, WithNoFreeSlotTheMagicIsStillGivenAndTheChainGoesOnAtOnce)
{
    // The slots are numbered from 1 up to and including RUNE_SLOTS. With all of them taken there
    // is no slot left to choose a gift for.
    for (int slot = 1; slot <= MyMonster::RUNE_SLOTS; ++slot)
        m_Player->PutOnRune(Store(slot), m_Monster);
    const int magic = Magic();
    int done = 0;
    m_Tutorial->StartTutorialGiveRune(m_Player.get(), [&done] { ++done; });
    // No frame is stepped before this check, so the callback has to run inside the call itself.
    // Otherwise the chain would wait for a drop window that never opens.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Magic(), magic + RunesTutorial::ResourcesToGive);
    EXPECT_EQ(RunesTutorial::TutorialRune(), nullptr);
    EXPECT_FALSE(m_Runes->isCanvasVisible());
    // The step before left no lesson rune, so there is nothing to engrave and the callback is
    // again due within the call.
    m_Tutorial->StartTutorialEngrave(m_Player.get(), [&done] { ++done; });
    EXPECT_EQ(done, 2) << "no monster and rune: the engrave step ends at once";
}

} // namespace
