/*
 * Plays the first long tutorial from its greeting to its end against a recording host, checking
 * phases, host calls and on-screen widgets along the way. The test acts for both the player and
 * the game: it taps story lines away, raises battle and level-up events on the bus, and reports
 * won waves through PrepareNextWave. The steps of the long run cannot be reordered, since each
 * starts from the phase, drops and experience left by the one before. Two shorter tests cover the
 * starting phase and the experience given to a summoned monster.
 */
#include "ui/framework/GUIButtonWithPrice.h"
#include "ui/home/GUIPlayerInfo.h"
#include "ui/tutorial/LongTutorialFixture.h"

using namespace LongTutorialTest;
using Phase = RUI::Tutorial::TutorialPhase;

namespace
{

// Gives the scene a level 1 player but no tutorial yet: a test calls Begin itself, so it can first
// set the level, experience or monsters the script starts with.
class FirstTutorialScript : public LongTutorialScene
{
protected:
    void SetUp() override
    {
        LongTutorialScene::SetUp();
        m_Player->SetPlayerLevel(1);
    }
    void TearDown() override
    {
        // The tutorial was created from the scene's player, window manager and bus, so it is
        // released before the base class takes the scene down.
        m_Tutorial.reset();
        LongTutorialScene::TearDown();
    }
    void Begin()
    {
        m_Tutorial = RUI::Tutorial::Create(*m_Player, *m_Manager, m_Script, m_Host.m_Bus);
        Step(2);
    }
    /// What the host does after a won tutorial wave.
    void WinWave()
    {
        // The drop is asked for while the script is still at the phase of the wave just won.
        // PrepareNextWave may move the phase on, so the order matters.
        m_Drops += m_Tutorial->TryToDropATutorialItem();
        m_Tutorial->PrepareNextWave();
        Step(2);
    }
    void BeatZuzu()
    {
        m_Hub->StartRoutine(m_Tutorial->ShowMessageAfterDefeatingZuzu());
        Step();
    }
    Phase Now() const { return m_Tutorial->Phase(); }

    std::shared_ptr<RUI::Tutorial> m_Tutorial;
    int m_Drops = 0;
};

TEST_F(FirstTutorialScript, RunsFromTheGreetingToTheFinishedTutorialAndLeavesNothingBehind)
{
    // The leftover 25 gives the zero below its meaning: starting at level 1 clears experience the
    // player already had.
    m_Player->SetResources(ResourceType::Experience, 25);
    Begin();
    EXPECT_EQ(m_Player->GetResources(ResourceType::Experience), 0) << "the first level starts with no experience";
    EXPECT_EQ(m_Script.m_Waves, std::vector<int>{1});
    EXPECT_EQ(m_Script.m_Mode, GameMode::Tutorial);
    ASSERT_TRUE(m_Tutorial->ExperienceBar());
    ASSERT_TRUE(m_Tutorial->BossButton());
    EXPECT_FALSE(m_Tutorial->BossButton()->GetNode().ActiveSelf()) << "the boss button waits for the first level-up";
    TapLines({"tut_1", "tut_1_1"});
    EXPECT_EQ(Now(), Phase::BattleStarts1);
    EXPECT_EQ(m_Script.m_EnergyResets, 1);
    // ScriptHost counts a practice just in tutorial mode, so 1 also shows that the script set the
    // mode before it asked for the fight.
    EXPECT_EQ(m_Script.m_Practices, 1);

    // The first super attack: every gesture but one is withheld until it is ready.
    EXPECT_TRUE(m_Tutorial->PrepareNextWave()) << "the first win places the second wave itself";
    EXPECT_EQ(Now(), Phase::BattleStarts2);
    EXPECT_EQ(m_Script.m_Waves.back(), 2);
    // Four of the five gestures are withheld here. The ready event gives them back at once, with
    // no frame stepped in between.
    EXPECT_EQ(FreeGestures(), 1u);
    SuperAttackReady();
    EXPECT_EQ(FreeGestures(), 5u);
    EXPECT_TRUE(m_Tutorial->WithheldGestures().empty());
    Step(40);
    EXPECT_TRUE(DialogOpen()) << "the gesture message";
    SuperAttackCast();
    EXPECT_TRUE(m_Script.Sent("DrawFirstGesture"));
    EXPECT_FALSE(m_Tutorial->ListensForSuperAttacks());

    WinWave();
    TapLine("tut_2");
    EXPECT_EQ(Now(), Phase::LevelingToLevel2);
    EXPECT_TRUE(m_Tutorial->ExperienceBar()->GetNode().ActiveSelf());
    const int wave = m_Script.m_Waves.back();
    // Either wave number is accepted, so the test does not depend on which of the two the script
    // places.
    EXPECT_TRUE(wave == 2 || wave == 3) << wave;

    // Later super attacks get an arrow on the gesture, one per ready attack, whatever the waves subscribed.
    WinWave();
    WinWave();
    SuperAttackReady();
    EXPECT_TRUE(m_Tutorial->HasGestureHint());
    // This second ready event comes while the arrow is still up. A single cast must clear both the
    // arrow and the listener, which would fail if repeated events or the waves before had stacked
    // subscriptions.
    SuperAttackReady();
    SuperAttackCast();
    EXPECT_FALSE(m_Tutorial->HasGestureHint());
    EXPECT_FALSE(m_Tutorial->ListensForSuperAttacks());
    SuperAttackReady();
    EXPECT_FALSE(m_Tutorial->HasGestureHint()) << "no subscription is left over from the earlier waves";

    // Zuzu: the button shows once the player can level up, and stays while the challenge is refused.
    m_Player->SetResources(ResourceType::Experience, 30);
    // The 30 set above is the first entry of the fixture's level table {30, 60, 100, 150}, so the
    // player has just enough experience when the event is raised.
    m_Host.m_Bus.PlayerReadyToLevelUp(m_Player.get());
    TapLine("tut_3");
    Step(10);
    ASSERT_TRUE(m_Tutorial->BossButton());
    EXPECT_TRUE(m_Tutorial->BossButton()->GetNode().ActiveSelf());
    // A non-zero answer is a refusal and 0 an acceptance. One direct call and one real click make
    // up the two challenges counted below.
    m_Script.m_ZuzuAnswer = static_cast<int>(VeskErrors::NotEnoughExperience);
    m_Tutorial->MeetZuzuClicked();
    EXPECT_TRUE(m_Tutorial->BossButton()) << "a refused challenge keeps the button";
    m_Script.m_ZuzuAnswer = 0;
    ClickOn(*m_Tutorial->BossButton()->m_RectTransform());
    Step(5);
    EXPECT_EQ(m_Script.m_ZuzuCalls, 2);
    EXPECT_FALSE(m_Tutorial->BossButton());
    EXPECT_FALSE(m_Tutorial->ExperienceBar());
    // The button and the bar are already gone, so these two calls reach a script without them, and
    // the run must still go on to the tut_4 lines.
    m_Tutorial->MeetZuzuClicked();
    m_Tutorial->UpdateTutorial();
    BeatZuzu();
    TapLines({"tut_4", "tut_4_1", "tut_4_2"});
    EXPECT_EQ(Now(), Phase::Level2);

    // Two fixed waves, then the scroll that leads to the first summon and activation.
    WinWave();
    EXPECT_EQ(Now(), Phase::FightingWave1);
    WinWave();
    EXPECT_EQ(Now(), Phase::FightingWave2);
    EXPECT_EQ(m_Script.m_Waves.back(), 5);
    WinWave();
    // m_Drops sums the results of the six WinWave calls so far, so the scroll fell once and the
    // earlier waves gave nothing.
    EXPECT_EQ(m_Drops, 1);
    TapLine("tut_6");
    EXPECT_EQ(m_Script.m_DropsCleared, 1);
    EXPECT_EQ(Now(), Phase::SummonTutorial);
    ASSERT_TRUE(m_Tutorial->GetMonsterForSummon());
    // The name comes from the fixture's m_SummonedMonster; the second summon, after wave 4, takes
    // m_SummonedMonster2.
    EXPECT_EQ(m_Tutorial->GetMonsterForSummon()->GetName(), "Coralback_Fire");
    FinishStepList();
    TapLine("tut_7");
    EXPECT_EQ(Now(), Phase::ActivateTutorial);
    FinishStepList();
    EXPECT_EQ(Now(), Phase::FightingWave3);
    WinWave();
    EXPECT_EQ(Now(), Phase::FightingWave4);
    WinWave();
    TapLine("tut_6");
    EXPECT_EQ(Now(), Phase::SummonTutorial2);
    EXPECT_EQ(m_Tutorial->GetMonsterForSummon()->GetName(), "Tidesnap_Fire");
    FinishStepList();
    TapLine("tut_8");
    EXPECT_EQ(Now(), Phase::PowerUpTutorial);
    FinishStepList();
    TapLines({"tut_9", "tut_10"});
    EXPECT_EQ(Now(), Phase::LevelingToLevel3);

    // The second Zuzu: waves go on at the same phase until the player beats it.
    WinWave();
    EXPECT_EQ(Now(), Phase::LevelingToLevel3);
    m_Host.m_Bus.PlayerReadyToLevelUp(m_Player.get());
    TapLines({"tut_zuzu2_1", "tut_zuzu2_2"});
    // The guide is stopped rather than skipped as in FinishStepList: here the script goes on
    // through the defeat of Zuzu and the lines that follow it.
    m_Manager->GetGUITutorial()->Stop();
    BeatZuzu();
    TapLines({"tut_zuzu2_3", "tut_zuzu2_4"});
    EXPECT_EQ(Now(), Phase::Level3);

    // The elements.
    WinWave();
    EXPECT_EQ(Now(), Phase::FightingWave5);
    WinWave();
    EXPECT_EQ(Now(), Phase::ShowElements);
    TapLines({"tut_elements_1", "tut_elements_2", "tut_elements_3"});
    CloseWindowWhenOpen(RUI::WinType::WinElements);
    EXPECT_EQ(Now(), Phase::FightingWave6);
    WinWave();
    EXPECT_EQ(Now(), Phase::FightingWave7);
    TapLine("tut_elements_4");

    // The story: its new planet, the guided way to its first level, and the lines after the fight.
    WinWave();
    EXPECT_EQ(Now(), Phase::Story);
    TapLines({"tut_story_1", "tut_story_2"});
    CloseWindowWhenOpen(RUI::WinType::WinDropMessage);
    FinishStepList();
    EXPECT_EQ(Now(), Phase::Story2);
    Dungeon* story = DungeonsManager::GetDungeonByName(DungeonType::Story, "Location 01");
    ASSERT_TRUE(story);
    Win(Level(*story, Difficulty::Normal, 1));
    // The story level is won first; the script is then told that the match window has closed, and
    // the last lines follow.
    m_Tutorial->WinMatchOverClosed();
    TapLines({"tut_exp_1", "tut_exp_2"});

    EXPECT_EQ(m_Player->GetLastTutorialPhase(), RUI::Tutorial::TutorialEnded);
    EXPECT_EQ(m_Script.m_Saves, 1);
    EXPECT_TRUE(m_Script.Sent("TutorialEnded"));
    EXPECT_EQ(FreeGestures(), 5u);
    EXPECT_FALSE(m_Tutorial->ListensForSuperAttacks());
    // The whole list is compared, so order and repeats count: the second summon and waves 3 to 7
    // must add no event.
    EXPECT_EQ(m_Script.m_CustomEvents,
              (std::vector<std::string>{"FightingWave1", "FightingWave2", "SummonTutorial", "ActivateTutorial"}));
    // The count is kept to show that the late events start no further fight. The 40 steps leave
    // time for a dialog to open if a listener had remained.
    const int practices = m_Script.m_Practices;
    SuperAttackReady();
    m_Host.m_Bus.PlayerReadyToLevelUp(m_Player.get());
    Step(40);
    EXPECT_FALSE(DialogOpen()) << "a finished tutorial listens to nothing";
    EXPECT_EQ(m_Script.m_Practices, practices);
}

// Each row holds the player's level, the saved phase, the expected phase and what remains of 40
// experience. Levels 2 and 3 begin with 0, while level 5 keeps its 40.
TEST_F(FirstTutorialScript, ThePlayerLevelChoosesTheStartingPhase)
{
    struct Case
    {
        int level;
        int saved;
        Phase expected;
        int experience;
    };
    for (const Case& c :
         {Case{2, 17, Phase::Level2, 0}, Case{3, 2, Phase::Level3, 0}, Case{5, 9, Phase::FightingWave3, 40}})
    {
        SCOPED_TRACE(c.level);
        m_Player->SetPlayerLevel(c.level);
        m_Player->SetLastTutorialPhase(c.saved);
        m_Player->SetResources(ResourceType::Experience, 40);
        Begin();
        EXPECT_EQ(Now(), c.expected);
        EXPECT_EQ(m_Player->GetResources(ResourceType::Experience), c.experience);
        EXPECT_EQ(m_Tutorial->CanShowPlayerInfoBar(), c.level > 1);
        // Begin replaces the pointer after Create has returned, so without this reset the old
        // tutorial would still be on the bus while the next one starts.
        m_Tutorial.reset();
    }
    EXPECT_FALSE(RUI::Tutorial::CanShowDungeonButton(19));
    EXPECT_TRUE(RUI::Tutorial::CanShowDungeonButton(20));
}

TEST_F(FirstTutorialScript, TheFirstCoralbackSummonedIsBroughtNearlyToItsNextLevel)
{
    MyMonster* first = nullptr;
    MyMonster* other = nullptr;
    // Both monsters are summoned before the tutorial exists, so it first hears of them through the
    // events raised by hand below.
    ASSERT_EQ(m_Player->SummonHero("Coralback_Fire", 1, 1, GeneralQuality::Common, first), VeskErrors::NoError);
    ASSERT_EQ(m_Player->SummonHero("Tidesnap_Fire", 1, 1, GeneralQuality::Common, other), VeskErrors::NoError);
    Begin();
    // The other monster is announced first: it gains nothing, and it must not use up the gift
    // meant for the Coralback.
    m_Host.m_Bus.NewMonsterWasSummoned({other});
    EXPECT_EQ(other->GetExperience(), 0);
    m_Host.m_Bus.NewMonsterWasSummoned({first});
    // The gap is two battles at the fixture's 10 experience each, plus one. With a maximum of 100
    // the monster would get 79, and two battles would bring it to 99, one short of the level.
    EXPECT_EQ(first->GetExperience(), first->GetMaxExperience() - 2 * 10 - 1);
}

} // namespace
