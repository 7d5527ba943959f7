/*
 * Plays the second long tutorial, which leads through named dungeon levels instead of numbered
 * waves. Fight takes the level the script names, announces the battle and its result on the bus,
 * and gives the script time to react; the tests then tap lines away and skip guided lists to reach
 * the next battle. The script's level number, its phase and the host's loss counter together show
 * whether a battle was passed, repeated or lost by script.
 */
#include "ui/tutorial/LongTutorialFixture.h"
#include "ui/tutorial/TutorialNew.h"

using namespace LongTutorialTest;
using Phase = RUI::TutorialNew::TutorialPhase;

namespace
{

// Keeps the tutorial and, in m_Levels, the name of each level fought through Fight, so a test can
// check the whole route at its end.
class SecondTutorialScript : public LongTutorialScene
{
protected:
    void TearDown() override
    {
        m_Tutorial.reset();
        LongTutorialScene::TearDown();
    }
    void Begin()
    {
        // A saved phase other than the greeting is set on purpose, to show that the script does
        // not resume from it.
        m_Player->SetLastTutorialPhase(12);
        m_Tutorial = RUI::TutorialNew::Create(*m_Player, *m_Manager, m_Script, m_Host.m_Bus);
        Step(2);
        ASSERT_EQ(Now(), Phase::Greetings) << "the script starts at the greeting whatever was saved";
        TapLines({"tn_1_gr", "tn_1_gr2"});
        ASSERT_EQ(Now(), Phase::Introduction_Yoji);
        m_Clock->Advance(5.0);
        TapLines({"tn_2_y", "tn_3_y"});
    }
    /// The host fights the level the script names; team 0 is the player's.
    void Fight(bool won)
    {
        // The level is read before the result is sent, because a win moves the script on to its
        // next level.
        DungeonLevel* level = m_Tutorial->GetCurrentLevel();
        ASSERT_TRUE(level);
        m_Levels.push_back(level->m_LevelName);
        m_Host.m_Bus.BattleIsAboutToStart();
        m_Host.m_Bus.OnMatchOver(won ? 0 : 1, 0, GameMode::Tutorial, level, m_Player.get(), nullptr, 0, 0, false, 1.0f,
                                 false);
        // The script answers a match end over several frames; these steps let the phase and the
        // level number settle before the caller checks them.
        Step(130);
    }
    Phase Now() const { return m_Tutorial->Phase(); }

    std::shared_ptr<RUI::TutorialNew> m_Tutorial;
    std::vector<std::string> m_Levels;
};

// The script itself needs eight battles, as level 4 is fought twice. The test adds one real defeat
// there, so Stage 4 stands three times among the nine names compared at the end.
TEST_F(SecondTutorialScript, PlaysTheSevenLevelsInEightBattlesToTheFirstStoryPlanet)
{
    Begin();
    Fight(true);
    EXPECT_EQ(m_Script.m_EnergyResets, 1) << "the first battle starts with empty energy bars";
    EXPECT_EQ(Now(), Phase::GoToSecondWave);
    EXPECT_EQ(FreeGestures(), 1u);
    SuperAttackReady();
    // The withheld gestures are back as soon as the attack is ready, before it is cast.
    EXPECT_EQ(FreeGestures(), 5u);
    SuperAttackCast();
    EXPECT_TRUE(m_Script.Sent("DrawFirstGesture"));
    Fight(true);

    EXPECT_EQ(Now(), Phase::SummonAkia);
    ASSERT_TRUE(m_Tutorial->GetMonsterForSummon());
    EXPECT_EQ(m_Tutorial->GetMonsterForSummon()->GetName(), "Coralback_Fire");
    Step(70);
    FinishStepList();
    TapLine("tn_9_sm");
    EXPECT_EQ(Now(), Phase::ActivateTutorial);
    FinishStepList();
    TapLine("tn_10_sm");
    EXPECT_EQ(Now(), Phase::GoToWave3) << "the hidden interface is passed straight on";
    EXPECT_FALSE(m_Script.Sent("HideUI"));

    // Two super attacks get the arrow; a third in the same battle is not looked at.
    for (int i = 0; i < 2; ++i)
    {
        SuperAttackReady();
        EXPECT_TRUE(m_Tutorial->HasGestureHint()) << i;
        SuperAttackCast();
        EXPECT_FALSE(m_Tutorial->HasGestureHint()) << i;
    }
    // After two casts the script has stopped listening, so this event must bring no arrow even
    // though the battle is still on.
    SuperAttackReady();
    EXPECT_FALSE(m_Tutorial->HasGestureHint());
    EXPECT_FALSE(m_Tutorial->ListensForSuperAttacks());
    Fight(true);

    TapLines({"tn_11_gs", "tn_12_wv"});
    EXPECT_EQ(Now(), Phase::GoToWave4);
    Fight(true);
    EXPECT_EQ(m_Script.m_Losses, 1) << "level 4 is lost once by script, even when won";
    EXPECT_EQ(m_Tutorial->LevelNumber(), 4);
    TapLine("tn_13_b4");
    EXPECT_EQ(m_Tutorial->GetMonsterForSummon()->GetName(), "Tidesnap_Fire");
    FinishStepList();
    TapLine("tn_14_sm");
    FinishStepList();
    EXPECT_EQ(Now(), Phase::GoToWave4Again);

    // A real defeat repeats the battle at the same level.
    Fight(false);
    // The count goes from 1, the scripted loss, to 2. The scripted loss led on to a summon, while
    // this one shows tn_lose and returns to the same battle.
    EXPECT_EQ(m_Script.m_Losses, 2);
    TapLine("tn_lose");
    EXPECT_EQ(Now(), Phase::GoToWave4Again);
    EXPECT_EQ(m_Tutorial->LevelNumber(), 4);
    Fight(true);
    // The scripted loss happens once: this win at level 4 counts and moves the number from 4 to 5.
    EXPECT_EQ(m_Tutorial->LevelNumber(), 5);
    EXPECT_EQ(Now(), Phase::GoToWave5);
    Fight(true);

    EXPECT_EQ(Now(), Phase::PowerUpTut);
    // The summon lists were skipped earlier, so the player's collection holds just this one
    // monster.
    EXPECT_EQ(m_Player->GetSortedMonsters().size(), 1u) << "the power-up material is given";
    FinishStepList();
    TapLine("tn_21_p");
    EXPECT_EQ(Now(), Phase::GoToWave6);
    Fight(true);
    Fight(true);

    EXPECT_EQ(m_Player->GetLastTutorialPhase(), static_cast<int>(Phase::TutorialEnded));
    // This script ends with a delayed save, counted apart from the immediate one in m_Saves.
    EXPECT_EQ(m_Script.m_DelayedSaves, 1);
    EXPECT_EQ(m_Levels, (std::vector<std::string>{"Stage 1", "Stage 2", "Stage 3", "Stage 4", "Stage 4", "Stage 4",
                                                  "Stage 5", "Stage 6", "Stage 7"}));
    CloseWindowWhenOpen(RUI::WinType::WinDropMessage);
    EXPECT_EQ(m_Script.m_Travels, 1);
    EXPECT_EQ(FreeGestures(), 5u);
    EXPECT_FALSE(m_Tutorial->ListensForSuperAttacks());
    // The loss count is kept because the event below reports a defeat, team 1 winning, which a
    // script still listening would count.
    const int losses = m_Script.m_Losses;
    m_Host.m_Bus.OnMatchOver(1, 0, GameMode::Tutorial, nullptr, m_Player.get(), nullptr, 0, 0, false, 1.0f, false);
    Step(130);
    EXPECT_EQ(m_Script.m_Losses, losses) << "a finished tutorial listens to no match end";
}

// The second battle is lost before any super attack was ready, so the match end itself has to free
// the four withheld gestures and drop the listener. Tapping tn_lose away then sets both up again
// for another try.
TEST_F(SecondTutorialScript, AMatchEndWithoutASuperAttackGivesTheGesturesBackAndDropsTheListener)
{
    Begin();
    Fight(true);
    ASSERT_EQ(Now(), Phase::GoToSecondWave);
    ASSERT_EQ(FreeGestures(), 1u);
    Fight(false);
    EXPECT_EQ(FreeGestures(), 5u);
    EXPECT_TRUE(m_Tutorial->WithheldGestures().empty());
    EXPECT_FALSE(m_Tutorial->ListensForSuperAttacks());
    TapLine("tn_lose");
    EXPECT_EQ(Now(), Phase::GoToSecondWave) << "the lesson starts again";
    EXPECT_EQ(FreeGestures(), 1u);
    EXPECT_TRUE(m_Tutorial->ListensForSuperAttacks());
}

} // namespace
