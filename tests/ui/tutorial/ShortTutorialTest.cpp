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
    int m_TutorialModes = 0;
    int m_Practices = 0;
    int m_Losses = 0;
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
        SetUpScene(3);
        m_Tutorial = TutorialShort::Create(*m_Player, *m_Manager, m_Tutor, m_Host2.m_Bus);
        Step(3);
    }
    void TearDown() override
    {
        m_Tutorial.reset();
        CollectionScene::TearDown();
    }
    WinStoryMessage& Dialog() const
    {
        return *dynamic_cast<WinStoryMessage*>(m_Manager->GetWindowByType(WinType::WinStoryMessage));
    }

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
    ClickPixel(CentreOf(*Dialog().m_RectTransform()));
    Step(40);
    ASSERT_EQ(m_Player->GetLastTutorialPhase(), 1);
    m_Tutorial->PrepareGameForThePhase(TutorialShort::TutorialPhase::Introduction_Yoji);
    const int modes = m_Tutor.m_TutorialModes;
    m_Host2.m_Bus.MonsterSuperAttackIsReady(nullptr);
    EXPECT_EQ(m_Tutor.m_TutorialModes, modes + 1) << "the fight pauses once";
    m_Host2.m_Bus.MonsterSuperAttackIsReady(nullptr);
    EXPECT_EQ(m_Tutor.m_TutorialModes, modes + 1) << "only the first ready attack is taught";

    // A drawn sign casts it: the panel's list ends, the locker lets go and the fight goes on.
    m_Host2.m_Bus.MonsterSuperAttackWasCasted(nullptr);
    EXPECT_FALSE(m_Manager->GetGUITutorial()->IsPlaying());
    EXPECT_FALSE(GUIInvisibleLocker::m_Instance()->IsLocked());
    EXPECT_FALSE(GUIInvisibleLocker::m_Instance()->HasTarget());
    EXPECT_EQ(m_Tutor.m_Practices, 1);
    EXPECT_EQ(m_Tutor.m_Events.back(), TutorialShort::FIRST_SUPER_ATTACK_EVENT);
    m_Host2.m_Bus.MonsterSuperAttackWasCasted(nullptr);
    EXPECT_EQ(m_Tutor.m_Practices, 1) << "a second cast asks nothing";
}

TEST_F(ShortTutorial, ADefeatRepeatsThePhaseAfterTheLoseLineAndAVictoryMovesOn)
{
    m_Tutorial->PrepareGameForThePhase(TutorialShort::TutorialPhase::GoToSecondWave);
    GUIInvisibleLocker::m_Instance()->InitLocker();
    m_Tutorial->ContinueTutorialAfterMatchOver(MatchResult::Defeat);
    EXPECT_EQ(m_Tutor.m_Losses, 1);
    Step(70);
    EXPECT_EQ(Dialog().CurrentMessage(), TutorialShort::c_Lose);
    EXPECT_EQ(m_Tutorial->LevelNumber(), 1) << "the same level again";
    EXPECT_FALSE(GUIInvisibleLocker::m_Instance()->IsLocked() && !GUIInvisibleLocker::m_Instance()->HasTarget())
        << "the line frees the screen the result window locked";

    m_Tutorial->ContinueTutorialAfterMatchOver(MatchResult::Victory);
    EXPECT_EQ(m_Tutorial->LevelNumber(), 2);
    EXPECT_EQ(m_Player->GetLastTutorialPhase(), static_cast<int>(TutorialShort::TutorialPhase::SummonAkia));
    EXPECT_EQ(m_Tutorial->GetCurrentLevel(), nullptr) << "the fixture lists have no tutorial dungeon";
    EXPECT_EQ(m_Tutorial->GetMonsterForSummon(), nullptr) << "the fixture lists lack the named monster";
}

} // namespace
