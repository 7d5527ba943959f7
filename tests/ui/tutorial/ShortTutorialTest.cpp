/*
 * Drives the short tutorial through the collection scene and checks what it asks of its host,
 * which line it puts in the story dialog and which phase it stores in the player. The fixture
 * hands the tutorial a host that only counts calls and keeps event names, so pausing and resuming
 * the fight show up as numbers. Control enters three ways: by preparing a phase directly, by
 * raising fight events on the scene's bus, or by calling the functions that end a match, a summon
 * or an activation. The scene has to stand before the tutorial is created.
 */
#include "ui/collection/CollectionScene.h"
#include "ui/tutorial/GUIInvisibleLocker.h"
#include "ui/tutorial/GUITutorial.h"
#include "ui/tutorial/ITutorialHost.h"
#include "ui/tutorial/TutorialShort.h"
#include "ui/tutorial/WinStoryMessage.h"

#include <string>
#include <vector>

using namespace RUI;

namespace
{

/// The hub as the tutorial sees it: it counts what it is asked.
class CountingHost final : public ITutorialHost
{
public:
    // The totals run on through a whole test, so a test that has already entered phases reads the
    // value first and then expects a difference, such as modes + 1.
    int m_TutorialModes = 0;
    int m_Practices = 0;
    int m_Losses = 0;
    // Names stay in order of arrival, so back() is the event of the latest action.
    std::vector<std::string> m_Events;

    void StartTutorial() override { ++m_TutorialModes; }
    void ShowIdlingHeroes() override {}
    void StartTutorialPractice() override { ++m_Practices; }
    void MyTeamLostInTutorial() override { ++m_Losses; }
    void ResetMyTeamEnergy() override {}
    void SaveGameProgressWithDelay() override {}
    void TravelToNewPlanet() override {}
    void SendTutorialEvent(const std::string& name) override { m_Events.push_back(name); }
};

class ShortTutorial : public CollectionScene
{
protected:
    void SetUp() override
    {
        // The scene comes first because the tutorial is created on its player, window manager and
        // bus. The few frames afterwards let the greeting settle before a test looks at it.
        SetUpScene(3);
        m_Tutorial = TutorialShort::Create(*m_Player, *m_Manager, m_Tutor, m_Host2.m_Bus);
        Step(3);
    }
    void TearDown() override
    {
        // Released before the base takes the scene down, as it was created from references to the
        // scene's objects.
        m_Tutorial.reset();
        CollectionScene::TearDown();
    }
    // Looked up anew on each call and dereferenced unchecked, so it may be used only once the
    // scene has its windows.
    WinStoryMessage& Dialog() const
    {
        return *dynamic_cast<WinStoryMessage*>(m_Manager->GetWindowByType(WinType::WinStoryMessage));
    }

    // Declared before the tutorial, which is given a reference to it: members die in reverse
    // order, so the host outlasts the tutorial.
    CountingHost m_Tutor;
    std::shared_ptr<TutorialShort> m_Tutorial;
};

TEST_F(ShortTutorial, TheGreetingStartsItAndTheFirstSuperAttackIsTaughtOnceThoughTheFightIsEnteredTwice)
{
    EXPECT_EQ(m_Player->GetLastTutorialPhase(), 0);
    EXPECT_EQ(Dialog().CurrentMessage(), TutorialShort::c_tut_greet_1);
    EXPECT_EQ(m_Tutor.m_Events, std::vector<std::string>{"Greetings"});

    // Tapped away, the greeting leads into the first fight; a lost one enters it again, and the ready listener is
    // held once all the same.
    Step(40);
    // The frames before this click matter, because the dialog ignores taps that come too soon
    // after a line appears.
    ClickPixel(CentreOf(*Dialog().m_RectTransform()));
    Step(40);
    ASSERT_EQ(m_Player->GetLastTutorialPhase(), 1);
    m_Tutorial->PrepareGameForThePhase(TutorialShort::TutorialPhase::Introduction_Yoji);
    // Read after both entries, so whatever they added is left out. A listener held twice would
    // answer the single event below twice and give modes + 2.
    const int modes = m_Tutor.m_TutorialModes;
    m_Host2.m_Bus.MonsterSuperAttackIsReady(nullptr);
    EXPECT_EQ(m_Tutor.m_TutorialModes, modes + 1) << "the fight pauses once";
    // The same event once more has to leave the count alone, which shows that the lesson is spent
    // after its first use.
    m_Host2.m_Bus.MonsterSuperAttackIsReady(nullptr);
    EXPECT_EQ(m_Tutor.m_TutorialModes, modes + 1) << "only the first ready attack is taught";

    // A drawn sign casts it: the panel's list ends, the locker lets go and the fight goes on.
    m_Host2.m_Bus.MonsterSuperAttackWasCasted(nullptr);
    EXPECT_FALSE(m_Manager->GetGUITutorial()->IsPlaying());
    EXPECT_FALSE(GUIInvisibleLocker::m_Instance()->IsLocked());
    EXPECT_FALSE(GUIInvisibleLocker::m_Instance()->HasTarget());
    // Compared with a plain 1, so it also proves that nothing earlier in the test asked for
    // practice.
    EXPECT_EQ(m_Tutor.m_Practices, 1);
    EXPECT_EQ(m_Tutor.m_Events.back(), TutorialShort::FIRST_SUPER_ATTACK_EVENT);
    m_Host2.m_Bus.MonsterSuperAttackWasCasted(nullptr);
    EXPECT_EQ(m_Tutor.m_Practices, 1) << "a second cast asks nothing";
}

TEST_F(ShortTutorial, ADefeatRepeatsThePhaseAfterTheLoseLineAndAVictoryMovesOn)
{
    m_Tutorial->PrepareGameForThePhase(TutorialShort::TutorialPhase::GoToSecondWave);
    // Locks the screen without a target, the state a result window leaves behind. The check after
    // the lose line looks for exactly this combination.
    GUIInvisibleLocker::m_Instance()->InitLocker();
    m_Tutorial->ContinueTutorialAfterMatchOver(MatchResult::Defeat);
    EXPECT_EQ(m_Tutor.m_Losses, 1);
    // The loss is reported to the host at once, but the line comes later, so the frames have to
    // pass before it is read.
    Step(70);
    EXPECT_EQ(Dialog().CurrentMessage(), TutorialShort::c_Lose);
    EXPECT_EQ(m_Tutorial->LevelNumber(), 1) << "the same level again";
    // Fails only for a lock without a hole. An open screen passes, and so does a lock that has a
    // target.
    EXPECT_FALSE(GUIInvisibleLocker::m_Instance()->IsLocked() && !GUIInvisibleLocker::m_Instance()->HasTarget())
        << "the line frees the screen the result window locked";

    m_Tutorial->ContinueTutorialAfterMatchOver(MatchResult::Victory);
    // The defeat left the level at 1, so one victory gives 2 and the stored phase goes from
    // GoToSecondWave to SummonAkia.
    EXPECT_EQ(m_Tutorial->LevelNumber(), 2);
    EXPECT_EQ(m_Player->GetLastTutorialPhase(), static_cast<int>(TutorialShort::TutorialPhase::SummonAkia));
    EXPECT_EQ(m_Tutorial->GetCurrentLevel(), nullptr) << "the fixture lists have no tutorial dungeon";
    EXPECT_EQ(m_Tutorial->GetMonsterForSummon(), nullptr) << "the fixture lists lack the named monster";
}

// Each phase enters as its table says: a line of Vize, the battle hint, or a guided list in the Tutorial mode; a
// value past the last phase is only stored and reported.
TEST_F(ShortTutorial, EachPhaseEntersWithItsLineHintOrListAndAValuePastTheLastOnlyReportsItself)
{
    using Phase = TutorialShort::TutorialPhase;
    struct Case
    {
        Phase phase;
        const char* line; ///< the line shown on entry, or none
        bool steps;       ///< a guided list runs
        // True expects exactly one StartTutorial call on entry, false expects none.
        bool tutorialMode;
    };
    const Case cases[] = {
        {Phase::SummonRurer, TutorialShort::c_tut_summon_tank_1, false, false},
        {Phase::ActivateTutorial, nullptr, true, true},
        {Phase::GoToSecondWave, nullptr, true, false},
        {Phase::SummonAkia, TutorialShort::c_tut_summon_heal_1, false, false},
        {Phase::ActivateTutorial2, nullptr, true, true},
        {Phase::GoToWave3, nullptr, true, false},
        {Phase::PowerUpTut, TutorialShort::c_tut_powerup_1, false, false},
        {Phase::GoToWave4, nullptr, true, false},
        {static_cast<Phase>(11), nullptr, false, false},
    };
    // Matched to the cases by index, so a new row needs its name at the same place. The last value
    // has no enumerator and is reported as its number in text.
    const std::string events[] = {"SummonRurer", "ActivateTutorial",  "GoToSecondWave",
                                  "SummonAkia",  "ActivateTutorial2", "GoToWave3",
                                  "PowerUpTut",  "GoToWave4",         "11"};
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(events[i]);
        // Ends the list of the row before, so that IsPlaying below speaks for this row alone.
        m_Manager->GetGUITutorial()->Stop();
        // Plants a known line. A phase that shows nothing leaves "none" standing, which is how the
        // rows with a null line are told apart.
        Dialog().PrepareStoryMessage(PrefabManager::CharacterName::Vize, "none", 0, nullptr);
        const int modes = m_Tutor.m_TutorialModes;
        m_Tutorial->PrepareGameForThePhase(c.phase);
        EXPECT_EQ(m_Player->GetLastTutorialPhase(), static_cast<int>(c.phase));
        EXPECT_EQ(m_Tutor.m_Events.back(), events[i]);
        EXPECT_EQ(Dialog().CurrentMessage(), c.line ? c.line : "none");
        EXPECT_EQ(m_Manager->GetGUITutorial()->IsPlaying(), c.steps);
        EXPECT_EQ(m_Tutor.m_TutorialModes, modes + (c.tutorialMode ? 1 : 0));
    }
}

// The ends of the summon and activation lists: each summon has its second line, the first activation its line, the
// second activation none, so that the third fight follows at once.
TEST_F(ShortTutorial, SummonsAndTheFirstActivationEndWithALineAndTheSecondActivationWithout)
{
    using Phase = TutorialShort::TutorialPhase;
    // Stores the phase directly instead of entering it, so no entry line or list gets in the way,
    // then calls the given end function and returns whatever the dialog holds. "none" means that
    // the function showed nothing.
    const auto lineAfter = [&](Phase phase, void (TutorialShort::*end)())
    {
        m_Player->SetLastTutorialPhase(static_cast<int>(phase));
        Dialog().PrepareStoryMessage(PrefabManager::CharacterName::Vize, "none", 0, nullptr);
        ((*m_Tutorial).*end)();
        return Dialog().CurrentMessage();
    };
    EXPECT_EQ(lineAfter(Phase::SummonRurer, &TutorialShort::MonsterWasSummoned), TutorialShort::c_tut_summon_tank_2);
    EXPECT_EQ(lineAfter(Phase::SummonAkia, &TutorialShort::MonsterWasSummoned), TutorialShort::c_tut_summon_heal_2);
    // This phase is not a summoning one, so a summon reported during it must neither speak nor
    // change the phase.
    EXPECT_EQ(lineAfter(Phase::GoToSecondWave, &TutorialShort::MonsterWasSummoned), "none");
    EXPECT_EQ(m_Player->GetLastTutorialPhase(), static_cast<int>(Phase::GoToSecondWave)) << "nothing moves on";
    EXPECT_EQ(lineAfter(Phase::ActivateTutorial, &TutorialShort::MonsterWasActivated), TutorialShort::tn_10_sm);
    EXPECT_EQ(m_Player->GetLastTutorialPhase(), static_cast<int>(Phase::ActivateTutorial)) << "until the line closes";
    EXPECT_EQ(lineAfter(Phase::ActivateTutorial2, &TutorialShort::MonsterWasActivated), "none");
    // With no line to wait for, the phase has already moved on when the call returns; after the
    // first activation it stays put.
    EXPECT_EQ(m_Player->GetLastTutorialPhase(), static_cast<int>(Phase::GoToWave3));
}

} // namespace
