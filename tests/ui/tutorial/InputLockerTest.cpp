/*
 * Checks the invisible lock that covers the screen and leaves at most one hole, through which a
 * single press reaches a target. Tests aim the lock at a control of an open window, press inside
 * and outside the hole, and read the window's counters to see what came through. The same lock
 * also serves as a timed loading screen and as the arena's waiting panel, so the tests cover how
 * these uses replace or outlast one another.
 */
#include "ui/WindowScene.h"
#include "ui/framework/ComplexToggle_New.h"
#include "ui/framework/TextButton.h"
#include "ui/tutorial/GUIInvisibleLocker.h"

#include <gtest/gtest.h>

using namespace RUI;

namespace
{

// Opens one window above the main one, so a press or key that leaked through the lock would show
// as a changed stack or counter.
class InputLocker : public WindowScene
{
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        Start();
        m_Locker = GUIInvisibleLocker::m_Instance();
        ASSERT_TRUE(m_Locker);
        m_Manager->OpenWindow(m_A, PrepareType::VisAndLocked, false, false);
    }
    /// The hole lies exactly over the target: the same corners on the screen, to a hundredth of a pixel.
    void ExpectHoleOver(const Engine::RectTransform& target)
    {
        glm::vec3 hole[4];
        glm::vec3 wanted[4];
        // The locker's own transform is the hole, so its corners can be compared directly with the
        // target's. Depth is left out.
        m_Locker->GetTransform()->GetWorldCorners(hole);
        target.GetWorldCorners(wanted);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(hole[i].x, wanted[i].x, 0.01f) << "corner " << i;
            EXPECT_NEAR(hole[i].y, wanted[i].y, 0.01f) << "corner " << i;
        }
    }
    Engine::RectTransform& Action() { return *m_A->Action()->m_RectTransform(); }

    GUIInvisibleLocker* m_Locker = nullptr;
};

TEST_F(InputLocker, OnlyTheHolePassesOnePressAndTheKeysReachNoWindow)
{
    m_Locker->InitLocker(m_A->Action());
    EXPECT_TRUE(m_Locker->IsLocked());
    ExpectHoleOver(Action());

    ClickOn(*m_A->ExitButton()->m_RectTransform());
    Key(Engine::Key::Escape);
    Key(Engine::Key::Return);
    EXPECT_EQ(Stack(), (std::vector<GUIWindow*>{m_Main, m_A}));
    EXPECT_EQ(m_A->m_Enters, 0);
    EXPECT_EQ(m_A->m_Actions, 0);

    ClickOn(Action());
    EXPECT_EQ(m_A->m_Actions, 1);
    EXPECT_FALSE(m_Locker->IsLocked()) << "the screen is free before the target reacts";

    // The target went with its press: a lock without one lets nothing through.
    m_Locker->InitLocker();
    // The press lands where the old hole was, which shows that locking without a target closes it.
    ClickOn(Action());
    EXPECT_EQ(m_A->m_Actions, 1);
    EXPECT_TRUE(m_Locker->IsLocked());
}

TEST_F(InputLocker, AHoleOverAToggleSwitchesIt)
{
    Engine::Node* node = m_Loader->Instantiate("ui/widgets/TextToggle.xml", &m_A->GetNode());
    node->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({200, -100});
    auto* toggle = node->GetComponent<ComplexToggle_New>();
    // The toggle starts on, so a press that gets through is seen as a change to off. The hole is
    // measured against the part the toggle animates.
    toggle->SetIsOn(true);
    m_Locker->InitLocker(toggle);
    ExpectHoleOver(*toggle->m_RTrsToAnimate);
    ClickOn(*toggle->m_RTrsToAnimate);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(m_Locker->IsLocked());
}

TEST_F(InputLocker, TheHoleFollowsAMovingTargetInBothLayouts)
{
    m_Locker->InitLocker(m_A->Action());
    for (int frame = 0; frame < 10; ++frame)
    {
        // The target goes from (-300, 300) to (-120, 210) in ten frames. UpdateTransform is called
        // after each move, and the hole must still match once the frame has been stepped.
        Action().SetAnchoredPosition({-300.0f + 20.0f * static_cast<float>(frame), 300.0f - 10.0f * frame});
        m_Locker->UpdateTransform(&Action());
        Step();
        ExpectHoleOver(Action());
    }

    Resize(500, 900);
    Action().SetAnchoredPosition({-100, 200});
    m_Locker->UpdateTransform(&Action());
    ExpectHoleOver(Action());
    // This press uses up the lock set at the start of the test, so the wide layout below needs a
    // new InitLocker.
    ClickOn(Action());
    EXPECT_EQ(m_A->m_Actions, 1);

    Resize(1500, 900);
    m_Locker->InitLocker(m_A->Action());
    ExpectHoleOver(Action());
}

TEST_F(InputLocker, ALoadingEndsByItselfAndNeverEndsATutorialLock)
{
    m_Locker->InitLoading(2.0f);
    EXPECT_TRUE(m_Locker->IsLocked());
    EXPECT_TRUE(m_Locker->Spinner()->ActiveSelf());
    // At 30 steps a second the 2 s loading lasts 60 steps: it still holds after 50 and has ended
    // after 70.
    Step(50);
    EXPECT_TRUE(m_Locker->IsLocked());
    Step(20);
    EXPECT_FALSE(m_Locker->IsLocked());
    EXPECT_FALSE(m_Locker->Spinner()->ActiveSelf());

    m_Locker->InitLocker(m_A->Action());
    m_Locker->StopLoading();
    EXPECT_TRUE(m_Locker->IsLocked());

    // A lock on a button ends a loading at once; a lock without one keeps the spinner but ends the countdown.
    m_Locker->InitLoading(5.0f);
    m_Locker->InitLocker(m_A->Action());
    EXPECT_FALSE(m_Locker->Spinner()->ActiveSelf());
    EXPECT_TRUE(m_Locker->IsLocked());
    m_Locker->InitLoading(5.0f);
    m_Locker->InitLocker();
    EXPECT_TRUE(m_Locker->Spinner()->ActiveSelf());
    // 200 steps are well past the 150 that a 5 s loading would take, so the lock no longer depends
    // on the countdown.
    Step(200);
    EXPECT_TRUE(m_Locker->IsLocked());
}

TEST_F(InputLocker, CancelOnTheArenaPanelStopsTheSearch)
{
    m_Locker->SetWaitingArena(true);
    EXPECT_TRUE(m_Locker->ArenaPanel()->ActiveSelf());
    EXPECT_EQ(m_Locker->CancelButton()->m_Header->GetText(), "Cancel");
    ClickOn(*m_Locker->CancelButton()->m_RectTransform());
    // The press is reported to the host; the lock and the panel are checked once
    // SetWaitingArena(false) has ended the wait.
    EXPECT_EQ(m_Host.m_ArenaCancels, 1);
    m_Locker->SetWaitingArena(false);
    EXPECT_FALSE(m_Locker->IsLocked());
    EXPECT_FALSE(m_Locker->ArenaPanel()->ActiveSelf());

    // The 20 s wait ends the lock and leaves the panel up, as the arena expects.
    m_Locker->SetWaitingArena(true);
    // 20 s at 30 steps a second, and five steps more to be past the end.
    Step(20 * 30 + 5);
    EXPECT_FALSE(m_Locker->IsLocked());
    EXPECT_TRUE(m_Locker->ArenaPanel()->ActiveSelf());
}

} // namespace
